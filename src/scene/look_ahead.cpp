/*
 * Works out which screens and videos may be needed next. Each call walks the nodes in view, turns
 * every button's routine name into a routine, asks the game where that leads, and looks the result
 * up in a table of screen positions that is built once. The list found replaces the stage's
 * earlier one, and the videos are then set from the current fight.
 */
#include "scene/look_ahead.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "fight/fight_table.h"
#include "scene/routines.h"

namespace velmora {
namespace {

struct Opened {
  Routine routine;
  Vec2 position;
};

/// The screen that each routine opens, for those that open one screen, whatever the story.
const std::vector<Opened>& OpenedScreens() {
  // Built on the first call and kept, so the screens' positions must not depend on the state of
  // the game.
  static const std::vector<Opened> opened = [] {
    // No control calls a map's own routine; only the ways out do.
    constexpr std::array kMaps{&Game::Map0, &Game::Map1, &Game::Map2, &Game::Map3,
                               &Game::Map4, &Game::Map5, &Game::Map6};
    std::vector<Opened> screens;
    for (std::size_t map = 0; map < kMaps.size(); ++map) {
      screens.push_back({kMaps[map], MapScreen(map).position});
    }
    std::vector<Screen> named;
    for (const Place place : kEveryPlace) {
      // Event places have no hub here, but their dialogue is still listed.
      if (place.area != Area::kEvent) named.push_back(HubScreen(place));
      named.push_back(DialogueScreen(place));
    }
    for (std::size_t number = 0; number < 8; ++number) named.push_back(ActionScreen(number));
    for (std::size_t number = 0; number < 3; ++number) named.push_back(ShopScreen(number));
    for (const Screen& screen : named) {
      // A screen whose routine name is not recognised is left out, and a button leading there adds
      // nothing.
      if (const std::optional<Routine> routine = RoutineNamed(screen.routine)) {
        screens.push_back({*routine, screen.position});
      }
    }
    return screens;
  }();
  return opened;
}

}  // namespace

void LookAhead(Stage& stage, const Game& game) {
  std::vector<Vec2> screens;
  for (const PlacedNode& placed : stage.View()) {
    const auto* button = dynamic_cast<const Button*>(placed.node);
    if (button == nullptr) continue;
    const std::optional<Routine> routine = RoutineNamed(button->routine);
    if (!routine) continue;
    const auto opened =
        std::ranges::find(OpenedScreens(), game.Destination(*routine), &Opened::routine);
    // Skipped are routines with no entry in the table, the screen the camera is already on, and
    // repeats: two buttons to one screen give one position.
    if (opened == OpenedScreens().end() || opened->position == stage.camera.position ||
        std::ranges::find(screens, opened->position) != screens.end()) {
      continue;
    }
    screens.push_back(opened->position);
  }
  stage.screens_ahead = std::move(screens);

  std::vector<std::string_view> videos;
  if (stage.camera.position == FightScreen().position) {
    if (const FightRow* row = FindFight(game.state(), game.state().enemy)) {
      videos = {row->win_video, row->lose_video};
    }
  }
  // Called every time, with an empty list away from the fight screen or when no row matches the
  // enemy.
  stage.videos.Expect(videos);
}

}  // namespace velmora
