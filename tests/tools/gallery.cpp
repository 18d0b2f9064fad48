// Takes a picture of every screen:  gallery FOLDER [LANGUAGE [HEIGHT]]

#include <cstdlib>
#include <iostream>

#include "platform/sdl/canvas.h"
#include "support/tour.h"

int main(int argc, char** argv) try {
  using namespace velmora;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty()) throw std::runtime_error("usage: gallery FOLDER [LANGUAGE [HEIGHT]]");
  const std::filesystem::path folder = arguments[0];
  const int height = arguments.size() > 2 ? std::stoi(arguments[2]) : 720;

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
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
