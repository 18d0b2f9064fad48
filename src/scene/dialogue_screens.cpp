// A dialogue screen: portraits behind a panel that advances, and the clips that move them.

#include <algorithm>

#include "app/scripts.h"
#include "scene/backdrops.h"
#include "scene/screens.h"

namespace velmora {
namespace {

// Where a portrait stands across the screen, and which way it looks. Its index in the layout's
// list is the slot number that the extra clips use.
struct Spot {
  float x;
  Facing facing;
};
using Spots = std::vector<Spot>;

const Spots kAlone{{250, Facing::kRight}};
const Spots kPair{{250, Facing::kRight}, {1030, Facing::kLeft}};
const Spots kTwoAgainstOne{{200, Facing::kRight}, {520, Facing::kRight}, {1060, Facing::kLeft}};
const Spots kOneAgainstTwo{{220, Facing::kRight}, {750, Facing::kLeft}, {1070, Facing::kLeft}};
// The one stands a little apart, so that the third's raised hand stays clear of what he holds.
const Spots kThreeAgainstOne{
    {175, Facing::kRight}, {455, Facing::kRight}, {735, Facing::kRight}, {1105, Facing::kLeft}};

enum class Move {
  kEnter,
  kLeave,
  kMakeWayForDeveloper,  ///< Everyone fades, and the makers' scroll takes the stage.
};

// A clip besides the opening one. The slots are indexes from 0 into the layout's spots; a number
// past the last spot matches no portrait and is silently ignored. kMakeWayForDeveloper moves all
// portraits and does not read them.
struct ExtraClip {
  std::string_view name;
  Move move;
  std::vector<std::size_t> slots{};
};

struct DialogueLayout {
  Place place;
  Spots spots;
  std::vector<ExtraClip> clips{};
};

// One row for each dialogue screen. Reordering the spots of a row changes whom its clips move: in
// kTrainingGround, slot 3 is the figure at x 1105 that faces left, and slot 1 the one at 455.
const std::vector<DialogueLayout> kDialogueLayouts{
    {kHome, kPair},
    {kOffice, kOneAgainstTwo, {{"Velmora1_quest_show", Move::kEnter, {1}}}},
    {kTrainingGround,
     kThreeAgainstOne,
     {{"Velmora2_quest_show", Move::kEnter, {3}},
      {"Velmora2_quest_show2", Move::kEnter, {1}},
      {"Velmora2_quest_tutorial", Move::kMakeWayForDeveloper}}},
    {kNoodleShop, kPair},
    {kSquare,
     kTwoAgainstOne,
     {{"Velmora4_quest_hide", Move::kLeave, {2}}, {"Velmora4_quest_show", Move::kEnter, {1, 2}}}},
    {kMemorialStone, kPair},
    {kDangoStall, kPair},
    {kVillageGate,
     kThreeAgainstOne,
     {{"Velmora7_quest_hide", Move::kLeave, {3}}, {"Velmora7_quest_show", Move::kEnter, {3}}}},

    {kClanHideout, kPair, {{"Corrath_quest_developer", Move::kMakeWayForDeveloper}}},
    {kMeadow, kPair},
    {kForest, kPair},
    {kRoad,
     kThreeAgainstOne,
     {{"Gate3_quest_hide", Move::kLeave, {3}},
      {"Gate3_quest_show", Move::kEnter, {3}},
      {"Gate3_quest_develop", Move::kMakeWayForDeveloper}}},
    {kDeadForest, kAlone},

    {kHideoutHome, kPair},
    {kTrainingHall,
     kPair,
     {{"Morvane1_quest_hide", Move::kLeave, {1}}, {"Morvane1_quest_show", Move::kEnter, {1}}}},
    {kStatueHall, kPair, {{"Morvane2_quest_develop", Move::kMakeWayForDeveloper}}},
    {kMistVillage, kPair},
    {kSnowPlain, kOneAgainstTwo},
    {kGorge, kPair},
    {kTower,
     kPair,
     {{"Morvane6_quest_hide", Move::kLeave, {0}},
      {"Morvane6_quest_show", Move::kEnter, {0}},
      {"Morvane6_quest_develop", Move::kMakeWayForDeveloper}}},
    {kHideoutEntrance, kPair, {{"Morvane7_quest_hide", Move::kLeave, {1}}}},
    {kDunhollowGate, kPair},

    {kFarewellEvent, {}},
    {kUnmaskingEvent,
     kTwoAgainstOne,
     {{"Event1_show", Move::kEnter, {0}}, {"Event1_hide", Move::kLeave, {1}}}},
    {kAwakeningEvent,
     kTwoAgainstOne,
     {{"Event2_hide", Move::kLeave, {2}}, {"Event2_show", Move::kEnter, {1, 2}}}},
};

struct Box {
  std::string_view file;
  Vec2 centre;
};

/// In the order of `kBoxPlaces`, each on a ledge of its backdrop.
constexpr std::array<Box, 3> kBoxes{{{"props/box_clan_hideout", {990, 316}},
                                     {"props/box_office", {1026, 266}},
                                     {"props/box_forest", {940, 418}}}};

constexpr float kFigureFoot = 674;
constexpr float kMoveSeconds = 0.5F;
constexpr float kMoveDistance = 160;

/// The parts of a screen that its clips change.
struct Moving {
  // Indexed by slot, whatever order the portraits were added to the screen in.
  Images portraits;
  Node* developer;
  Node* arrow;
  script::AdvanceLock lock;
};

/// The farewell has no portrait slots: its two figures belong to the picture.
void AddFarewellFigures(Node& screen) {
  // These two are not among the portraits in Moving, so neither the opening clip nor an extra one
  // moves or fades them.
  AddFigure(screen, {}, {250, kFigureFoot}, Facing::kRight).picture.file = "cast/voskar.listening";
  AddFigure(screen, {}, {1030, kFigureFoot}, Facing::kLeft).picture.file = "cast/barrik.dying";
}

/// Runs behind the panel from side to side, and hides where the half figures are cut off.
void AddStageEdge(Node& screen) {
  // Reaches from 8 units above the figures' feet to the bottom of the screen, so the cut is
  // covered with a little to spare.
  constexpr float kHeight = kScreenSize.y - kFigureFoot + 8;
  Node& edge = AddShape(screen, {kScreenCentre.x, kScreenSize.y - kHeight / 2},
                        {kScreenSize.x, kHeight}, {.fill = Rgb(0x4a2c45)});
  // Positions count from the parent's centre, so minus half the height puts the ink line on the
  // top edge.
  AddShape(edge, {0, -kHeight / 2}, {kScreenSize.x, style::kOutline}, {.fill = style::kInk});
}

// The veil and the picture hang under one node, so that a clip needs to fade just that node. It
// starts invisible; a kMakeWayForDeveloper clip or the dead forest's opening brings it up.
Node& AddDeveloperCard(Node& screen) {
  Node& card = screen.Add();
  AddVeil(card, style::kInk).pose.opacity = 0.6F;
  AddPicture(card, "props/developer", {kScreenCentre.x, 282}, {560, 460});
  card.pose.opacity = 0;
  return card;
}

// Adds nothing for a place outside kBoxPlaces. Otherwise the place's index there picks both the
// entry of kBoxes and the number in the button's name, so the two lists must keep the same order:
// index 1 takes props/box_office.
void AddBox(const SceneContext& context, Node& screen, Place place) {
  const auto* const found = std::ranges::find(kBoxPlaces, place);
  if (found == kBoxPlaces.end()) return;
  const auto number = static_cast<std::size_t>(found - kBoxPlaces.begin());
  Button& box =
      AddPictureButton(screen, context.Calls("Find_box"), kBoxes[number].centre, {80, 80});
  box.name = EntryName("object_box", number);
  box.image->picture.file = kBoxes[number].file;
  box.shown = false;
}

Button& AddAdvancePanel(const SceneContext& context, Node& screen, Place place) {
  // A line never shrinks: one that does not fit is to be rewritten.
  constexpr TextStyle kLineText{
      .size = 30, .smallest_size = 30, .align = TextAlign::kTopLeft, .color = style::kInk};
  constexpr TextStyle kNameText{
      .size = 27, .smallest_size = 27, .weight = FontWeight::kBold, .color = style::kPaper};

  // The whole panel is the button, and a tap calls the routine named by this place's
  // DialogueScreen.
  Button& panel =
      AddButton(screen, context.Calls(DialogueScreen(place).routine), {640, 620}, {1200, 160});
  panel.feedback = Button::Feedback::kShade;
  AddPanel(panel, {}, panel.size);
  AddLabel(panel, LineLabelName(place), {-18, 12}, {1076, 112}, kLineText);
  // The panel is 160 high around y 620, so its top edge is at 540. An offset of -82 puts the
  // plate's centre at 538, astride that edge.
  Node& plate = AddPlate(panel, {-396, -82}, {336, 54}, style::kPlum);
  AddLabel(plate, SpeakerLabelName(place), {}, {316, 44}, kNameText);
  return panel;
}

// Undoes what an extra clip may have left behind: a portrait faded out by kLeave, a hidden arrow,
// or a panel still locked because the clip was cut short before its unlocking step.
void RestoreStage(Clip& opening, const Moving& moving) {
  for (Image* portrait : moving.portraits) {
    StepIn(opening, *portrait);
    opening.Hold(*portrait, &Pose::opacity, 1);
  }
  opening.Hold(*moving.arrow, &Pose::opacity, 1).At(0, [lock = moving.lock] {
    lock.Button_true();
  });
}

// Turns one table entry into a clip in which each portrait either fades for the scroll, stays put,
// or moves in or out. With Gate3_quest_hide, whose slots are {3}, portraits 0 to 2 are held at x
// 0, while portrait 3 goes from 0 to -160 and from opacity 1 to 0 in half a second.
Clip MakeClip(const ExtraClip& extra, const Moving& moving) {
  Clip clip{std::string(extra.name)};
  const auto change = [&clip](Node& node, Channel channel, float from, float to, Ease ease) {
    clip.Animate(node, channel, {{0, from}, {kMoveSeconds, to, ease}});
  };

  for (std::size_t slot = 0; slot < moving.portraits.size(); ++slot) {
    Image& portrait = *moving.portraits[slot];
    // Tested before the slots, because these entries leave the list empty and would otherwise
    // count as portraits that stay put.
    if (extra.move == Move::kMakeWayForDeveloper) {
      change(portrait, &Pose::opacity, 1, 0, Ease::kInOut);
    } else if (std::ranges::find(extra.slots, slot) == extra.slots.end()) {
      // A quick tap may have cut the opening clip short.
      clip.Hold(portrait, &Pose::x, 0);
    } else if (extra.move == Move::kEnter) {
      // The pose's x is an offset from the portrait's own spot, so 0 is its resting place whatever
      // the layout.
      change(portrait, &Pose::x, -kMoveDistance, 0, Ease::kOut);
      change(portrait, &Pose::opacity, 0, 1, Ease::kOut);
    } else {
      change(portrait, &Pose::x, 0, -kMoveDistance, Ease::kIn);
      change(portrait, &Pose::opacity, 1, 0, Ease::kIn);
    }
  }
  if (extra.move == Move::kMakeWayForDeveloper) {
    change(*moving.developer, &Pose::opacity, 0, 1, Ease::kInOut);
  }

  // The arrow and the lock go together: the arrow is back at the moment the panel takes taps
  // again, so the two times must stay equal.
  change(*moving.arrow, &Pose::opacity, 0, 1, Ease::kJump);
  // The lock is captured by value because `moving` is a local of BuildDialogueScreen, which has
  // returned by the time the clip runs.
  clip.At(0, [lock = moving.lock] { lock.Button_false(); });
  clip.At(kMoveSeconds, [lock = moving.lock] { lock.Button_true(); });
  return clip;
}

// Nodes added later are drawn over earlier ones, so the order matters: the box lies behind the
// figures, the stage edge covers their cut, and the developer's card covers both but stays behind
// the panel.
void BuildDialogueScreen(const SceneContext& context, const DialogueLayout& layout) {
  const Place place = layout.place;
  ScreenBuilder screen = BuildAt(context, place, DialogueScreen(place));
  AddBox(context, screen.root, place);
  if (place == kFarewellEvent) AddFarewellFigures(screen.root);

  // From the right, so that nobody's shoulder covers the face of the one behind them.
  Images portraits(layout.spots.size());
  // Counts down to slot 0 without the unsigned index wrapping below it, and does not run at all
  // for the farewell, which has no spots.
  for (std::size_t slot = portraits.size(); slot-- > 0;) {
    const auto [x, facing] = layout.spots[slot];
    portraits[slot] = &AddFigure(screen.root, screen.Figure(slot), {x, kFigureFoot}, facing);
  }
  AddStageEdge(screen.root);
  Node& developer = AddDeveloperCard(screen.root);
  Button& panel = AddAdvancePanel(context, screen.root, place);
  Image& arrow = AddPicture(panel, "icons/advance", {552, 40}, {40, 32});

  Button& way_out = AddIconButton(screen.root, context.Calls("Map_handler"), "map", {1208, 68});
  way_out.name = WayOutName(place);
  // Starts hidden, and none of the clips made here shows it.
  way_out.shown = false;

  const Moving moving{portraits, &developer, &arrow, {&panel}};
  RestoreStage(screen.opening, moving);
  // In the dead forest nobody speaks but the developer.
  screen.opening.Hold(developer, &Pose::opacity, place == kDeadForest ? 1 : 0);
  // The opening clip is moved away here, so steps for it must be added before this line. It
  // already holds the backdrop step from BuildAt.
  screen.clips.Add(std::move(screen.opening));
  for (const ExtraClip& extra : layout.clips) screen.clips.Add(MakeClip(extra, moving));
}

}  // namespace

void BuildDialogueScreens(const SceneContext& context) {
  for (const DialogueLayout& layout : kDialogueLayouts) BuildDialogueScreen(context, layout);
}

}  // namespace velmora
