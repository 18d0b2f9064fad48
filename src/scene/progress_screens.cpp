// The wanted book and the techniques screen.

#include "scene/screens.h"

namespace velmora {
namespace {

// Lays out two pages' worth of controls over one backdrop: the figure on the left, its caption,
// stars and reward on the right. The parts that the opening clip brings in are added to it as they
// are built, so the clip is handed over last.
void BuildWantedBook(const SceneContext& context) {
  ScreenBuilder screen(context, ActionScreen(1), "screens/wanted_book");
  Image& portrait = AddFigure(screen.root, screen.Figure(0), {395, 550}, Facing::kRight, 0.72F);
  screen.opening.Animate(portrait, &Pose::brightness, {{0, 0.3F}, {style::kOpeningSeconds, 1}});
  AddLabel(screen.root, screen.Caption(0), {895, 190}, {360, 126}, style::kHeading);

  Node& stars = screen.root.Add({895, 350});
  stars.name = "object_action1[0]";
  PopIn(screen.opening, stars);
  Image& row = AddSlot(stars, "image_action1[0]", {}, {});
  // The picture is looked at when the clip runs, not while the screen is built, so the width
  // follows whatever the slot holds then: a name starting with sprite_stars3 gives 300 by 90, any
  // other 390 by 90. The step keeps a reference to the row, which must stay in the tree as long as
  // the clip can play.
  screen.opening.At(0, [&row] {
    // The two rows have stars of one size, and so differ in length.
    row.size = {row.picture.name.starts_with("sprite_stars3") ? 300.F : 390.F, 90};
  });

  Button& reward =
      screen.AddCaptionButton("Action1_reward", 1, {895, 490}, style::kButtonSize, style::kEmber);
  reward.name = "object_action1[1]";
  Node& claimed = screen.root.Add({895, 420});
  claimed.name = "object_action1[2]";
  // Both start hidden. They are entries 1 and 2 of the list whose entry 0 is the stars, so the
  // three names have to keep their numbers.
  reward.shown = claimed.shown = false;
  PopIn(screen.opening, AddPicture(claimed, "props/claimed", {}, {220, 220}));

  screen.AddArrows(568, 320);
  AddIconButton(screen.root, context.Calls("Bingo_handler"), "map", {640, 665}, {200, 80});
  screen.clips.Add(std::move(screen.opening));
}

void AddTechniqueCard(Node& screen, std::size_t slot) {
  constexpr std::size_t kSlots = 4;
  constexpr TextStyle kName{.size = 28, .weight = FontWeight::kBold, .color = style::kInk};

  // Cards are 276 wide at steps of 300, which leaves gaps of 24; slot 0 is centred at 190 and slot
  // 3 at 1090.
  Node& card = AddPanel(screen, {190 + 300 * static_cast<float>(slot), 225}, {276, 370});
  AddPicture(card, "props/technique_" + std::to_string(slot), {0, -88}, {140, 140});
  AddLabel(card, EntryName("text_action3_1", slot), {0, 44}, {240, 106}, kName);
  // One caption list serves both labels: entries 0 to 3 go under the pictures and 4 to 7 beside
  // the pips, so slot 2 takes entries 2 and 6.
  AddLabel(card, EntryName("text_action3_1", kSlots + slot), {-28, 132}, {80, 44}, style::kHeading);
  AddPicture(card, "icons/pip", {42, 128}, {52, 52});

  // A radius of half the side makes a disc, just large enough to cover the 140 wide picture at the
  // same spot. The lock icon is its child and so is shown or hidden with it.
  Node& lock = AddShape(card, {0, -88}, {144, 144}, {.fill = Rgb(0x2b2135, 190), .radius = 72});
  lock.name = EntryName("object_action3_1", slot);
  AddPicture(lock, "icons/lock", {}, {88, 88});
}

void BuildTechniques(const SceneContext& context) {
  constexpr std::size_t kPips = 13;
  constexpr Vec2 kPipSize{50, 50};

  ScreenBuilder screen(context, ActionScreen(3), "screens/techniques");
  // This count must equal kSlots in AddTechniqueCard: a fifth card would take entry 4, which is
  // already the second label of slot 0.
  for (std::size_t slot = 0; slot < 4; ++slot) AddTechniqueCard(screen.root, slot);
  for (std::size_t i = 0; i < kPips; ++i) {
    // Thirteen centres from 352 to 928 lie evenly about 640, the middle of the screen.
    const Vec2 centre{352 + 48 * static_cast<float>(i), 483};
    AddPicture(screen.root, "icons/pip_socket", centre, kPipSize);
    // The named node is only a holder for the filled pip. Hiding it leaves the socket in view, and
    // the pop-in works on the picture inside, not on the holder.
    Node& pip = screen.root.Add(centre);
    pip.name = EntryName("object_action3", i);
    PopIn(screen.opening, AddPicture(pip, "icons/pip", {}, kPipSize));
  }
  screen.AddCaptionButton("Map_handler", 1, {420, 630}, style::kBackButtonSize);
  screen.AddCaptionButton("ShowAdJutsu", 0, {800, 630}, {420, 104}, style::kEmber).name =
      "button_action3[0]";
  screen.FadeIn(screen.opening);
  screen.clips.Add(std::move(screen.opening));
}

}  // namespace

void BuildProgressScreens(const SceneContext& context) {
  BuildWantedBook(context);
  BuildTechniques(context);
}

}  // namespace velmora
