// Times the way from a tap to its picture in a real window, and the frames of every video at three
// window sizes: a first visit to each screen and a repeat one, and a fight's last sign to the first
// picture of its video, each from a screen drawn at the window's size and looked at for a moment.
// Run it through scripts/benchmark, whose screen is large enough for all three.
// `benchmark videos N` plays only every Nth video, at 1920x1080 and 3840x2160, and nothing else:
// a quick comparison of the two for a change to the drawing of videos. `benchmark visits [WxH...]`
// only taps from screen to screen and into videos, at all three sizes or at those given.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include <sys/resource.h>

#include "app/grid.h"
#include "platform/sdl/music_loop.h"
#include "platform/sdl/window.h"
#include "support/tour.h"

namespace velmora {
namespace {

/// In milliseconds, from the start of an action until the window has been handed its picture.
double TimeToPicture(sdl::Window& window, const Stage& stage, const auto& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  window.Show(stage);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

class Timings {
 public:
  void Add(double milliseconds, const std::string& what) {
    samples_.emplace_back(milliseconds, what);
  }

  void Print(std::string_view title) {
    std::ranges::sort(samples_);
    const auto at = [this](std::size_t percent) {
      return samples_.at((samples_.size() - 1) * percent / 100).first;
    };
    fmt::print("{:<28} median {:.1f} ms, 99th percentile {:.1f}, worst {:.1f} ({}), of {}\n", title,
               at(50), at(99), at(100), samples_.back().second, samples_.size());
  }

 private:
  std::vector<std::pair<double, std::string>> samples_;
};

void PrintMemory(std::string_view title) {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key && key != "VmRSS:";) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  fmt::print("{:<28} {:.0f} MiB\n", title, kibibytes / 1024);
}

void MeasureScreens(sdl::Window& window, Player& player, const std::string& at) {
  Timings screens;
  Timings lines;
  for (const Sight& sight : Tour()) {
    screens.Add(TimeToPicture(window, player.stage(), [&] { sight.Show(player); }), sight.screen);
    // A dialogue screen's panel calls the screen's own routine, up to the tap that ends it.
    for (player.Wait(1); player.CanTap(sight.screen); player.Wait(1)) {
      window.Show(player.stage());
      const int step = player.state().next;
      const double taken = TimeToPicture(window, player.stage(), [&] { player.Tap(sight.screen); });
      const bool is_line = player.state().next == step + 1 && player.ScreenName() == sight.screen;
      (is_line ? lines : screens).Add(taken, player.ScreenName());
      if (!is_line) break;
    }
  }
  screens.Print("new screen" + at);
  lines.Print("next line" + at);
}

using Clock = std::chrono::steady_clock;

/// The frames that the game's main loop runs while the player looks at the screen, as often as it
/// runs them, each timed into `frames`: what is read ahead meanwhile must not hold one up.
void Look(sdl::Window& window, Player& player, double seconds, Timings& frames) {
  using std::chrono::milliseconds;
  const auto until =
      Clock::now() + std::chrono::round<Clock::duration>(std::chrono::duration<double>(seconds));
  for (Clock::time_point frame = Clock::now(); frame < until; frame = Clock::now()) {
    const milliseconds pace(player.stage().animating() || window.ReadingAhead() ? 15 : 100);
    std::this_thread::sleep_until(frame + pace);
    frames.Add(TimeToPicture(window, player.stage(),
                             [&] { player.Wait(std::chrono::duration<double>(pace).count()); }),
               player.ScreenName());
  }
}

/// How long a player looks at a screen before tapping.
constexpr double kLookingSeconds = 1;

/// From every screen of the tour, each of its buttons that leads to a screen not yet seen at this
/// size, tapped once on a screen that has been drawn and looked at, and then again after going
/// back.
void MeasureVisits(sdl::Window& window, Player& player, const std::string& at) {
  Timings first;
  Timings repeat;
  Timings looking;
  std::set<std::string> seen;
  for (const Sight& sight : Tour()) {
    // These run on, and move the camera when their time is up.
    if (sight.screen == "Fight" || sight.screen == "Action2" || sight.screen == "Result") continue;
    const auto look_at_sight = [&] {
      sight.Show(player);
      window.Show(player.stage());
      Look(window, player, kLookingSeconds, looking);
    };
    look_at_sight();
    seen.insert(player.ScreenName());
    for (const std::string& routine : player.TappableInView()) {
      if (!player.CanTap(routine)) continue;
      const Vec2 from = player.stage().camera.position;
      const auto tap = [&] { player.Tap(routine); };
      const double taken = TimeToPicture(window, player.stage(), tap);
      const std::string to = player.ScreenName();
      const bool is_new =
          player.stage().camera.position != from && to != "nowhere" && seen.insert(to).second;
      look_at_sight();
      if (!is_new) continue;
      const std::string what = sight.screen + " to " + to;
      first.Add(taken, what);
      repeat.Add(TimeToPicture(window, player.stage(), tap), what);
      look_at_sight();
    }
  }
  first.Print("first visit" + at);
  repeat.Print("repeat visit" + at);
  looking.Print("frame between taps" + at);
}

/// The last sign of a fight, won and lost, to the first picture of its video.
void MeasureFightEnds(sdl::Window& window, Player& player, const std::string& at) {
  constexpr std::array kFights{
      "player=team7 enemy=dorvan combo=5",   "player=tavor enemy=orvel combo=3",
      "player=mirela enemy=yelsa combo=3",   "player=dorvan enemy=feldor combo=5",
      "player=feldor enemy=hobrand combo=5", "player=belvin enemy=trevik combo=3",
      "player=voskar enemy=selvek combo=3",  "player=dorvan enemy=brumm bingo_brumm=2 combo=5",
  };
  Timings starts;
  Timings looking;
  for (const std::string_view fight : kFights) {
    for (const bool win : {true, false}) {
      player.Given("next=0 story=none period=present level=normal " + std::string(fight));
      player.game().Print();
      player.Wait(Session::kFrameSeconds);
      const std::vector<std::string> signs = player.SignsToEnter(win);
      window.Show(player.stage());
      Look(window, player, kLookingSeconds, looking);
      for (std::size_t sign = 0; sign + 1 < signs.size(); ++sign) {
        player.TapWhenEnabled(signs[sign]);
        window.Show(player.stage());
      }
      Look(window, player, 0.2, looking);
      starts.Add(
          TimeToPicture(window, player.stage(), [&] { player.TapWhenEnabled(signs.back()); }),
          player.stage().videos.current());
      if (player.ScreenName() != "Result")
        throw std::runtime_error("no video after " + std::string(fight));
      player.TapWhenEnabled("CloseVideo");
    }
  }
  starts.Print("last sign to its video" + at);
  looking.Print("frame of a fight" + at);
}

void MeasureVisitsAt(sdl::Window& window, Player& player, const std::vector<SDL_Point>& sizes) {
  for (const SDL_Point size : sizes) {
    window.Resize(size);
    const std::string at = fmt::format(", {}x{}", size.x, size.y);
    MeasureVisits(window, player, at);
    MeasureFightEnds(window, player, at);
    PrintMemory("memory after those" + at);
  }
}

/// Processor time of the whole process, every thread of the graphics driver included.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Plays every video through, frame by frame as fast as the window takes them. A frame that takes
/// longer than a sixtieth of a second holds the picture for that long, so the slowest frame of a
/// video is the longest gap that a player sees in it.
std::map<std::string, double> MeasureVideos(sdl::Window& window, Stage& stage, SDL_Point size,
                                            std::size_t every = 1) {
  window.Resize(size);
  // Where a video is started from: a screen drawn at the window's full size.
  const Vec2 screen = stage.camera.position;
  stage.camera.position = kVideoScreenPosition;
  window.Show(stage);

  const std::string title = fmt::format("{}x{}", size.x, size.y);
  std::map<std::string, double> worst;
  Timings frames;
  int frame_count = 0;
  const double cpu_before = CpuSeconds();
  double cpu_elsewhere = 0;
  std::size_t index = 0;
  for (const auto& entry : stage.videos.catalogue()) {
    if (index++ % every != 0) continue;
    const std::string& name = entry.first;
    // Started from a screen, which is not the video's; the start itself is timed from a fight's
    // last sign, as a player meets it (MeasureFightEnds).
    const double cpu_on_screen = CpuSeconds();
    stage.camera.position = screen;
    window.Show(stage);
    cpu_elsewhere += CpuSeconds() - cpu_on_screen;
    stage.camera.position = kVideoScreenPosition;
    stage.videos.Play(name);
    window.Show(stage);
    while (stage.videos.playing()) {
      const double taken =
          TimeToPicture(window, stage, [&] { stage.videos.Advance(Session::kFrameSeconds); });
      frames.Add(taken, name);
      worst[name] = std::max(worst[name], taken);
      ++frame_count;
    }
  }
  const double cores =
      (CpuSeconds() - cpu_before - cpu_elsewhere) / (frame_count * double{Session::kFrameSeconds});
  stage.camera.position = screen;
  frames.Print("frame of a video, " + title);
  fmt::print("{:<28} {:.2f} cores to play them at 60 frames a second\n", "videos, " + title, cores);
  return worst;
}

void PrintWorstFrames(const std::vector<SDL_Point>& sizes,
                      const std::vector<std::map<std::string, double>>& worst) {
  constexpr double kTwoFrames = 2000.0 / 60;
  fmt::print("{:<28}", "slowest frame of each video");
  for (const SDL_Point size : sizes) fmt::print(" {:>10}", fmt::format("{}x{}", size.x, size.y));
  fmt::print("   (ms; * beyond two frames)\n");
  for (const auto& [name, _] : worst.front()) {
    fmt::print("  {:<26}", name);
    for (const auto& at_size : worst) {
      const double taken = at_size.at(name);
      fmt::print(" {:>9.1f}{}", taken, taken > kTwoFrames ? '*' : ' ');
    }
    fmt::print("\n");
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
  using namespace velmora;
  ConsoleLog log;
  // Each figure as soon as it is known, as the whole run takes a while.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // What a frame costs, not how long it then waits for the display.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const Assets assets = Assets::OfThisProgram();
  sdl::Window window("Velmora benchmark", "icons/app", assets, log);
  sdl::MusicLoop music(assets.MusicFile(), log);
  music.Start();
  Player player("lang=rus quest_tavor=9");
  window.Show(player.stage());
  if (argc == 3 && std::string_view(argv[1]) == "videos") {
    const auto every = static_cast<std::size_t>(std::stoi(argv[2]));
    player.Given("enemy=nobody");
    player.Wait(10);
    for (const SDL_Point size : {SDL_Point{1920, 1080}, SDL_Point{3840, 2160}}) {
      MeasureVideos(window, player.stage(), size, every);
      PrintMemory("memory after those videos");
    }
    return EXIT_SUCCESS;
  }
  const std::vector<SDL_Point> sizes{{1280, 720}, {1920, 1080}, {3840, 2160}};
  if (argc >= 2 && std::string_view(argv[1]) == "visits") {
    std::vector<SDL_Point> at;
    for (int arg = 2; arg < argc; ++arg) {
      const std::string size = argv[arg];
      at.push_back({std::stoi(size), std::stoi(size.substr(size.find('x') + 1))});
    }
    MeasureVisitsAt(window, player, at.empty() ? sizes : at);
    return EXIT_SUCCESS;
  }

  MeasureScreens(window, player, "");
  PrintMemory("memory after every screen");
  // With no opponent, the end of a video leads nowhere.
  player.Given("enemy=nobody");
  player.Wait(10);
  std::vector<std::map<std::string, double>> worst;
  for (const SDL_Point size : sizes) worst.push_back(MeasureVideos(window, player.stage(), size));
  PrintMemory("memory after every video");
  MeasureScreens(window, player, ", 3840x2160");
  PrintMemory("and after every screen again");
  PrintWorstFrames(sizes, worst);
  MeasureVisitsAt(window, player, sizes);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
