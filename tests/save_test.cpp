// The save file on a real file system: what it holds, when it is written, and what damage does.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <memory>
#include <tuple>

#include "app/save_notices.h"
#include "platform/display_list.h"
#include "platform/file_storage.h"
#include "platform/node_index.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/painter.h"
#include "scene/notices.h"
#include "support/memory_services.h"
#include "support/scratch_folder.h"
#include "support/session.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::Pair;

constexpr const char* kFile = "VKD.json";
// Compared byte for byte, so the order of the keys and the lack of spaces count as much as the
// values. Other tests launch from it or damage it.
constexpr const char* kNewGame =
    R"({"lang":"none","level":"easy","player":"tavor","money":800,"money_bank":200,)"
    R"("bingo_pelham":0,"bingo_trevik":0,"bingo_cassel":0,"bingo_brumm":0,"bingo_brondel":0,)"
    R"("bingo_grendo":0,"quest_tavor":0,"quest_belvin":0,"quest_mirela":0,"quest_dorvan":0,)"
    R"("quest_feldor":0,"quest_garrow":0,"quest_thulbor":0,"quest_voskar":0,"status_tavor":true,)"
    R"("status_belvin":false,"status_mirela":false,"status_dorvan":false,"status_garrow":false,)"
    R"("status_feldor":false,"status_thulbor":false,"status_voskar":false,"power_tavor":3,)"
    R"("power_belvin":3,"power_mirela":3,"power_dorvan":5,"power_feldor":5,"power_garrow":3,)"
    R"("power_thulbor":5,"power_voskar":5,"period":"present"})";

/// A data folder, and the game launched from whatever has been put there.
struct Installation {
  Session& Launch() { return session.emplace(storage, log, SessionOptions{}); }
  Session& LaunchFrom(std::string_view text) {
    folder.Put(kFile, text);
    return Launch();
  }
  /// What differs from a new game, with the dialogue step left out.
  std::string Progress() {
    // Only the Save part is copied over a fresh GameState; all else keeps its default and so
    // cannot show up as a difference.
    GameState saved;
    static_cast<Save&>(saved) = session->app().game().sv();
    return Differences({}, saved);
  }

  ScratchFolder folder;
  FileStorage storage{folder.path()};
  RecordingLog log;
  // Declared last and therefore destroyed first, while the storage and the log it was given still
  // exist.
  std::optional<Session> session;
};

/// While it lives, every write stops after a few bytes, as on a disk that fills up.
class FullDisk {
 public:
  // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with EFBIG instead, and the game gets an error it can handle.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // The hard limit stays as it was: without privileges a process cannot raise it again, and the
    // destructor must put the old soft limit back.
    const rlimit few_bytes{.rlim_cur = 100, .rlim_max = limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few_bytes);
  }
  ~FullDisk() {
    // The limit goes back first, so that no write can meet the small limit with the signal's old
    // handler in place.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

/// What the notice on show says, its labels one to a line; nothing if none is shown.
std::optional<std::string> Said(const Stage& stage) {
  // Stays empty until a label with notice in its name is in view, which lets a test tell no notice
  // at all from one with an empty text.
  std::optional<std::string> said;
  for (const PlacedNode& placed : stage.View()) {
    if (const auto* label = dynamic_cast<const Label*>(placed.node);
        label != nullptr && label->name.find("notice") != std::string::npos) {
      said = said.value_or("") + label->text + "\n";
    }
  }
  return said;
}

/// Taps the notice's button, where it is on the screen.
void CloseNotice(Session& session) {
  for (const PlacedNode& placed : session.stage().View()) {
    if (const auto* button = dynamic_cast<const Button*>(placed.node);
        button != nullptr && button->routine == "CloseNotice") {
      // The tap lands at the button's place on screen, so a button that something else covers
      // would not close the notice. The search ends here because the tap can change what the view
      // shows.
      session.Tap(placed.placement.centre);
      return;
    }
  }
  ADD_FAILURE() << "no notice is shown";
}

/// While it lives, every file that the process opens fails to open, as when its table is full.
class NoDescriptors {
 public:
  NoDescriptors() {
    getrlimit(RLIMIT_NOFILE, &limit_);
    // A soft limit of 0 stops new descriptors only; those already open go on working. The hard
    // limit is kept so that the old value can be restored.
    const rlimit none{.rlim_cur = 0, .rlim_max = limit_.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
  }
  NoDescriptors(const NoDescriptors&) = delete;
  NoDescriptors& operator=(const NoDescriptors&) = delete;
  ~NoDescriptors() { setrlimit(RLIMIT_NOFILE, &limit_); }

 private:
  rlimit limit_{};
};

TEST(SaveFile, OfANewGameIsExactlyThis) {
  Installation game;
  game.Launch().app().Quit();
  // The whole folder is compared, so a temporary file left behind would fail the test as surely as
  // a wrong value.
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, kNewGame)));
  EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST(SaveFile, CarriesEveryValueThroughARun) {
  // Money and bank stand at the two ends of a 32-bit int, the numbers all differ and the flags
  // alternate, so a clipped value or two swapped numbers would show in the text.
  constexpr const char* kLateGame =
      R"({"lang":"fra","level":"hard","player":"dorvan","money":2147483647,"money_bank":-2147483648,)"
      R"("bingo_pelham":1,"bingo_trevik":2,"bingo_cassel":3,"bingo_brumm":4,"bingo_brondel":5,)"
      R"("bingo_grendo":6,"quest_tavor":11,"quest_belvin":12,"quest_mirela":13,"quest_dorvan":14,)"
      R"("quest_feldor":15,"quest_garrow":16,"quest_thulbor":17,"quest_voskar":18,)"
      R"("status_tavor":false,"status_belvin":true,"status_mirela":false,"status_dorvan":true,)"
      R"("status_garrow":false,"status_feldor":true,"status_thulbor":false,"status_voskar":true,)"
      R"("power_tavor":21,"power_belvin":22,"power_mirela":23,"power_dorvan":24,"power_feldor":25,)"
      R"("power_garrow":26,"power_thulbor":27,"power_voskar":28,"period":"past"})";
  Installation game;
  Session& session = game.LaunchFrom(kLateGame);
  // With the loaded file gone, the text found at the end must have been written by Quit from the
  // values in memory.
  std::filesystem::remove(game.folder.path() / kFile);
  session.app().Quit();
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, kLateGame)));
}

TEST(SaveFile, IsWrittenOnGoingToTheBackgroundAndNotOnAChange) {
  Installation game;
  Session& session = game.Launch();
  session.app().game().Lang_Spa();
  // Two minutes with a changed language write nothing, and neither does Pause(false), the return
  // to the foreground.
  session.Wait(120);
  session.app().Pause(false);
  EXPECT_THAT(game.folder.Files(), IsEmpty());

  session.app().Pause(true);
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, HasSubstr(R"("lang":"spa")"))));
}

TEST(SaveFile, MakesItsFolder) {
  const ScratchFolder home;
  FileStorage storage(home.path() / "share" / "velmora");
  RecordingLog log;
  Session(storage, log, {}).app().Quit();
  EXPECT_TRUE(std::filesystem::exists(home.path() / "share" / "velmora" / kFile));
}

TEST(SaveFile, SurvivesAWriteThatFailsHalfway) {
  Installation game;
  Session& session = game.LaunchFrom(kNewGame);
  session.app().game().Lang_Eng();
  {
    // The new save is longer than the 100 bytes that fit, so its write breaks off. The old file
    // must come through whole, which rules out writing straight over it.
    const FullDisk full;
    session.Pause();
  }
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, kNewGame)));
  EXPECT_THAT(game.log.errors, ElementsAre(HasSubstr(kFile)));

  // Plays the temporary file of a run that was killed. The next good save has to clear it away,
  // since the folder may then hold the save alone.
  game.folder.Put("VKD.json.tmp-killed", "{");
  session.app().Quit();
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, HasSubstr(R"("lang":"eng")"))));
}

TEST(SaveFile, ThatFailsIsToldOnceAndAgainAfterEveryGoodSave) {
  // Each step: whether the disk is full, whether it is a pause ('p') or a close ('c'), and what
  // follows: the notice told (or "" for none), whether the window stays open, and the notices it
  // covered, which come back one by one as each is closed.
  struct Step {
    bool full;
    char moment;
    std::string_view told;
    bool stays_open = false;
    std::vector<std::string_view> covered = {};
  };
  // Pieces of the notices by which the two failures can be told apart: the first promises another
  // try, the second asks the player to close the window again.
  constexpr std::string_view kOnPause = "en la carpeta. Se volverá a intentar";
  constexpr std::string_view kOnClosing = "y vuelve a cerrar la ventana";
  // A damaged save yields no language, so its notice is given in several of them and the English
  // words can be looked for.
  constexpr std::string_view kDamaged = "Your saved game was damaged";
  constexpr std::string_view kUnguarded = "nothing stops a second copy from starting";
  constexpr std::string_view kSpanish = R"({"lang":"spa","quest_tavor":9})";
  // What the game starts from, and whether it is told that its folder is not locked.
  struct Case {
    std::string_view what;
    std::string_view save = kSpanish;
    bool unguarded = false;
    std::vector<Step> steps;
  };
  // In the third case the first failed close sets KeepsWindowOpen; the second tells nothing and
  // lets the window go, although the save has still failed. A good pause in between starts this
  // over, so the next failed close is told again.
  const std::vector<Case> cases{
      {.what = "a pause that fails is told once",
       .steps = {{true, 'p', kOnPause}, {true, 'p', ""}, {true, 'p', ""}}},
      {.what = "and again after a good pause",
       .steps = {{true, 'p', kOnPause}, {false, 'p', ""}, {true, 'p', kOnPause}}},
      {.what = "a close that fails keeps the window open once",
       .steps = {{true, 'c', kOnClosing, true}, {true, 'c', "", false}}},
      {.what = "and again after a good pause",
       .steps = {{true, 'c', kOnClosing, true}, {false, 'p', ""}, {true, 'c', kOnClosing, true}}},
      {.what = "a pause told does not use up the close",
       .steps = {{true, 'p', kOnPause}, {true, 'c', kOnClosing, true}, {true, 'p', ""}}},
      {.what = "a pause that fails is told over the start's notice, which comes back after",
       .save = "{damaged",
       .steps = {{true, 'p', kOnPause, false, {kDamaged}}}},
      {.what = "and so is a close that fails, over every notice still to come",
       .save = "{damaged",
       .unguarded = true,
       .steps = {{true, 'c', kOnClosing, true, {kDamaged, kUnguarded}}, {true, 'c', "", false}}},
  };
  {
    SCOPED_TRACE("a close that fails under the pause's notice says so at once");
    Installation game;
    Session& session = game.LaunchFrom(R"({"lang":"spa","quest_tavor":9})");
    const FullDisk full;
    session.Pause();
    // The pause's notice is still open here. Closing has to replace its text, or the player would
    // be left without the word that closing again is needed.
    EXPECT_FALSE(session.app().Quit());
    EXPECT_TRUE(session.app().KeepsWindowOpen());
    EXPECT_THAT(Said(session.stage()), Optional(HasSubstr(kOnClosing)));
  }
  for (const auto& [what, save, unguarded, steps] : cases) {
    SCOPED_TRACE(what);
    Installation game;
    Session& session = game.LaunchFrom(save);
    // Queued behind the notice about the damaged save, which is why covered lists kDamaged before
    // kUnguarded.
    if (unguarded) session.app().game().TellUnguarded(game.folder.path());
    const std::string path = (game.folder.path() / kFile).string();
    for (std::size_t number = 0; number < steps.size(); ++number) {
      const Step& step = steps[number];
      SCOPED_TRACE(number);
      bool saved = false;
      {
        // The disk is full only during the pause or the close; leaving the block restores the
        // limits before anything is checked.
        const std::optional<FullDisk> full =
            step.full ? std::make_optional<FullDisk>() : std::nullopt;
        if (step.moment == 'p') {
          session.Pause();
        } else {
          saved = session.app().Quit();
        }
      }
      if (step.told.empty()) {
        EXPECT_EQ(Said(session.stage()), std::nullopt);
      } else {
        EXPECT_THAT(Said(session.stage()),
                    Optional(AllOf(HasSubstr("No se pudo guardar tu progreso"),
                                   HasSubstr(step.told), HasSubstr(path))));
      }
      if (step.moment == 'c') {
        // Quit reports whether the save was written, which is not the same as whether the window
        // may go: a second failed close gives false for both.
        EXPECT_EQ(saved, !step.full);
        EXPECT_EQ(session.app().KeepsWindowOpen(), step.stays_open);
      }
      // The notice just told lies on top, so it is closed first; the covered ones then come up in
      // the listed order, and after the last nothing may be left.
      if (!step.told.empty()) CloseNotice(session);
      for (const std::string_view covered : step.covered) {
        EXPECT_THAT(Said(session.stage()), Optional(HasSubstr(covered)));
        CloseNotice(session);
      }
      EXPECT_EQ(Said(session.stage()), std::nullopt);
    }
  }
}

TEST(SaveFile, ThatFailsWithEveryFileTableFullIsToldAndTriedAgain) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' own checks need descriptors of their own";
#endif
  Installation game;
  Session& session = game.LaunchFrom(R"({"lang":"fra","quest_tavor":9})");
  session.Pause();
  const std::map<std::string, std::string> saved = game.folder.Files();
  session.app().game().Setting_Rus();
  RecordingLog log;
  const Assets assets = Assets::OfThisProgram();
  const sdl::Surface surface = sdl::MakeSurface(1280, 720);
  const sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  sdl::Painter painter(*renderer, assets, log);
  // This first drawing happens while files can still be opened; those after it have to manage with
  // what is loaded by then.
  painter.Draw(ListFrame(session.stage()));
  for (const bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "on closing" : "on a pause");
    // Only what the game does is done meanwhile; what it did is checked once files open again.
    std::optional<std::string> said;
    std::string failed_drawing;
    {
      const NoDescriptors none;
      if (closing) {
        session.app().Quit();
      } else {
        session.Pause();
      }
      said = Said(session.stage());
      try {
        // Text at sizes never drawn before, and the notice's pictures.
        painter.Draw(ListFrame(session.stage()));
        CloseNotice(session);
        painter.Draw(ListFrame(session.stage()));
      } catch (const std::exception& error) {
        failed_drawing = error.what();
      }
    }
    EXPECT_THAT(said, Optional(HasSubstr("Не удалось сохранить прогресс")));
    EXPECT_EQ(failed_drawing, "");
    EXPECT_EQ(Said(session.stage()), std::nullopt);
    // The failed save must leave the French file as it was, though the game has been Russian since
    // before the loop.
    EXPECT_EQ(game.folder.Files(), saved);
  }
  // With descriptors back, the change that two saves failed to write is still there to be written.
  EXPECT_TRUE(session.app().Quit());
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, HasSubstr(R"("lang":"rus")"))));
}

TEST(SaveFile, NoticesFitTheirPanelsInEveryLanguage) {
  Stage stage;
  BuildNotice(stage, [] {});
  const NoticeRefs notice(stage, NodeIndex(stage));
  sdl::Fonts fonts(Assets::OfThisProgram());
  const std::string file = "/.local/share/velmora/VKD.json.damaged-12";
  std::string long_path = "/home";
  while (long_path.size() < 214) long_path += "/marguerite-delacroix/shared";
  // Cuts the path to 214 characters: with the 41 of file that makes 255, as the assertion below
  // confirms.
  long_path.resize(214);
  ASSERT_EQ((long_path + file).size(), 255);
  // The longest name a folder may have, and a path of thirty folders of 44 characters.
  std::string deep_path;
  // The number is padded to two digits, which keeps every folder at 45 characters with its slash:
  // 30 * 45 = 1350.
  for (int folder = 0; folder < 30; ++folder) {
    deep_path += fmt::format("/{:02}-shared-network-home-of-marguerite-delacro", folder);
  }
  ASSERT_EQ(deep_path.size(), 30 * 45);
  // The long run of m gives a single-byte name of 255. The paths with Cyrillic letters, two bytes
  // each in UTF-8, add places where a cut by bytes could fall inside a letter.
  const std::vector<std::string> paths{
      "/home/marguerite-delacroix" + file,
      long_path + file,
      "/home/" + std::string(255, 'm') + file,
      "/home/" + std::string(127, 'm') + "\u0436" + file,
      "/home/" +
          [] {
            std::string name;
            while (name.size() < 254) name += "\u043c";
            return name;
          }() +
          file,
      deep_path + file,
  };
  for (const Notice* told :
       {&kSaveMovedAside, &kSaveInTheWay, &kSaveUnreadable, &kSaveDamagedInPlace, &kSaveFailed,
        &kSaveFailedOnClosing, &kUnguarded, &kAlreadyRunning}) {
    for (const std::string_view lang : {"none", "rus", "eng", "portu", "spa", "fra"}) {
      for (const std::string& path : paths) {
        SCOPED_TRACE(path.size());
        notice.Show(FindLanguage(lang), *told, path, fonts);
        for (const PlacedNode& placed : stage.View()) {
          const auto* label = dynamic_cast<const Label*>(placed.node);
          if (label == nullptr) continue;
          const TextLayout layout = LayOutText(label->text, label->style, label->size, fonts);
          EXPECT_TRUE(layout.fits) << label->name << ": " << label->text;
          if (label->text != path) continue;
          // What is shown of the path begins as it does, and ends in the whole of the file's name.
          std::string shown;
          for (const std::string& line : layout.lines) shown += line;
          // The first six characters are /00-sh for the deep path and /home/ for the others.
          EXPECT_TRUE(shown.starts_with(path.substr(0, 6)) && shown.ends_with(file)) << shown;
          EXPECT_TRUE(shown == path || shown.find("\u2026") != std::string::npos) << shown;
          // The file's name must be whole on the last line, not split between two.
          EXPECT_TRUE(layout.lines.back().ends_with("VKD.json.damaged-12")) << shown;
        }
      }
    }
  }
}

TEST(SaveFile, NoticeInEveryLanguageGivesEachRowTheRoomItsTextTakes) {
  Stage stage;
  BuildNotice(stage, [] {});
  const NoticeRefs notice(stage, NodeIndex(stage));
  sdl::Fonts fonts(Assets::OfThisProgram());
  for (const Notice* told :
       {&kSaveMovedAside, &kSaveInTheWay, &kSaveUnreadable, &kSaveDamagedInPlace, &kSaveFailed,
        &kSaveFailedOnClosing, &kUnguarded, &kAlreadyRunning}) {
    for (const std::string path :
         {"", "/home/marguerite-delacroix/.local/share/velmora/VKD.json"}) {
      SCOPED_TRACE(std::string(told->title.In(Language::kEng)) +
                   (path.empty() ? "" : " with its file"));
      notice.Show(std::nullopt, *told, path, fonts);
      // From the top down: where each row's text ends and where the next thing begins.
      std::map<std::string, std::pair<float, float>> spans;
      for (const PlacedNode& placed : stage.View()) {
        // The y axis runs downwards and a placement gives the centre, so half the height up is the
        // top.
        const float top = placed.placement.centre.y - placed.node->size.y / 2;
        float bottom = placed.placement.centre.y + placed.node->size.y / 2;
        if (const auto* label = dynamic_cast<const Label*>(placed.node)) {
          const TextLayout layout = LayOutText(label->text, label->style, label->size, fonts);
          // The size used must be the style's own, so text made smaller to fit would fail here.
          EXPECT_EQ(layout.size, label->style.size) << label->name;
          // For a label the bottom is where its text ends, not its box, so blank lines inside the
          // box count as gap.
          bottom = top + layout.height();
        }
        spans[placed.node->name] = {top, bottom};
      }
      std::vector<std::pair<float, float>> blocks;
      // A row starts at its own top and ends with the longer of title and text. The file strip,
      // when there is one, and the button follow as blocks of their own.
      for (std::size_t row = 0; row < NoticeRefs::kRows.size(); ++row) {
        const auto [title_top, title_end] = spans.at(EntryName("title_notice_all", row));
        const auto [text_top, text_end] = spans.at(EntryName("text_notice_all", row));
        EXPECT_FLOAT_EQ(title_top, text_top);
        blocks.emplace_back(spans.at(EntryName("row_notice_all", row)).first,
                            std::max(title_end, text_end));
      }
      if (!path.empty()) blocks.push_back(spans.at("strip_file_notice_all"));
      blocks.push_back(spans.at("button_notice_all"));
      // Each row ends as far below its text as it begins above it: no line is left blank, and no
      // text comes near the line under it.
      const float above =
          spans.at("text_notice_all[0]").first - spans.at("row_notice_all[0]").first;
      EXPECT_GE(above, 8);
      for (std::size_t row = 0; row + 1 < blocks.size(); ++row) {
        SCOPED_TRACE(row);
        const float below = blocks[row + 1].first - blocks[row].second;
        // Between rows the gap has to match the one above the text within 2; after the last row,
        // and between the strip and the button, there may be more room but not less.
        if (row + 1 < NoticeRefs::kRows.size()) {
          EXPECT_NEAR(below, above, 2);
        } else {
          EXPECT_GE(below, above);
        }
      }
      // The button stands clear of the panel's border.
      const auto [panel_top, panel_bottom] = spans.at("notice_all");
      EXPECT_GE(blocks.front().first - panel_top, 30);
      EXPECT_GE(panel_bottom - blocks.back().second, 30);
    }
  }
}

TEST(SaveFile, ThatIsALinkStaysOneAndWhatItLeadsToIsSavedOrMovedAside) {
  namespace fs = std::filesystem;
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "sound");
    Installation game;
    const fs::path elsewhere = game.folder.path() / "elsewhere";
    fs::create_directory(elsewhere);
    const std::string old_text = damaged ? "{damaged" : R"({"lang":"eng","quest_tavor":9})";
    std::ofstream(elsewhere / "real.json") << old_text;
    fs::permissions(elsewhere / "real.json", static_cast<fs::perms>(0664));
    // A relative link counts from its own folder, so real.json is looked for in elsewhere, and the
    // save leads there in two steps: VKD.json to step, step to real.json.
    fs::create_symlink("real.json", elsewhere / "step");
    fs::create_symlink("elsewhere/step", game.folder.path() / kFile);

    Session& session = game.Launch();
    session.app().game().Setting_Spa();
    session.Pause();
    session.app().Quit();
    EXPECT_EQ(fs::read_symlink(game.folder.path() / kFile), "elsewhere/step");
    EXPECT_EQ(fs::read_symlink(elsewhere / "step"), "real.json");
    // The link and the folder elsewhere are two entries, so no temporary or set-aside file was
    // left next to the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.folder.path()), {}), 2);
    std::ostringstream saved;
    saved << std::ifstream(elsewhere / "real.json").rdbuf();
    EXPECT_THAT(saved.str(), HasSubstr(R"("lang":"spa")"));
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(elsewhere)) {
      if (entry.is_regular_file()) {
        files[entry.path().filename()] =
            (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
      }
    }
    // The file real.json and the link step make two; a damaged save adds real.json.damaged-1, set
    // aside next to the real file and not next to the first link.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), damaged ? 3 : 2);
    if (damaged) {
      EXPECT_EQ(files["real.json.damaged-1"], old_text);
      EXPECT_THAT(Said(session.stage()),
                  Optional(HasSubstr((elsewhere / "real.json.damaged-1").string())));
    } else {
      // A new file is private, but one that the player has shared stays shared.
      EXPECT_EQ(fs::status(elsewhere / "real.json").permissions(), static_cast<fs::perms>(0664));
      EXPECT_THAT(game.log.errors, IsEmpty());
    }
  }
}

TEST(SaveFile, ThatIsDamagedIsKeptAsideAndANewGameStarts) {
  // Besides plain nonsense, these cover a text cut at 200 characters, numbers one beyond each end
  // of a 32-bit int, an exponent too large for a double, a byte that is not UTF-8, a zero byte
  // followed by more text, deep nesting and a good object trailed by five million spaces.
  const std::vector<std::string> damaged{
      "",
      std::string(kNewGame, 200),
      std::string(kNewGame) + "}",
      "null",
      "[1,2]",
      R"({"lang":"eng","money":"800"})",
      R"({"lang":"eng","money":1.5})",
      R"({"lang":"eng","money":1e999})",
      R"({"lang":"eng","money":2147483648})",
      R"({"lang":"eng","money":-2147483649})",
      R"({"lang":"eng","money":[[800]]})",
      R"({"lang":"eng","status_belvin":1})",
      R"({"lang":null})",
      "{\"lang\":\"\xff\"}",
      std::string(R"({"lang":"eng"})") + '\0' + "and more",
      std::string(60'000, '['),
      R"({"lang":"eng"})" + std::string(5'000'000, ' '),
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 50));
    Installation game;
    // With this name taken, the damaged file has to go to the next number, 2, and the earlier one
    // must stay as it is.
    game.folder.Put("VKD.json.damaged-1", "from an earlier time");
    Session& session = game.LaunchFrom(text);
    EXPECT_EQ(session.stage().camera.position, (Vec2{0, 1000}));
    EXPECT_THAT(game.log.errors, Contains(HasSubstr("VKD.json.damaged-2")));
    const std::string aside = (game.folder.path() / "VKD.json.damaged-2").string();
    EXPECT_THAT(Said(session.stage()),
                Optional(AllOf(HasSubstr("The old file is kept under the name below"),
                               HasSubstr("Старый файл переименован"), HasSubstr(aside))));

    session.app().Quit();
    const std::map<std::string, std::string> expected{
        {kFile, kNewGame},
        {"VKD.json.damaged-1", "from an earlier time"},
        {"VKD.json.damaged-2", text}};
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of file text.
    EXPECT_TRUE(game.folder.Files() == expected);
  }
}

/// The system's own calls, but the first `times` calls to open or to read fail with `error`.
ReadCalls Failing(bool on_open, int error, int times = std::numeric_limits<int>::max()) {
  ReadCalls calls = ReadCalls::OfTheSystem();
  // The calls are held in function objects that copy what they capture; through the shared pointer
  // all copies count down the same number.
  const auto left = std::make_shared<int>(times);
  const auto fails = [left, error] {
    if (*left <= 0) return false;
    --*left;
    errno = error;
    return true;
  };
  if (on_open) {
    // The real call is captured before calls.open is replaced, so the new one can hand over to it.
    // With times = 3 the first three calls return -1 with errno set and the fourth opens the file.
    calls.open = [fails, open = calls.open](const char* file, int flags) {
      return fails() ? -1 : open(file, flags);
    };
  } else {
    calls.read = [fails, read = calls.read](int descriptor, void* buffer, std::size_t size) {
      return fails() ? ssize_t{-1} : read(descriptor, buffer, size);
    };
  }
  return calls;
}

TEST(SaveFile, ThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
  constexpr const char* kGood = R"({"lang":"fra","quest_tavor":9,"money":1234})";
  constexpr std::string_view kUnreadable = "Your saved game could not be read.";
  constexpr std::string_view kInTheWay = "there is a folder or something else that is not a file";
  struct Case {
    std::string_view what;
    ReadCalls calls = ReadCalls::OfTheSystem();
    std::function<void(const std::filesystem::path&)> make = [](const auto& /*file*/) {};
    std::string_view told = kUnreadable;
  };
  // Returns a step that puts something else in the save's place. The file has to go first, since
  // mkdir, mkfifo and symlink fail when the name is taken.
  const auto replace = [](const std::function<int(const char*)>& make) {
    return [make](const std::filesystem::path& file) {
      std::filesystem::remove(file);
      ASSERT_EQ(make(file.c_str()), 0);
    };
  };
  std::vector<Case> cases{
      {"EIO on open", Failing(true, EIO)},
      {"EIO on read", Failing(false, EIO)},
      {"EMFILE", Failing(true, EMFILE)},
      {"ENFILE", Failing(true, ENFILE)},
      {"ENOMEM on open", Failing(true, ENOMEM)},
      {"ENOMEM on read", Failing(false, ENOMEM)},
      {"EACCES", Failing(true, EACCES)},
      {.what = "a folder",
       .make = replace([](const char* file) { return mkdir(file, 0700); }),
       .told = kInTheWay},
      {.what = "a pipe",
       .make = replace([](const char* file) { return mkfifo(file, 0600); }),
       .told = kInTheWay},
      {.what = "a link to nothing",
       .make = replace([](const char* file) { return symlink("gone", file); })},
  };
  // Root reads whatever the permissions say.
  if (geteuid() != 0) {
    cases.push_back(
        {.what = "no permission", .make = [](const auto& file) { chmod(file.c_str(), 0); }});
  }
  for (const Case& unreadable : cases) {
    SCOPED_TRACE(unreadable.what);
    const ScratchFolder folder;
    folder.Put(kFile, kGood);
    const auto path = folder.path() / kFile;
    unreadable.make(path);
    FileStorage storage(folder.path(), unreadable.calls);
    RecordingLog log;
    Session session(storage, log, {});
    EXPECT_EQ(session.stage().camera.position, (Vec2{0, 1000}));
    const std::optional<std::string> notice = Said(session.stage());
    ASSERT_TRUE(notice.has_value());
    EXPECT_THAT(*notice, AllOf(HasSubstr(unreadable.told), HasSubstr(path.string())));
    // The save names French but could not be read, so these French words are there because the
    // notice comes in several languages, next to the English ones above.
    EXPECT_THAT(*notice, unreadable.told == kInTheWay ? HasSubstr("Sauvegarde introuvable")
                                                      : HasSubstr("Impossible de lire"));

    // A change, a pause and a close are the moments that would write a save. Quit still returns
    // true, so an unreadable file does not keep the window from closing.
    session.app().game().Lang_Eng();
    session.Pause();
    EXPECT_TRUE(session.app().Quit());
    // Gives the permissions back so that the text can be read for the comparison; for a link to
    // nothing the call fails, and the result is not used.
    chmod(path.c_str(), 0600);
    if (std::filesystem::is_regular_file(path)) {
      EXPECT_THAT(folder.Files(), ElementsAre(Pair(kFile, kGood)));
    }
    // One entry means that nothing was written or set aside next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_THAT(log.errors,
                Contains(HasSubstr("not saving, so as not to overwrite the unreadable")));
  }
}

TEST(SaveFile, IsReadThroughAnInterruptedOpenOrRead) {
  for (const bool on_open : {true, false}) {
    SCOPED_TRACE(on_open ? "open" : "read");
    const ScratchFolder folder;
    folder.Put(kFile, R"({"lang":"fra","quest_tavor":9,"money":1234})");
    // EINTR means only that a signal came in between, so the call has to be made again: three
    // failures, then the fourth gets through.
    FileStorage storage(folder.path(), Failing(on_open, EINTR, 3));
    RecordingLog log;
    Session session(storage, log, {});
    EXPECT_THAT(session.outside().clips, ElementsAre("Velmora0"));
    EXPECT_EQ(session.app().game().sv().money, 1234);
    EXPECT_EQ(Said(session.stage()), std::nullopt);
    EXPECT_THAT(log.errors, IsEmpty());
  }
}

TEST(SaveFile, ThatIsDamagedAndCannotBeMovedIsNeverOverwritten) {
  // Memory storage that cannot rename. With the damaged text neither moved nor replaceable,
  // keeping it means doing without saves for this run, and Quit counts that as success.
  struct NoRenaming : MemoryStorage {
    Path MoveAside(const Path& /*file*/) override {
      throw std::system_error(EACCES, std::generic_category());
    }
  } storage;
  storage.text = "{damaged";
  RecordingLog log;

  Session session(storage, log, {});
  EXPECT_EQ(session.stage().camera.position, (Vec2{0, 1000}));
  EXPECT_THAT(Said(session.stage()), Optional(HasSubstr("Move or delete the file")));
  session.Pause();
  EXPECT_TRUE(session.app().Quit());
  EXPECT_EQ(storage.text, "{damaged");
  EXPECT_THAT(log.errors, Not(IsEmpty()));
}

TEST(SaveFile, MayLackKeysAndHaveOthers) {
  // Forty thousand brackets under a key the game does not know must be passed over without running
  // out of stack, and the money inside later must not be taken for the player's own.
  const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
  Installation game;
  game.LaunchFrom(R"({"later":{"money":1},"deep":)" + deep + R"(,"lang":"spa","quest_tavor":9})");
  EXPECT_EQ(game.Progress(), "lang=spa quest_tavor=9");
  EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST(SaveFile, LosesOnlyTheOneSettingThatIsUnknown) {
  // An unknown language becomes English, and other unknown settings keep the new game's value, so
  // they are absent from the differences. Hard fails for its capital letter alone; the settings
  // beside it and the quest are kept.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("lang":"deu","level":"hard","player":"dorvan","period":"past")",
       "lang=eng level=hard period=past player=dorvan"},
      {R"("lang":"rus","level":"Hard","player":"dorvan","period":"past")",
       "lang=rus period=past player=dorvan"},
      {R"("lang":"rus","level":"hard","player":"team7","period":"past")",
       "lang=rus level=hard period=past"},
      {R"("lang":"rus","level":"hard","player":"dorvan","period":"")",
       "lang=rus level=hard player=dorvan"},
  };
  for (const auto& [settings, kept] : cases) {
    SCOPED_TRACE(settings);
    Installation game;
    Session& session = game.LaunchFrom("{" + settings + R"(,"quest_tavor":11})");
    EXPECT_EQ(game.Progress(), kept + " quest_tavor=11");
    EXPECT_THAT(session.outside().clips, ElementsAre("Velmora0"));
    EXPECT_EQ(game.log.errors.size(), 1);
  }
}

/// HOME and XDG_DATA_HOME as given, while it lives.
class Environment {
 public:
  Environment(const char* home, const char* data) {
    Set("HOME", home);
    Set("XDG_DATA_HOME", data);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    // A name kept without a value was unset before and is unset again.
    for (const auto& [name, value] : kept_) Set(name.c_str(), value ? value->c_str() : nullptr);
  }

 private:
  void Set(const char* name, const char* value) {
    // Only the first value seen is kept, so setting a name twice would still restore the original.
    if (!kept_.contains(name)) {
      const char* old = std::getenv(name);
      // The text is copied because setenv may invalidate what getenv returned.
      kept_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value ? setenv(name, value, 1) : unsetenv(name);
  }

  std::map<std::string, std::optional<std::string>> kept_;
};

TEST(DataFolder, TakesOnlyFullPathsFromTheEnvironment) {
  // The user database gives the home folder without HOME, and so the answer expected when HOME is
  // relative or unset.
  const std::filesystem::path home = getpwuid(getuid())->pw_dir;
  // A relative XDG_DATA_HOME is passed over as well: HOME as a dot and data together lead to the
  // database's home.
  const std::vector<std::tuple<const char*, const char*, std::filesystem::path>> cases{
      {"/somewhere", nullptr, "/somewhere/.local/share/velmora"},
      {"/somewhere", "/data", "/data/velmora"},
      {"relative", nullptr, home / ".local/share/velmora"},
      {".", "data", home / ".local/share/velmora"},
      {"", "", home / ".local/share/velmora"},
      {nullptr, nullptr, home / ".local/share/velmora"},
  };
  for (const auto& [home_variable, data_variable, folder] : cases) {
    SCOPED_TRACE(std::string(home_variable ? home_variable : "unset"));
    const Environment environment(home_variable, data_variable);
    EXPECT_EQ(UserDataFolder("velmora"), folder);
  }
}

TEST(DataFolder, IsHeldByOneCopyAtATimeWhateverStandsWhereItsLockFileGoes) {
  namespace fs = std::filesystem;
  // What stands at the lock file's place, with a folder beside the data folder to lead links to.
  using Entry = std::function<void(const fs::path& lock_file, const fs::path& outside)>;
  const auto file = [](const fs::path& at, fs::perms mode) {
    std::ofstream{at} << "theirs";
    fs::permissions(at, mode);
  };
  // Last, whether it serves where only a plain file open for writing can be locked; one that may
  // only be read is still open to root.
  const std::vector<std::tuple<const char*, Entry, bool>> entries{
      {"nothing", [](const fs::path&, const fs::path&) {}, true},
      {"a file",
       [&](const fs::path& lock_file, const fs::path&) {
         file(lock_file, fs::perms::owner_read | fs::perms::owner_write);
       },
       true},
      {"a file that may only be read",
       [&](const fs::path& lock_file, const fs::path&) { file(lock_file, fs::perms::owner_read); },
       geteuid() == 0},
      {"a folder",
       [](const fs::path& lock_file, const fs::path&) { fs::create_directory(lock_file); }, false},
      {"a link to itself",
       [](const fs::path& lock_file, const fs::path&) {
         fs::create_symlink(lock_file.filename(), lock_file);
       },
       false},
      {"a link to nothing",
       [](const fs::path& lock_file, const fs::path& outside) {
         fs::create_symlink(outside / "made", lock_file);
       },
       false},
      {"a link to a file elsewhere",
       [&](const fs::path& lock_file, const fs::path& outside) {
         file(outside / "theirs", fs::perms::owner_read | fs::perms::owner_write);
         fs::create_symlink(outside / "theirs", lock_file);
       },
       false},
      {"a pipe",
       [](const fs::path& lock_file, const fs::path&) { mkfifo(lock_file.c_str(), 0600); }, false},
  };
  // Network file systems lock only files open for writing, and so no folder.
  const LockCall network = [](int descriptor, int operation) {
    // A folder cannot be opened for writing, so on this file system only something opened with
    // O_RDWR gets a lock; all else gets ENOLCK.
    if ((fcntl(descriptor, F_GETFL) & O_ACCMODE) != O_RDWR) {
      errno = ENOLCK;
      return -1;
    }
    return ::flock(descriptor, operation);
  };
  using enum FolderLock::Outcome;
  for (const auto& [what, entry, serves_on_network] : entries) {
    for (const bool on_network : {false, true}) {
      SCOPED_TRACE(std::string(what) + (on_network ? " on a network folder" : ""));
      const ScratchFolder scratch;
      const fs::path folder = scratch.path() / "share" / "velmora";
      const fs::path lock_file = FolderLock::FileIn(folder);
      const fs::path outside = scratch.path() / "outside";
      fs::create_directories(folder);
      fs::create_directory(outside);
      entry(lock_file, outside);
      // What is where, of what kind, and what the file elsewhere says.
      const auto look = [&] {
        // The type comes from symlink_status, which looks at the link itself, so a link that was
        // replaced by a file or a folder would change the text.
        std::ostringstream seen;
        for (const fs::path& each : {folder, outside}) {
          for (const auto& name : fs::directory_iterator(each)) {
            seen << name.path().filename().string() << ':'
                 << static_cast<int>(name.symlink_status().type()) << ' ';
          }
        }
        seen << std::ifstream(outside / "theirs").rdbuf();
        return seen.str();
      };
      const std::string before = look();

      // On a local file system each entry allows a lock, as the folder itself can be locked. On a
      // network one it depends on what stands in the lock file's place.
      const bool lockable = !on_network || serves_on_network;
      {
        const LockCall lock = on_network ? network : LockCall(::flock);
        // The first lock stays alive during the second Take. A flock belongs to the open file, not
        // the process, so a second opening meets it even within this one test.
        const FolderLock first = FolderLock::Take(folder, lock);
        EXPECT_EQ(first.outcome(), lockable ? kHeld : kUnavailable);
        EXPECT_EQ(FolderLock::Take(folder, lock).outcome(),
                  lockable ? kHeldElsewhere : kUnavailable);
      }
      // Where the folder itself cannot serve, the game makes its own plain file.
      if (on_network && std::string_view(what) == "nothing") {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock_file)));
        EXPECT_EQ(fs::file_size(lock_file), 0);
      } else {
        // Taking the lock may use what it finds but not change or replace it, nor create the
        // missing file that a link to nothing points at.
        EXPECT_EQ(look(), before);
      }
      // The first lock is gone by now, so the folder can be taken again.
      EXPECT_EQ(FolderLock::Take(folder, on_network ? network : LockCall(::flock)).outcome(),
                lockable ? kHeld : kUnavailable);
    }
  }
}

TEST(DataFolder, ThatCannotBeLockedAtAllIsPlayedUnguarded) {
  const ScratchFolder scratch;
  scratch.Put("file", "");
  // Returns -1 and sets errno as flock does, so each case can choose its error.
  const auto refusing = [](int error) {
    return [error](int /*descriptor*/, int /*operation*/) {
      errno = error;
      return -1;
    };
  };
  const std::vector<std::tuple<const char*, std::filesystem::path, LockCall>> cases{
      {"where the file system keeps no locks", scratch.path() / "a", refusing(ENOLCK)},
      {"where it fails", scratch.path() / "b", refusing(EIO)},
      {"where the folder cannot be made", scratch.path() / "file" / "velmora", ::flock},
  };
  for (const auto& [what, folder, lock] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(FolderLock::Take(folder, lock).outcome(), FolderLock::Outcome::kUnavailable);
  }
}

TEST(DataFolder, ThatCannotBeLockedIsToldOnScreenAfterTheSavesOwnNotice) {
  Installation game;
  Session& session = game.LaunchFrom("{damaged");
  // The damaged save's notice is on screen already, so this one has to wait until that is closed.
  session.app().game().TellUnguarded(game.folder.path());
  EXPECT_THAT(Said(session.stage()), Optional(HasSubstr("Your saved game was damaged")));
  CloseNotice(session);
  EXPECT_THAT(Said(session.stage()),
              Optional(AllOf(HasSubstr("nothing stops a second copy from starting"),
                             HasSubstr("rien n'empêche donc d'en lancer une deuxième copie"),
                             HasSubstr(game.folder.path().string()))));
  CloseNotice(session);
  EXPECT_EQ(Said(session.stage()), std::nullopt);
  // Saving goes on as ever.
  session.Pause();
  EXPECT_EQ(Said(session.stage()), std::nullopt);
  // The damaged file was moved away at the start, so this is a newly written save; having no lock
  // does not stop it.
  EXPECT_THAT(game.folder.Files(), Contains(Pair(kFile, kNewGame)));
}

}  // namespace
}  // namespace velmora
