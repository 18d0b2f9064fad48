// The character selection, the shop, the get-coins screen and the piggy bank.

#include "app/scripts.h"
#include "scene/screens.h"
#include "story/speakers.h"

namespace velmora {
namespace {

// Shared by the offers of the get-coins screen and the piggy bank, so they change size together.
constexpr Vec2 kOfferButtonSize{380, 104};
constexpr float kRefusalSeconds = 1.2F;

// The entry tells the balance labels apart: the shop, the get-coins screen and the piggy bank use
// 0, 1 and 2 of the same list.
void AddBalance(Node& screen, std::size_t entry) {
  Node& plate = AddPlate(screen, {1100, 56}, {320, 72}, style::kPaper);
  AddPicture(plate, "icons/coin", {-120, 0}, {52, 52});
  AddLabel(plate, EntryName("text_money", entry), {28, 0}, {230, 44}, style::kHeading);
}

/// Labels that the rules' lists have a place for, but never write.
void AddUnusedCaptions(const ScreenBuilder& screen, std::initializer_list<std::size_t> entries) {
  for (const std::size_t entry : entries) {
    // The label has no size and is hidden, but it still exists under its name.
    AddLabel(screen.root, screen.Caption(entry), {}, {}, {}).shown = false;
  }
}

/// Says who is on show, and with a row of dots which of the eight that is.
void AddNamePlate(const SceneContext& context, ScreenBuilder& screen) {
  // In the order of `kRoster`.
  static constexpr std::array kActors{kTavor,  kBelvin, kMirela, kDorvan,
                                      kFeldor, kNilo,   kVoskar, kThulbor};
  // Spreads the dots evenly about the middle of the plate: with eight, dot 0 lies at 28 * (0 -
  // 3.5) = -98 and dot 7 at 98. The casts come before the subtraction, since unsigned numbers
  // would wrap round below zero.
  const auto centre_of = [](std::size_t dot) {
    return Vec2{28 * (static_cast<float>(dot) - static_cast<float>(kActors.size() - 1) / 2), 22};
  };

  Node& plate = AddPlate(screen.root, {kScreenCentre.x, 50}, {400, 84}, style::kPlum);
  Label& name = AddLabel(plate, "text_action0[0]", {0, -13}, {370, 40}, style::kButtonText);
  for (std::size_t dot = 0; dot < kActors.size(); ++dot) {
    AddShape(plate, centre_of(dot), {12, 12}, {.fill = style::kInk, .radius = 6});
  }
  Node& lit = AddShape(plate, {}, {20, 20}, {style::kGold, style::kInk, 3, 10});
  // Choice and language are read each time the clip runs, so it has to play again after either
  // changes. A language that is not recognised falls back to English. A choice outside 0 to 7
  // makes at() throw, a negative one too, as the cast turns it into a huge index.
  screen.opening.At(0, [&name, &lit, centre_of, &state = context.game.state()] {
    const auto shown = static_cast<std::size_t>(state.opt);
    name.text = kActors.at(shown).name.In(FindLanguage(state.lang).value_or(Language::kEng));
    lit.position = centre_of(shown);
  });
}

void BuildSelection(const SceneContext& context) {
  ScreenBuilder screen(context, ActionScreen(0), "screens/selection");
  Image& portrait = AddFigure(screen.root, screen.Figure(0), {640, 720}, Facing::kRight, 0.96F);
  StepIn(screen.opening, portrait);
  AddNamePlate(context, screen);
  screen.AddArrows(390, 380);

  Button& choose = AddIconButton(screen.root, context.Calls("Action0_character"), "check",
                                 {640, 655}, {240, 92}, style::kEmber);
  // Whether the figure is for sale is told by its picture's name alone: one that ends in "[0]"
  // gets the coin, any other the check mark. The portrait must therefore have its picture before
  // this step runs.
  screen.opening.At(0, [&choose, &portrait] {
    const bool is_for_sale = portrait.picture.name.ends_with("[0]");
    choose.image->picture.file = is_for_sale ? "icons/coin" : "icons/check";
  });
  screen.clips.Add(std::move(screen.opening));
}

void BuildShop(const SceneContext& context) {
  ScreenBuilder screen(context, ShopScreen(0), "screens/shop");
  StepIn(screen.opening, AddFigure(screen.root, screen.Figure(0), {340, 720}, Facing::kRight));
  AddBalance(screen.root, 0);
  Button& buy = screen.AddCaptionButton("Shop0_buy", 0, {920, 380}, {440, 104}, style::kEmber);
  Button& back = screen.AddCaptionButton("Action0", 1, {920, 500}, style::kBackButtonSize);
  Node& notice = AddPanel(screen.root, {920, 250}, {520, 96});
  AddLabel(notice, screen.Caption(3), {}, {470, 60}, style::kHeading);
  AddUnusedCaptions(screen, {2});

  // Holds the addresses of the notice and the two buttons. Both clips below carry copies of it,
  // which act on the same nodes.
  const script::Shop0 lock{&notice, {&buy, &back}};
  screen.opening.At(0, [lock] { lock.Button_true(); });
  screen.FadeIn(screen.opening);

  // The first step copies the opening clip as it is now, so this must come after FadeIn and before
  // the clip is moved away below; anything added to the opening later would be missing from the
  // copy. Applying it at its full length puts the veil at opacity 0. The notice then shakes for
  // 0.3 seconds and stays still until 1.2, when Button_true is called.
  Clip refusal("Shop0_1");
  // A quick tap may cut the opening clip short.
  refusal.At(0, [opening = screen.opening] { opening.Apply(opening.length()); })
      .At(0, [lock] { lock.Button_false(); })
      .Animate(notice, &Pose::x, {{0, 0}, {0.06F, -16}, {0.14F, 14}, {0.22F, -8}, {0.3F, 0}})
      .At(kRefusalSeconds, [lock] { lock.Button_true(); });
  screen.clips.Add(std::move(screen.opening));
  screen.clips.Add(std::move(refusal));
}

void BuildGetCoins(const SceneContext& context) {
  ScreenBuilder screen(context, ShopScreen(1), "screens/coins");
  AddBalance(screen.root, 1);

  AddPicture(AddPanel(screen.root, {400, 350}, {440, 420}), "props/purse", {0, -65}, {299, 230});
  // Only the button with this offer gets a list name; the one that leads to the piggy bank keeps
  // the name it was made with.
  screen.AddCaptionButton("ShowAdMoney", 1, {400, 475}, kOfferButtonSize, style::kEmber).name =
      "button_shop1[0]";
  AddPicture(AddPanel(screen.root, {880, 350}, {440, 420}), "props/piggy.f0", {0, -68}, {266, 238});
  screen.AddCaptionButton("Shop2", 5, {880, 475}, kOfferButtonSize, style::kEmber);

  screen.AddCaptionButton("Home_handler", 0, {640, 650}, style::kBackButtonSize);
  // With these three, each of the captions 0 to 5 has a label; 0, 1 and 5 are on the buttons.
  AddUnusedCaptions(screen, {2, 3, 4});
  screen.FadeIn(screen.opening);
  screen.clips.Add(std::move(screen.opening));
}

void BuildPiggyBank(const SceneContext& context) {
  ScreenBuilder screen(context, ShopScreen(2), "screens/bank");
  AddBalance(screen.root, 2);
  AddLabel(AddPanel(screen.root, {420, 130}, {580, 92}), screen.Caption(1), {}, {530, 56},
           style::kHeading);

  Button& bank =
      AddPictureButton(screen.root, context.Calls("Shop2_click"), {420, 400}, {380, 340});
  // The button and the image inside it carry the same name, so a change has to be made to both.
  bank.name = bank.image->name = "button_shop2[0]";

  TextStyle amount = style::kHeading;
  // Works on a copy, so the shared heading style keeps its size of 34 elsewhere.
  amount.size = 56;
  AddLabel(AddPanel(screen.root, {960, 270}, {380, 140}), screen.Caption(0), {}, {330, 90}, amount);
  screen.AddCaptionButton("ShowAdBank", 2, {960, 430}, kOfferButtonSize, style::kEmber).name =
      "button_shop2[1]";
  screen.AddCaptionButton("Shop1", 3, {960, 650}, style::kBackButtonSize);
  screen.FadeIn(screen.opening);
  screen.clips.Add(std::move(screen.opening));
}

}  // namespace

void BuildShopScreens(const SceneContext& context) {
  BuildSelection(context);
  BuildShop(context);
  BuildGetCoins(context);
  BuildPiggyBank(context);
}

}  // namespace velmora
