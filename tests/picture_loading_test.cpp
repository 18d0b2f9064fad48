// Pictures reach the screen whole: from whichever file of theirs can be read, and known to the
// painter before the frame that first shows them.

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <thread>

#include "app/grid.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/picture_loader.h"
#include "platform/sdl/window.h"
#include "support/player.h"
#include "support/scratch_folder.h"
#include "support/tour.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackdrop = "places/dango_stall";
constexpr std::string_view kIcon = "icons/app";

enum class File { kIntact, kDamaged, kMissing };

/// An assets folder with the fonts and just one picture, each of whose two files is intact, damaged
/// or missing.
class OnePicture {
 public:
  OnePicture(File coarse, File fine) {
    std::ofstream(folder_.path() / "manifest.txt").flush();
    fs::copy(Assets::OfThisProgram().FontFile(FontWeight::kMedium).parent_path(),
             folder_.path() / "fonts");
    Place(Assets::Detail::k720, coarse);
    Place(Assets::Detail::k1080, fine);
  }
  Assets assets() const { return Assets(folder_.path()); }

  /// What a window needs besides: its icon.
  void PlaceIcon() const {
    const fs::path to = assets().PictureFile(kIcon);
    fs::create_directories(to.parent_path());
    fs::copy_file(Assets::OfThisProgram().PictureFile(kIcon), to);
  }

  void Place(Assets::Detail detail, File file) const {
    const fs::path to = assets().PictureFile(kBackdrop, detail);
    fs::create_directories(to.parent_path());
    if (file == File::kMissing) return;
    fs::copy_file(Assets::OfThisProgram().PictureFile(kBackdrop, detail), to);
    // What a bad sector or a broken download leaves: a file of the right size that says nothing.
    if (file == File::kDamaged) std::ofstream(to, std::ios::in | std::ios::binary) << "damaged";
  }

 private:
  ScratchFolder folder_;
};

/// A stage of nothing but the one picture, across the whole screen.
struct BackdropStage {
  BackdropStage() {
    Node& screen = stage.AddScreen({});
    screen.Add<Image>(kScreenCentre, kScreenSize).picture.file = kBackdrop;
  }
  Stage stage;
};

/// Of a grid of 576 points across a 1280x720 picture, those where anything was drawn.
int LitPoints(SDL_Surface& picture) {
  const sdl::Surface pixels(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
  int lit = 0;
  for (int y = 0; y < pixels->h; y += 40) {
    for (int x = 0; x < pixels->w; x += 40) {
      const auto* pixel = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
      lit += pixel[0] + pixel[1] + pixel[2] > 0 ? 1 : 0;
    }
  }
  return lit;
}

TEST(PictureLoading, FallsBackOnTheOtherFileOfAPicture) {
  struct Case {
    File coarse, fine;
    SDL_Point size;
    Assets::Detail first;
    int width;  ///< Of the picture read; 0 for none.
    std::size_t errors;
  };
  // A 720-line window asks for the coarse file first, a larger one for the fine file.
  const Case cases[] = {
      {File::kDamaged, File::kIntact, {1280, 720}, Assets::Detail::k720, 1280, 1},
      {File::kMissing, File::kIntact, {1280, 720}, Assets::Detail::k720, 1280, 1},
      {File::kIntact, File::kDamaged, {1920, 1080}, Assets::Detail::k1080, 1280, 1},
      {File::kIntact, File::kMissing, {1280, 720}, Assets::Detail::k1080, 1280, 1},
      {File::kDamaged, File::kDamaged, {1280, 720}, Assets::Detail::k720, 0, 2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(each.coarse) << static_cast<int>(each.fine) << " for "
                 << each.size.y << " lines");
    const OnePicture picture(each.coarse, each.fine);
    const sdl::LoadedPicture loaded =
        sdl::ReadPicture(picture.assets(), std::string(kBackdrop), each.size, each.first);
    EXPECT_EQ(loaded.surface ? loaded.surface->w : 0, each.width);
    EXPECT_EQ(loaded.errors.size(), each.errors);
  }
}

TEST(PictureLoading, ADamagedCoarseBackdropIsDrawnFromItsFineTwin) {
  const OnePicture picture(File::kDamaged, File::kIntact);
  const BackdropStage backdrop;

  RecordingLog log;
  sdl::Canvas canvas(picture.assets(), log);
  const ScratchFolder shots;
  const fs::path png = shots.path() / "backdrop.png";
  canvas.SavePng(backdrop.stage, png);
  const sdl::Surface shot(IMG_Load(png.c_str()));
  ASSERT_TRUE(shot);

  // Black where nothing was drawn.
  EXPECT_GT(LitPoints(*shot), 500) << "of 576 points";
  EXPECT_THAT(log.errors, ::testing::ElementsAre(::testing::HasSubstr("/720/")));
}

TEST(PictureLoading, APictureThatCouldNotBeReadIsTriedAgainAndToldOnce) {
  using Clock = std::chrono::steady_clock;
  // As when every open fails for a moment: neither file can be read at first.
  const OnePicture picture(File::kMissing, File::kMissing);
  const BackdropStage backdrop;
  RecordingLog log;
  const sdl::Surface output = sdl::MakeSurface(1280, 720);
  const sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(output.get()));
  ASSERT_TRUE(renderer);
  sdl::Painter painter(*renderer, picture.assets(), log);

  // Frames of a screen that moves, until something is drawn.
  const auto draw_for = [&](Clock::duration longest) {
    const Clock::time_point start = Clock::now();
    do {
      painter.Draw(ListFrame(backdrop.stage));
      SDL_RenderPresent(renderer.get());
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    } while (Clock::now() - start < longest && LitPoints(*output) == 0);
    return Clock::now() - start;
  };

  draw_for({});
  const std::size_t told = log.errors.size();
  EXPECT_GT(told, 0U);
  // Long enough to be tried again twice.
  draw_for(std::chrono::milliseconds(2500));
  EXPECT_EQ(LitPoints(*output), 0);
  EXPECT_EQ(log.errors.size(), told) << "the same failure again";

  picture.Place(Assets::Detail::k720, File::kIntact);
  const Clock::duration taken = draw_for(std::chrono::seconds(10));
  EXPECT_GT(LitPoints(*output), 500) << "of 576 points";
  // A failure is tried again about a second later; the rest is room for a busy machine.
  EXPECT_LE(taken, std::chrono::milliseconds(3000)) << "after the file became readable";
}

/// An X server of its own, of 1280x720 pixels of `depth` bits, whose screen the test can read; the
/// process's windows open on it while it lasts.
class PrivateDisplay {
 public:
  explicit PrivateDisplay(int depth = 24) {
    const std::string screen = "1280x720x" + std::to_string(depth);
    int number[2];
    if (pipe(number) != 0) throw std::system_error(errno, std::generic_category());
    server_ = fork();
    if (server_ == 0) {
      const std::string fd = std::to_string(number[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
             folder_.path().c_str(), "-nolisten", "tcp", "-noreset", nullptr);
      _exit(127);
    }
    close(number[1]);
    std::string display;
    char digit = 0;
    while (read(number[0], &digit, 1) == 1 && digit != '\n') display += digit;
    close(number[0]);
    if (display.empty()) throw std::runtime_error("cannot start Xvfb");
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
#ifdef __SANITIZE_ADDRESS__
    // The display's and the message bus's libraries keep what SDL had them make until the process
    // ends, as the window tests of the whole program find too; what this thread makes from here on
    // is left out of the leak check, and the game's own leaks are caught by every other test.
    __lsan_disable();
#endif
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  /// Of a grid of 576 points across the screen, those where anything was drawn.
  int LitPoints() const {
    std::ifstream file(folder_.path() / "Xvfb_screen0", std::ios::binary | std::ios::ate);
    std::string screen(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(screen.data(), static_cast<std::streamsize>(screen.size()));
    // The XWD format: big-endian words, then a colour table, then the rows.
    const auto word = [&](std::size_t index) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(screen.data()) + 4 * index;
      return std::size_t{bytes[0]} << 24 | std::size_t{bytes[1]} << 16 |
             std::size_t{bytes[2]} << 8 | bytes[3];
    };
    const std::size_t start = word(0) + word(19) * 12;
    const std::size_t stride = word(12);
    const std::size_t pixel_bytes = word(11) / 8;
    // Of the red, green and blue masks: the rest of a pixel is the server's, and means nothing.
    const std::size_t colour = word(20) | word(21) | word(22);
    int lit = 0;
    for (std::size_t y = 0; y < 720; y += 40) {
      for (std::size_t x = 0; x < 1280; x += 40) {
        const auto* pixel = reinterpret_cast<const unsigned char*>(screen.data()) + start +
                            y * stride + x * pixel_bytes;
        std::size_t value = 0;
        for (std::size_t byte = pixel_bytes; byte-- > 0;) value = value << 8 | pixel[byte];
        lit += (value & colour) != 0 ? 1 : 0;
      }
    }
    return lit;
  }

 private:
  ScratchFolder folder_;
  pid_t server_ = -1;
};

class StillScreen : public ::testing::TestWithParam<int> {};

// At depths 16 and 30 the window has no pixels of four bytes, and the renderer draws into it.
INSTANTIATE_TEST_SUITE_P(AtDepth, StillScreen, ::testing::Values(16, 24, 30));

TEST_P(StillScreen, ShowsABackdropSoonAfterItBecomesReadable) {
  using Clock = std::chrono::steady_clock;
  const PrivateDisplay display(GetParam());
  const OnePicture picture(File::kMissing, File::kMissing);
  picture.PlaceIcon();
  const BackdropStage backdrop;
  RecordingLog log;
  sdl::Window window("Velmora", kIcon, picture.assets(), log);

  // Shown as the main loop shows a screen that does not move, until something is drawn.
  const auto show_for = [&](Clock::duration longest) {
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < longest && display.LitPoints() == 0) {
      window.Show(backdrop.stage);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return Clock::now() - start;
  };
  show_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(display.LitPoints(), 0);

  picture.Place(Assets::Detail::k720, File::kIntact);
  const Clock::duration taken = show_for(std::chrono::seconds(10));
  EXPECT_GT(display.LitPoints(), 500) << "of 576 points";
  // A failure is tried again about a second later; the rest is room for a busy machine.
  EXPECT_LE(taken, std::chrono::milliseconds(3000)) << "after the file became readable";
}

TEST(PictureLoading, TheScreensOneTapAwayAreReadAheadNearestFirstAsFarAsTheBudgetGoes) {
  const PrivateDisplay display;
  const OnePicture picture(File::kIntact, File::kIntact);
  picture.PlaceIcon();
  RecordingLog log;
  sdl::Window window("Velmora", kIcon, picture.assets(), log);

  // An empty screen, and beside it four with the backdrop each at a size of its own: each a
  // texture of its own, of 3.5 MB, where the textures at 1280x720 have 11 MB.
  Stage stage;
  stage.AddScreen({});
  constexpr std::array kShrunk{0.F, 4.F, 8.F, 12.F};
  for (std::size_t screen = 0; screen < kShrunk.size(); ++screen) {
    const Vec2 position{2000.F * static_cast<float>(screen + 1), 0};
    const Vec2 size{kScreenSize.x - kShrunk[screen], kScreenSize.y - kShrunk[screen]};
    stage.AddScreen(position).Add<Image>(kScreenCentre, size).picture.file = kBackdrop;
    stage.screens_ahead.push_back(position);
  }
  const auto start = std::chrono::steady_clock::now();
  do {
    window.Show(stage);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  } while (window.ReadingAhead() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
  EXPECT_FALSE(window.ReadingAhead());
  EXPECT_THAT(log.errors, ::testing::IsEmpty());

  // From now on only what was read ahead can be shown.
  fs::remove_all(picture.assets().PictureFile(kBackdrop).parent_path().parent_path().parent_path());
  std::vector<bool> shown;
  for (const Vec2 position : std::vector(stage.screens_ahead)) {
    stage.camera.position = position;
    window.Show(stage);
    shown.push_back(display.LitPoints() > 500);
  }
  EXPECT_THAT(shown, ::testing::ElementsAre(true, true, true, false));
}

/// The pictures of the lists, by file and size.
std::set<std::string> Known(std::initializer_list<const DisplayList*> lists) {
  std::set<std::string> known;
  for (const DisplayList* list : lists) {
    for (const DrawItem& item : *list) {
      if (const auto* picture = std::get_if<DrawnPicture>(&item.content)) {
        known.insert(picture->file + " " + std::to_string(item.size.x) + "x" +
                     std::to_string(item.size.y));
      }
    }
  }
  return known;
}

TEST(PictureLoading, EveryPictureOfAVideoIsKnownAtItsFirstFrame) {
  Player player;
  player.Given("enemy=nobody");
  Stage& stage = player.stage();
  stage.camera.position = kVideoScreenPosition;
  for (const auto& entry : stage.videos.catalogue()) {
    const std::string& name = entry.first;
    stage.videos.Play(name);
    const Frame first = ListFrame(stage);
    EXPECT_TRUE(first.video) << name;
    // What the painter can read ahead: a picture of the frame, or one waiting on the screen.
    const std::set<std::string> known = Known({&first.shown, &first.standby});
    while (stage.videos.playing()) {
      stage.videos.Advance(2 * Session::kFrameSeconds);
      const Frame frame = ListFrame(stage);
      std::set<std::string> unknown;
      std::ranges::set_difference(Known({&frame.shown}), known,
                                  std::inserter(unknown, unknown.end()));
      ASSERT_THAT(unknown, ::testing::IsEmpty()) << name;
    }
  }
  stage.camera.position = {};
  EXPECT_FALSE(ListFrame(stage).video);
}

TEST(PictureLoading, TheScreensThatATapOpensAreKnownBeforeTheTap) {
  Player player;
  int taps = 0;
  std::vector<std::string> unforeseen;
  for (const Sight& sight : Tour()) {
    sight.Show(player);
    for (const std::string& routine : player.TappableInView()) {
      if (!player.CanTap(routine)) continue;
      const Vec2 from = player.stage().camera.position;
      const std::vector<Vec2> ahead = player.stage().screens_ahead;
      player.Tap(routine);
      const Vec2 to = player.stage().camera.position;
      if (to != from && player.ScreenName() != "Result") {
        ++taps;
        if (std::ranges::find(ahead, to) == ahead.end()) {
          unforeseen.push_back(sight.screen + " " + routine + " to " + player.ScreenName());
        }
      }
      sight.Show(player);
    }
  }
  EXPECT_GT(taps, 50);
  // Where the way depends on what the tap itself chooses, or on a scene that has come due at a
  // hub, the pictures are read once the tap is made.
  EXPECT_THAT(unforeseen, ::testing::UnorderedElementsAre("Action0 Action0_character to Velmora0",
                                                          "Map0 Velmora5 to Velmora5_quest",
                                                          "Map4 Morvane2 to Morvane2_quest"));
}

TEST(PictureLoading, BothVideosOfAFightAreKnownBeforeItsLastSign) {
  Player player;
  for (const std::string_view fight :
       {"player=team7 enemy=dorvan combo=5", "player=voskar enemy=selvek combo=3",
        "player=dorvan enemy=brumm bingo_brumm=2 combo=5"}) {
    for (const bool win : {true, false}) {
      SCOPED_TRACE(::testing::Message() << fight << (win ? " won" : " lost"));
      player.Given("next=0 story=none period=present level=normal " + std::string(fight));
      player.game().Print();
      player.Wait(Session::kFrameSeconds);
      const Frame before = ListFrame(player.stage());
      ASSERT_EQ(before.videos_ahead.size(), 2U);
      std::set<std::string> ahead;
      for (const DisplayList& video : before.videos_ahead) ahead.merge(Known({&video}));

      player.EnterSigns(win);
      ASSERT_TRUE(player.stage().videos.playing());
      std::set<std::string> unknown;
      const Frame first = ListFrame(player.stage());
      std::ranges::set_difference(Known({&first.shown, &first.standby}), ahead,
                                  std::inserter(unknown, unknown.end()));
      // Which signs the video shows is known only once the last is made; they are small, and read
      // as it starts.
      std::erase_if(unknown,
                    [](const std::string& picture) { return picture.starts_with("fight/sign_"); });
      EXPECT_THAT(unknown, ::testing::IsEmpty());
      player.TapWhenEnabled("CloseVideo");
    }
  }
}

// Belvin's training has a video for a win alone: the one that is expected stays so, frame after
// frame, and no other comes with it.
TEST(PictureLoading, AFightWithOneVideoKeepsThatOneKnownFrameAfterFrame) {
  Player player;
  player.Given("next=0 story=none period=present level=normal player=belvin enemy=none combo=3");
  player.game().Print();
  for (int frame = 0; frame < 3; ++frame) {
    player.Wait(Session::kFrameSeconds);
    const Frame listed = ListFrame(player.stage());
    ASSERT_EQ(listed.videos_ahead.size(), 1U) << "frame " << frame;
    EXPECT_THAT(listed.videos_ahead.front(), ::testing::Not(::testing::IsEmpty()));
  }
}

}  // namespace
}  // namespace velmora
