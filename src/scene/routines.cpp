/*
 * Turns the names that screens use for their controls into member functions of Game, and finds the
 * place that such a function opens. Lookups go through one constant table: RoutineNamed searches
 * it, and FindRoutine builds on that and throws when nothing is found. PlaceOpenedBy works the
 * other way round, resolving the routine of one dialogue screen after another until one equals the
 * routine given. Nothing here changes at run time, so calls may come in any order.
 */
#include "scene/routines.h"

#include <algorithm>
#include <array>

#include "app/game.h"
#include "platform/scene_error.h"

namespace velmora {
namespace {

// The name is a view and owns no characters, so an entry must be made from text that lives as long
// as the program, as the string literals below do.
struct NamedRoutine {
  std::string_view name;
  Routine routine;
};

// A routine can be called by name only if it is listed here; being a member of Game is not enough.
// Some names are put together elsewhere, such as "Setting_" with "Rus" or a screen's routine with
// "_left", so a text search for the full name may miss a use. Renaming an entry still compiles,
// but the lookup then fails while the scene is being built.
constexpr auto kRoutines = std::to_array<NamedRoutine>({
    {"Lang_Rus", &Game::Lang_Rus},
    {"Lang_Eng", &Game::Lang_Eng},
    {"Lang_Portu", &Game::Lang_Portu},
    {"Lang_Spa", &Game::Lang_Spa},
    {"Lang_Fra", &Game::Lang_Fra},
    {"Setting_Rus", &Game::Setting_Rus},
    {"Setting_Eng", &Game::Setting_Eng},
    {"Setting_Portu", &Game::Setting_Portu},
    {"Setting_Spa", &Game::Setting_Spa},
    {"Setting_Fra", &Game::Setting_Fra},
    {"Level_easy", &Game::Level_easy},
    {"Level_normal", &Game::Level_normal},
    {"Level_hard", &Game::Level_hard},
    {"OpenSite", &Game::OpenSite},
    {"OpenPage", &Game::OpenPage},
    {"Home_handler", &Game::Home_handler},
    {"Map_handler", &Game::Map_handler},
    {"Gate_handler", &Game::Gate_handler},
    {"Dunho_handler", &Game::Dunho_handler},
    {"Bingo_handler", &Game::Bingo_handler},
    {"MapGate_handler", &Game::MapGate_handler},
    {"Past", &Game::Past},
    {"Present", &Game::Present},
    {"Velmora0", &Game::Velmora0},
    {"Velmora1", &Game::Velmora1},
    {"Velmora2", &Game::Velmora2},
    {"Velmora3", &Game::Velmora3},
    {"Velmora4", &Game::Velmora4},
    {"Velmora5", &Game::Velmora5},
    {"Velmora6", &Game::Velmora6},
    {"Velmora7", &Game::Velmora7},
    {"Gate0", &Game::Gate0},
    {"Gate1", &Game::Gate1},
    {"Gate2", &Game::Gate2},
    {"Gate3", &Game::Gate3},
    {"Gate4", &Game::Gate4},
    {"Morvane0", &Game::Morvane0},
    {"Morvane1", &Game::Morvane1},
    {"Morvane2", &Game::Morvane2},
    {"Morvane3", &Game::Morvane3},
    {"Morvane4", &Game::Morvane4},
    {"Morvane5", &Game::Morvane5},
    {"Morvane6", &Game::Morvane6},
    {"Morvane7", &Game::Morvane7},
    {"Morvane8", &Game::Morvane8},
    {"Velmora0_quest", &Game::Velmora0_quest},
    {"Velmora1_quest", &Game::Velmora1_quest},
    {"Velmora2_quest", &Game::Velmora2_quest},
    {"Velmora3_quest", &Game::Velmora3_quest},
    {"Velmora4_quest", &Game::Velmora4_quest},
    {"Velmora5_quest", &Game::Velmora5_quest},
    {"Velmora6_quest", &Game::Velmora6_quest},
    {"Velmora7_quest", &Game::Velmora7_quest},
    {"Gate0_quest", &Game::Gate0_quest},
    {"Gate1_quest", &Game::Gate1_quest},
    {"Gate2_quest", &Game::Gate2_quest},
    {"Gate3_quest", &Game::Gate3_quest},
    {"Gate4_quest", &Game::Gate4_quest},
    {"Morvane0_quest", &Game::Morvane0_quest},
    {"Morvane1_quest", &Game::Morvane1_quest},
    {"Morvane2_quest", &Game::Morvane2_quest},
    {"Morvane3_quest", &Game::Morvane3_quest},
    {"Morvane4_quest", &Game::Morvane4_quest},
    {"Morvane5_quest", &Game::Morvane5_quest},
    {"Morvane6_quest", &Game::Morvane6_quest},
    {"Morvane7_quest", &Game::Morvane7_quest},
    {"Morvane8_quest", &Game::Morvane8_quest},
    {"Event0", &Game::Event0},
    {"Event1", &Game::Event1},
    {"Event2", &Game::Event2},
    {"Action0", &Game::Action0},
    {"Action0_left", &Game::Action0_left},
    {"Action0_right", &Game::Action0_right},
    {"Action0_character", &Game::Action0_character},
    {"Action1", &Game::Action1},
    {"Action1_left", &Game::Action1_left},
    {"Action1_right", &Game::Action1_right},
    {"Action1_reward", &Game::Action1_reward},
    {"Action2_flower", &Game::Action2_flower},
    {"Action3", &Game::Action3},
    {"Action6", &Game::Action6},
    {"Shop0_buy", &Game::Shop0_buy},
    {"Shop1", &Game::Shop1},
    {"Shop2", &Game::Shop2},
    {"Shop2_click", &Game::Shop2_click},
    {"CloseVideo", &Game::CloseVideo},
    {"Find_box", &Game::Find_box},
    {"ShowAdMoney", &Game::ShowAdMoney},
    {"ShowAdJutsu", &Game::ShowAdJutsu},
    {"ShowAdBank", &Game::ShowAdBank},
    {"RewardAdRus", &Game::RewardAdRus},
});

}  // namespace

// For names that have to exist. SceneContext::Calls comes here while a control is being made, so a
// misspelt name stops the building of the scene instead of waiting for a tap.
Routine FindRoutine(std::string_view name) {
  const std::optional<Routine> routine = RoutineNamed(name);
  if (!routine) throw SceneError("there is no routine " + std::string(name));
  return *routine;
}

std::optional<Routine> RoutineNamed(std::string_view name) {
  // The whole name has to match, capitals included: "Gate0" finds its entry, "Gate" and "gate0"
  // find none. The first match wins, so a second entry of the same name would never be reached.
  const auto* const found = std::ranges::find(kRoutines, name, &NamedRoutine::name);
  if (found == kRoutines.end()) return std::nullopt;
  return found->routine;
}

std::optional<Place> PlaceOpenedBy(Routine routine) {
  const auto* const found = std::ranges::find_if(kEveryPlace, [routine](Place place) {
    // Functions are compared here, not names. FindRoutine throws if a dialogue screen names a
    // routine that is not in the table, so a gap there shows up as SceneError and not as an empty
    // result.
    return FindRoutine(DialogueScreen(place).routine) == routine;
  });
  if (found == kEveryPlace.end()) return std::nullopt;
  return *found;
}

}  // namespace velmora
