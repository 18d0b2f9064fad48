/*
 * Maps a place to its backdrop picture and starts the screens that show it. BuildAt builds with
 * the present picture, then adds a step at time 0 of the opening clip that asks BackdropOf again
 * with the period of that moment, so one screen serves both periods. The caller adds further steps
 * to the same opening clip.
 */
#include "scene/backdrops.h"

#include <fmt/core.h>

#include <map>

namespace velmora {
namespace {

struct Backdrop {
  std::string_view file;
  bool in_both_periods = false;
};

const std::map<Place, Backdrop> kBackdrops{
    {kHome, {"home", true}},
    {kOffice, {"office", true}},
    {kTrainingGround, {"training_ground", true}},
    {kNoodleShop, {"noodle_shop"}},
    {kSquare, {"square"}},
    {kMemorialStone, {"memorial_stone"}},
    {kDangoStall, {"dango_stall"}},
    {kVillageGate, {"village_gate", true}},
    {kClanHideout, {"clan_hideout", true}},
    {kMeadow, {"meadow"}},
    {kForest, {"forest", true}},
    {kRoad, {"road"}},
    {kDeadForest, {"dead_forest"}},
    {kHideoutHome, {"hideout_home"}},
    {kTrainingHall, {"training_hall"}},
    {kStatueHall, {"statue_hall"}},
    {kMistVillage, {"mist_village"}},
    {kSnowPlain, {"snow_plain"}},
    {kGorge, {"gorge"}},
    {kTower, {"tower"}},
    {kHideoutEntrance, {"hideout_entrance"}},
    {kDunhollowGate, {"dunhollow_gate"}},
    {kFarewellEvent, {"fen_shore"}},
    {kUnmaskingEvent, {"reed_hall"}},
    {kAwakeningEvent, {"fen_causeway"}},
};

}  // namespace

std::string BackdropOf(Place place, std::string_view period) {
  // A place without a row in the table makes at() throw std::out_of_range.
  const auto& [file, in_both_periods] = kBackdrops.at(place);
  if (!in_both_periods) return fmt::format("places/{}", file);
  // In "past", kHome gives places/home.past; any other period, even an empty one, gives
  // places/home.present.
  return fmt::format("places/{}.{}", file, period == "past" ? "past" : "present");
}

ScreenBuilder BuildAt(const SceneContext& context, Place place, Screen screen) {
  ScreenBuilder builder(context, std::move(screen), BackdropOf(place, "present"));
  builder.opening.At(0, [place, &backdrop = builder.backdrop, &state = context.game.state()] {
    backdrop.picture.file = BackdropOf(place, state.period);
  });
  return builder;
}

}  // namespace velmora
