/*
 * Drives a session the way a person would, by finding buttons, labels and images in the stage's
 * current view and tapping at their positions. Nothing about the screen is cached: each question
 * walks the view again, so answers hold only until the next tap or wait. Given is the exception to
 * playing by taps, as it writes straight into the game's state.
 */
#include "support/player.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/sdl/fonts.h"
#include "support/state_text.h"

namespace velmora {

class GameTestAccess {
 public:
  // Sets the working state and copies its Save part into the record, so that both agree before a
  // test starts. The stored file is not touched.
  static void Assign(Game& game, std::string_view settings) {
    const std::string saved_player = game.sv_.player;
    velmora::Assign(game.state_, settings);
    game.sv_ = static_cast<const Save&>(game.state_);
    // The team is a player only in the working state. The record keeps the player it had before.
    if (game.sv_.player == "team7") game.sv_.player = saved_player;
  }
};

namespace {

/// Longer than any cool-down.
constexpr int kMostFramesToWait = 70 * 60;

// Returns a reference to the stage's own node, the first in view with both this type and this
// name. A node that has faded out is found as well.
template <typename T>
const T& InView(const Stage& stage, std::string_view name) {
  for (const PlacedNode& placed : stage.View()) {
    const auto* node = dynamic_cast<const T*>(placed.node);
    if (node != nullptr && node->name == name) return *node;
  }
  throw std::runtime_error(std::string(name) + " is not in view");
}

std::optional<Vec2> FindEnabled(const Stage& stage, std::string_view routine) {
  for (const auto& [node, placement] : stage.View()) {
    const auto* button = dynamic_cast<const Button*>(node);
    if (button != nullptr && button->routine == routine && button->enabled) return placement.centre;
  }
  return std::nullopt;
}

// Three fixed screens and ten for each of nine numbers, 93 in all.
std::vector<Screen> AllScreens() {
  std::vector<Screen> screens{
      {"Lang", kLanguageScreenPosition, {}}, {"Result", kVideoScreenPosition, {}}, FightScreen()};
  for (std::size_t number = 0; number < 9; ++number) {
    for (const Area area : {Area::kVelmora, Area::kGate, Area::kMorvane}) {
      screens.push_back(HubScreen({area, number}));
      screens.push_back(DialogueScreen({area, number}));
    }
    screens.insert(screens.end(), {DialogueScreen({Area::kEvent, number}), MapScreen(number),
                                   ActionScreen(number), ShopScreen(number)});
  }
  return screens;
}

}  // namespace

// The settings go through a GameState and JSON, so the launch reads a file like any other. The
// text must be stored before the session is made. With an empty save it stays unset and Exists
// says false.
Player::Player(std::string_view save, const SessionOptions& options) : options_(options) {
  if (!save.empty()) {
    GameState saved;
    Assign(saved, save);
    storage.text = ToJson(saved);
  }
  session_ = std::make_unique<Session>(storage, log, options_);
}

// Storage and log carry over to the new session, and the seed moves on by one.
void Player::Relaunch() {
  session_->app().Quit();
  ++options_.seed;
  session_ = std::make_unique<Session>(storage, log, options_);
}

void Player::Given(std::string_view settings) { GameTestAccess::Assign(game(), settings); }

void Player::Tap(std::string_view routine) {
  const std::optional<Vec2> point = FindEnabled(stage(), routine);
  if (!point)
    throw std::runtime_error("cannot tap " + std::string(routine) + " on " + ScreenName());
  session_->Tap(*point);
}

void Player::TapWhenEnabled(std::string_view routine) {
  // Each wait of 0.1 seconds counts as 6 frames at 60 a second, so this gives up after 700 waits
  // or 70 seconds. Tap then throws and names the button and the screen.
  for (int frame = 0; frame < kMostFramesToWait && !CanTap(routine); frame += 6) Wait(0.1);
  Tap(routine);
}

int Player::FinishDialogue() {
  constexpr int kMostTaps = 100;
  const std::string screen = ScreenName();
  // The tap that leaves the screen counts too, so the result equals the number of lines. A
  // dialogue that starts another on the same screen is counted on.
  for (int taps = 1; taps <= kMostTaps; ++taps) {
    TapWhenEnabled(screen);
    if (ScreenName() != screen) return taps;
  }
  throw std::runtime_error("the dialogue on " + screen + " does not end");
}

void Player::EnterSigns(bool correctly) {
  for (const std::string& sign : SignsToEnter(correctly)) TapWhenEnabled(sign);
}

std::vector<std::string> Player::SignsToEnter(bool correctly) const {
  std::vector<int> signs;
  for (std::size_t slot = 0; slot < 5; ++slot) {
    const std::string image = EntryName("image_combo", slot);
    // Slots out of view are skipped, so shorter combinations work too.
    if (!Sees(image)) continue;
    const std::string picture = PictureIn(image);
    // For a name ending in "[7]" this parses "7]", and std::stoi stops at the bracket.
    signs.push_back(std::stoi(picture.substr(picture.find('[') + 1)));
  }
  if (signs.empty()) throw std::runtime_error("no combination is in view on " + ScreenName());
  // Spoils the second sign, so the combination needs at least two. The remainder keeps it within 0
  // to 11: 4 becomes 5, and 11 becomes 0.
  if (!correctly) signs[1] = (signs[1] + 1) % 12;
  std::vector<std::string> taps;
  for (const int sign : signs) taps.push_back("Hand" + std::to_string(sign));
  return taps;
}

void Player::Fight(bool win) {
  EnterSigns(win);
  if (ScreenName() == "Result") TapWhenEnabled("CloseVideo");
}

std::string Player::ScreenName() const {
  static const std::vector<Screen> kScreens = AllScreens();
  // The camera must stand exactly on a screen's position; anywhere else is "nowhere".
  const auto screen = std::ranges::find(kScreens, stage().camera.position, &Screen::position);
  return screen == kScreens.end() ? "nowhere" : screen->routine;
}

bool Player::CanTap(std::string_view routine) const {
  return FindEnabled(stage(), routine).has_value();
}

std::vector<std::string> Player::ButtonsInView() const {
  std::vector<std::string> routines;
  for (const PlacedNode& placed : stage().View()) {
    if (const auto* button = dynamic_cast<const Button*>(placed.node)) {
      routines.push_back(button->routine);
    }
  }
  return routines;
}

std::vector<std::string> Player::TappableInView() const {
  std::vector<std::string> routines = ButtonsInView();
  std::erase_if(routines, [this](const std::string& routine) { return !CanTap(routine); });
  // std::ranges::unique drops only neighbouring duplicates, so the names must be sorted first.
  std::ranges::sort(routines);
  routines.erase(std::ranges::unique(routines).begin(), routines.end());
  return routines;
}

bool Player::Sees(std::string_view name) const {
  return std::ranges::any_of(stage().View(), [name](const PlacedNode& placed) {
    return placed.node->name == name && placed.placement.opacity > 0;
  });
}

std::string Player::TextOf(std::string_view label) const {
  return InView<Label>(stage(), label).text;
}

std::string Player::PictureIn(std::string_view slot) const {
  return InView<Image>(stage(), slot).picture.name;
}

std::vector<std::string> Player::Overflowing() const {
  static sdl::Fonts fonts(Assets::OfThisProgram());
  std::vector<std::string> texts;
  for (const PlacedNode& placed : stage().View()) {
    const auto* label = dynamic_cast<const Label*>(placed.node);
    if (label != nullptr && !LayOutText(label->text, label->style, label->size, fonts).fits) {
      texts.push_back(label->text);
    }
  }
  return texts;
}

std::vector<std::string> Player::TakeClips() {
  // Leaves an empty list behind, so no clip is reported twice.
  return std::exchange(session_->outside().clips, {});
}

}  // namespace velmora
