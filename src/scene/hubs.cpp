// A hub: the player on the left, company on the right, and a column of buttons between them.

#include "scene/backdrops.h"
#include "scene/screens.h"

namespace velmora {
namespace {

/// Stands for the place's own quest routine.
constexpr std::string_view kMission = "mission";

struct HubLayout {
  Place place;
  std::vector<std::string_view> buttons;  ///< From the top.
};

// The order within a row matters: a button's position picks its caption, and the first or last one
// gets the main colour. Moving an entry therefore means moving its caption too.
const std::vector<HubLayout> kHubLayouts{
    {kHome, {"Action0", "Shop1", "Map_handler"}},
    {kOffice, {kMission, "Action1", "Map_handler"}},
    {kTrainingGround, {kMission, "Action3", "Map_handler"}},
    {kNoodleShop, {kMission, "Map_handler"}},
    {kSquare, {kMission, "Map_handler"}},
    {kMemorialStone, {"Past", "Map_handler"}},
    {kDangoStall, {kMission, "Map_handler"}},
    {kVillageGate, {kMission, "MapGate_handler"}},

    {kClanHideout, {kMission, "MapGate_handler"}},
    {kMeadow, {kMission, "MapGate_handler"}},
    {kForest, {kMission, "MapGate_handler"}},
    {kRoad, {kMission, "MapGate_handler"}},
    {kDeadForest, {kMission, "MapGate_handler"}},

    {kHideoutHome, {"Action0", "Shop1", "Map_handler"}},
    {kTrainingHall, {kMission, "Action3", "Map_handler"}},
    {kStatueHall, {kMission, "Past", "Map_handler"}},
    {kMistVillage, {kMission, "MapGate_handler"}},
    {kSnowPlain, {kMission, "Dunho_handler"}},
    {kGorge, {kMission, "MapGate_handler"}},
    {kTower, {kMission, "Action1", "Dunho_handler"}},
    {kHideoutEntrance, {kMission, "MapGate_handler"}},
    {kDunhollowGate, {kMission, "MapGate_handler"}},
};

constexpr float kButtonSpacing = 120;

void BuildHub(const SceneContext& context, const HubLayout& layout) {
  const auto& [place, routines] = layout;
  ScreenBuilder hub = BuildAt(context, place, HubScreen(place));
  const bool is_a_home = place == kHome || place == kHideoutHome;

  StepIn(hub.opening, AddFigure(hub.root, hub.Figure(0), {225, 720}, Facing::kRight));
  // At the two homes the player stands alone, so no second figure is asked for.
  if (!is_a_home) {
    StepIn(hub.opening, AddFigure(hub.root, hub.Figure(1), {1055, 720}, Facing::kLeft));
  }

  // The distance from the first button's centre to the last one's. The column is placed so that
  // the last button always sits at 650: three buttons give 240, a centre of 530 and buttons at
  // 410, 530 and 650; two give 530 and 650. A row needs at least one button, since the unsigned
  // size would wrap below zero.
  const float height = kButtonSpacing * static_cast<float>(routines.size() - 1);
  Node& column = hub.root.Add({kScreenCentre.x, 650 - height / 2});
  for (std::size_t i = 0; i < routines.size(); ++i) {
    // The marker is swapped here for the routine of the place's own dialogue screen, which lets
    // the rows share one constant.
    const std::string routine(routines[i] == kMission ? DialogueScreen(place).routine
                                                      : routines[i]);
    // At home the story goes on outside; everywhere else, with the first button.
    const bool is_main = i == (is_a_home ? routines.size() - 1 : 0);
    Button& button = AddTextButton(column, context.Calls(routine), hub.Caption(i),
                                   {0, kButtonSpacing * static_cast<float>(i) - height / 2},
                                   style::kButtonSize, is_main ? style::kEmber : style::kPlum);
    // Only this hall's buttons get entry names, numbered from the top, so "Past" is entry 1.
    // Reordering that row would give the names to other buttons.
    if (place == kStatueHall) button.name = EntryName("object_morvane2", i);
  }

  hub.FadeIn(hub.opening);
  // The opening clip is moved away here, so everything that adds to it has to come before.
  hub.clips.Add(std::move(hub.opening));
}

}  // namespace

void BuildHubs(const SceneContext& context) {
  for (const HubLayout& layout : kHubLayouts) BuildHub(context, layout);
}

}  // namespace velmora
