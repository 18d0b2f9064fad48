// Takes a picture of every screen:  gallery FOLDER [LANGUAGE [HEIGHT [FRAMES]]]
//
// With FRAMES, it also takes that many evenly spaced frames of every video, into FOLDER/videos.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <fmt/core.h>

#include "platform/sdl/canvas.h"
#include "support/tour.h"

namespace velmora {
namespace {

void TakeFramesOfEveryVideo(Player& player, sdl::Canvas& canvas,
                            const std::filesystem::path& folder, int frames) {
  std::filesystem::create_directories(folder);
  VideoPlayer& videos = player.stage().videos;
  // Lets the flower search run out first, so that it cannot take the camera away mid-video.
  player.Wait(60);
  const std::vector<Sight> tour = Tour();
  const auto result = std::ranges::find(tour, "Result", &Sight::screen);
  for (const auto& [name, compose] : videos.catalogue()) {
    result->Show(player);
    Node scratch;
    const float length = compose(scratch).length();
    videos.Play(name);
    float shown = 0;
    for (int frame = 0; frame < frames; ++frame) {
      // Stops short of the end, which would close the video.
      const float time = length * (static_cast<float>(frame) + 0.5F) / static_cast<float>(frames);
      player.Wait(time - shown);
      shown = time;
      canvas.SavePng(player.stage(), folder / fmt::format("{}.{}.png", name, frame));
    }
    videos.Stop(name);
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
  using namespace velmora;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty())
    throw std::runtime_error("usage: gallery FOLDER [LANGUAGE [HEIGHT [FRAMES]]]");
  const std::filesystem::path folder = arguments[0];
  const int height = arguments.size() > 2 ? std::stoi(arguments[2]) : 720;
  const int frames = arguments.size() > 3 ? std::stoi(arguments[3]) : 0;

  std::filesystem::create_directories(folder);
  ConsoleLog log;
  sdl::Canvas canvas(Assets::OfThisProgram(), log, {height * 16 / 9, height});
  Player player;
  if (arguments.size() > 1) player.Given("lang=" + arguments[1]);
  for (const Sight& sight : Tour()) {
    sight.Show(player);
    player.Wait(1);
    canvas.SavePng(player.stage(), folder / (sight.screen + ".png"));
  }
  if (frames > 0) TakeFramesOfEveryVideo(player, canvas, folder / "videos", frames);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
