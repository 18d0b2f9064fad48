// Holds one frame of a video in a real window, for tests that read the screen:
//
//   show_video VIDEO SECONDS
//
// Then, for each line WIDTHxHEIGHT on standard input, it draws that frame afresh in a window of
// that size and prints "shown".

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/grid.h"
#include "platform/sdl/window.h"
#include "support/player.h"

int main(int argc, char** argv) try {
  using namespace velmora;
  if (argc != 3) {
    std::cerr << "usage: show_video VIDEO SECONDS\n";
    return EXIT_FAILURE;
  }
  ConsoleLog log;
  sdl::Window window("Velmora video", "icons/app", Assets::OfThisProgram(), log);
  // With no opponent, the end of a video leads nowhere.
  Player player("lang=eng quest_tavor=9");
  player.Given("enemy=nobody");
  player.Wait(10);
  Stage& stage = player.stage();
  stage.camera.position = kVideoScreenPosition;
  stage.videos.Play(argv[1]);
  stage.videos.Advance(std::stof(argv[2]));
  if (!stage.videos.playing()) throw std::runtime_error("the video is over by then");

  for (std::string line; std::getline(std::cin, line);) {
    const auto by = line.find('x');
    window.Resize({std::stoi(line.substr(0, by)), std::stoi(line.substr(by + 1))});
    window.Show(stage);
    std::cout << "shown" << std::endl;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
