// Takes a picture of every screen:  gallery FOLDER [LANGUAGE [HEIGHT [FRAMES]]]
//
// It also takes the fight screen of every fight, into FOLDER/fights, and with FRAMES that many
// evenly spaced frames of every video, into FOLDER/videos.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <fmt/core.h>

#include "fight/fight_table.h"
#include "fight/rivals.h"
#include "platform/placement.h"
#include "platform/sdl/canvas.h"
#include "support/tour.h"

namespace velmora {
namespace {

void TakeFramesOfEveryVideo(Player& player, sdl::Canvas& canvas,
                            const std::filesystem::path& folder, int frames) {
  std::filesystem::create_directories(folder);
  VideoPlayer& videos = player.stage().videos;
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

/// The period of the place that the video is set in.
std::string PeriodOf(const VideoPlayer& videos, std::string_view video) {
  const auto found = videos.catalogue().find(video);
  if (found == videos.catalogue().end()) return "present";
  Node scratch;
  found->second(scratch).Apply(0);
  std::vector<PlacedNode> placed;
  PlaceChildren(scratch, placed);
  for (const PlacedNode& each : placed) {
    const auto* image = dynamic_cast<const Image*>(each.node);
    if (image != nullptr && image->picture.file.starts_with("places/") &&
        image->picture.file.ends_with(".past")) {
      return "past";
    }
  }
  return "present";
}

/// Each fight as it begins, in the period in which its videos show it.
void TakeEveryFight(Player& player, sdl::Canvas& canvas, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const FightRow& row : FightTable()) {
    if (row.is_cut_scene()) continue;
    const std::string video(row.win_video.empty() ? row.lose_video : row.win_video);
    // Named after the two sides, and for a series the bout.
    std::string name = fmt::format("{}_{}", row.player, row.enemy);
    if (row.bout.counter != nullptr) name += fmt::format("_{}", row.bout.low + 1);
    player.Given(fmt::format("next=0 story=none player={} enemy={} combo={} period={}", row.player,
                             row.enemy, row.signs, PeriodOf(player.stage().videos, video)));
    for (const Rival& rival : kRivals) {
      if (rival.bouts_won == row.bout.counter) {
        player.Given(fmt::format("bingo_{}={}", rival.key, row.bout.low));
      }
    }
    player.game().Print();
    player.Wait(1);
    canvas.SavePng(player.stage(), folder / (name + ".png"));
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
  // Lets the flower search and the last video run out first, so that they cannot take the camera
  // away.
  player.Wait(60);
  TakeEveryFight(player, canvas, folder / "fights");
  if (frames > 0) TakeFramesOfEveryVideo(player, canvas, folder / "videos", frames);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
