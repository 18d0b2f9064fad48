// Times the way from a tap to its picture in a real window, and the frames of every video. Run it
// through scripts/benchmark.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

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

void MeasureScreens(sdl::Window& window, Player& player) {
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
  screens.Print("new screen");
  lines.Print("next line");
}

void MeasureVideos(sdl::Window& window, Stage& stage) {
  // Every fourth frame tells as much as all of them.
  constexpr float kStep = 4 * Session::kFrameSeconds;
  Timings frames;
  Timings starts;
  stage.camera.position = kVideoScreenPosition;
  for (const auto& entry : stage.videos.catalogue()) {
    const std::string& name = entry.first;
    starts.Add(TimeToPicture(window, stage, [&] { stage.videos.Play(name); }), name);
    while (stage.videos.playing()) {
      frames.Add(TimeToPicture(window, stage, [&] { stage.videos.Advance(kStep); }), name);
    }
  }
  starts.Print("start of a video");
  frames.Print("frame of a video");
}

}  // namespace
}  // namespace velmora

int main() try {
  using namespace velmora;
  ConsoleLog log;
  // What a frame costs, not how long it then waits for the display.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const Assets assets = Assets::OfThisProgram();
  sdl::Window window("Velmora benchmark", "icons/app", assets, log);
  sdl::MusicLoop music(assets.MusicFile(), log);
  music.Start();
  Player player("lang=rus quest_tavor=9");
  window.Show(player.stage());

  MeasureScreens(window, player);
  PrintMemory("memory after every screen");
  // With no opponent, the end of a video leads nowhere.
  player.Given("enemy=nobody");
  player.Wait(10);
  MeasureVideos(window, player.stage());
  PrintMemory("and after every video");
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
