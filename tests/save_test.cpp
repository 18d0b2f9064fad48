// The save file on a real file system: what it holds, when it is written, and what damage does.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/file_storage.h"
#include "support/memory_services.h"
#include "support/scratch_folder.h"
#include "support/session.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

constexpr const char* kFile = "VKD.json";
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
    GameState saved;
    static_cast<Save&>(saved) = session->app().game().sv();
    return Differences({}, saved);
  }

  ScratchFolder folder;
  FileStorage storage{folder.path()};
  RecordingLog log;
  std::optional<Session> session;
};

/// While it lives, every write stops after a few bytes, as on a disk that fills up.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit few_bytes{.rlim_cur = 100, .rlim_max = limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few_bytes);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

TEST(SaveFile, OfANewGameIsExactlyThis) {
  Installation game;
  game.Launch().app().Quit();
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, kNewGame)));
  EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST(SaveFile, CarriesEveryValueThroughARun) {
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
  std::filesystem::remove(game.folder.path() / kFile);
  session.app().Quit();
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, kLateGame)));
}

TEST(SaveFile, IsWrittenOnGoingToTheBackgroundAndNotOnAChange) {
  Installation game;
  Session& session = game.Launch();
  session.app().game().Lang_Spa();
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
    const FullDisk full;
    session.Pause();
  }
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, kNewGame)));
  EXPECT_THAT(game.log.errors, ElementsAre(HasSubstr(kFile)));

  game.folder.Put("VKD.json.tmp-killed", "{");
  session.app().Quit();
  EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, HasSubstr(R"("lang":"eng")"))));
}

TEST(SaveFile, ThatIsDamagedIsKeptAsideAndANewGameStarts) {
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
    game.folder.Put("VKD.json.damaged-1", "from an earlier time");
    Session& session = game.LaunchFrom(text);
    EXPECT_EQ(session.stage().camera.position, (Vec2{0, 1000}));
    EXPECT_THAT(game.log.errors, Contains(HasSubstr("VKD.json.damaged-2")));

    session.app().Quit();
    const std::map<std::string, std::string> expected{
        {kFile, kNewGame},
        {"VKD.json.damaged-1", "from an earlier time"},
        {"VKD.json.damaged-2", text}};
    EXPECT_TRUE(game.folder.Files() == expected);
  }
}

TEST(SaveFile, ThatCannotBeReadIsKeptAsideToo) {
  const std::vector<std::function<int(const char*)>> makers{
      [](const char* file) { return mkdir(file, 0700); },
      [](const char* file) { return mkfifo(file, 0600); },
      [](const char* file) { return symlink("on-another-disk", file); },
  };
  for (const auto& make : makers) {
    Installation game;
    ASSERT_EQ(make((game.folder.path() / kFile).c_str()), 0);
    game.Launch().app().Quit();
    EXPECT_TRUE(game.storage.Exists(game.folder.path() / "VKD.json.damaged-1"));
    EXPECT_THAT(game.folder.Files(), ElementsAre(Pair(kFile, kNewGame)));
  }
}

TEST(SaveFile, ThatIsDamagedAndCannotBeMovedIsNeverOverwritten) {
  struct NoRenaming : MemoryStorage {
    Path MoveAside(const Path& /*file*/) override {
      throw std::system_error(EACCES, std::generic_category());
    }
  } storage;
  storage.text = "{damaged";
  RecordingLog log;

  Session session(storage, log, {});
  EXPECT_EQ(session.stage().camera.position, (Vec2{0, 1000}));
  session.Pause();
  session.app().Quit();
  EXPECT_EQ(storage.text, "{damaged");
  EXPECT_THAT(log.errors, Not(IsEmpty()));
}

TEST(SaveFile, MayLackKeysAndHaveOthers) {
  const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
  Installation game;
  game.LaunchFrom(R"({"later":{"money":1},"deep":)" + deep + R"(,"lang":"spa","quest_tavor":9})");
  EXPECT_EQ(game.Progress(), "lang=spa quest_tavor=9");
  EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST(SaveFile, LosesOnlyTheOneSettingThatIsUnknown) {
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

}  // namespace
}  // namespace velmora
