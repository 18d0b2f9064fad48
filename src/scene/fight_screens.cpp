// The fight's scroll and sign buttons, and the screen that shows its result.

#include <fmt/core.h>

#include "fight/fight_table.h"
#include "fight/scripts.h"
#include "scene/screens.h"
#include "scene/videos/videos.h"

namespace velmora {
namespace {

constexpr std::size_t kSlots = 5;
constexpr float kSlotSpacing = 160;
constexpr Vec2 kScrollCentre{640, 150};
constexpr Vec2 kSignSize{140, 140};
constexpr float kHideSeconds = 0.1F;
constexpr float kStripFrameSeconds = 1.F / 50;

/// A fast last sign must not close the video that it has just started.
constexpr float kVideoDeafSeconds = 0.5F;

struct FightSize {
  int signs;
  float scroll_width;
  std::array<float, 3> seconds_readable;  ///< In the order of `kLevelKeys`.

  /// Three signs use the middle slots.
  std::size_t first_slot() const { return (kSlots - static_cast<std::size_t>(signs)) / 2; }
  bool Uses(std::size_t slot) const { return slot >= first_slot() && slot < kSlots - first_slot(); }
};

constexpr std::array<FightSize, 2> kFightSizes{
    {{3, 620, {4, 2.5F, 1.5F}}, {5, 940, {6.5F, 4, 2.5F}}}};

/// The parts of the screen that its clips change.
struct Scroll {
  Image* paper;
  Images signs;
  Objects blanks;  ///< Under the signs: one for each tap to make...
  Objects seals;   ///< ...and on each blank, the mark of the tap made.
  TimeBar time_left;
  script::PrintStrip strip;
};

Scroll AddScroll(const SceneContext& context, Node& screen) {
  Scroll scroll{};
  scroll.paper = &AddSlot(screen, "image_scroll[0]", kScrollCentre, {});
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    const Vec2 centre = kScrollCentre + Vec2{kSlotSpacing * (static_cast<float>(slot) - 2), 0};
    Node& blank = AddShape(screen, centre, {120, 120}, {Rgb(0xf1e4c3), style::kPaperShade, 4, 22});
    scroll.blanks.push_back(&blank);
    scroll.seals.push_back(&AddShape(blank, {}, {52, 52}, {style::kPlum, style::kInk, 4, 26}));
    scroll.signs.push_back(&AddSlot(screen, EntryName("image_combo", slot), centre, kSignSize));
  }
  scroll.time_left = AddTimeBar(screen, {640, 296}, 440);
  scroll.strip = {&AddSlot(screen, "image_print", kScrollCentre, {200, 200}),
                  BindPictures(context.stage, "printer", 18)};
  return scroll;
}

script::Hand AddSignButtons(const SceneContext& context, Node& screen) {
  constexpr int kColumns = kSignCount / 2;
  script::Hand hands;
  for (int sign = 0; sign < kSignCount; ++sign) {
    const int row = sign / kColumns;
    const Vec2 centre{210 + 172 * static_cast<float>(sign % kColumns),
                      430 + 176 * static_cast<float>(row)};
    const Action tap{fmt::format("Hand{}", sign),
                     [&game = context.game, sign] { game.Hand(sign); }};
    Button& button = AddPictureButton(screen, tap, centre, {152, 152});
    button.image->picture =
        context.stage.picture(EntryName("sprite_combo", static_cast<std::size_t>(sign)));
    hands.hand.push_back(&button);
  }
  return hands;
}

/// Shows the combination with the buttons locked, then hides it and unlocks them.
Clip ShowClip(const Scroll& scroll, const script::Hand& hands, const FightSize& size,
              std::size_t level) {
  const float readable = size.seconds_readable.at(level);
  const std::vector<Key> until_hidden{{readable, 1}, {readable + kHideSeconds, 0}};

  Clip clip(fmt::format("Print{}{}", size.signs, kLevelKeys.at(level)));
  clip.At(0, [scroll, hands, size] {
    hands.Hand_false();
    scroll.paper->size = {size.scroll_width, 220};
    for (Node* seal : scroll.seals) seal->shown = false;
  });
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    clip.Hold(*scroll.blanks[slot], &Pose::opacity, size.Uses(slot) ? 1 : 0);
    if (size.Uses(slot)) {
      clip.Animate(*scroll.signs[slot], &Pose::opacity, until_hidden);
    } else {
      clip.Hold(*scroll.signs[slot], &Pose::opacity, 0);
    }
  }
  scroll.time_left.RunDown(clip, readable);
  clip.Animate(*scroll.time_left.frame, &Pose::opacity, until_hidden)
      .Hold(*scroll.strip.image_print, &Pose::opacity, 0)
      .At(readable + kHideSeconds, [hands] { hands.Hand_true(); });
  return clip;
}

/// Answers a tap with a flourish on its blank, the same for a right sign and a wrong one.
Clip TapClip(const Scroll& scroll, const GameState& state) {
  Clip clip("Print");
  clip.At(0, [scroll, &state] {
    const auto& size = kFightSizes[state.combo == 5 ? 1 : 0];
    const std::size_t slot = size.first_slot() + static_cast<std::size_t>(state.click) - 1;
    scroll.seals.at(slot)->shown = true;
    scroll.strip.image_print->position = scroll.blanks.at(slot)->position;
  });

  float time = 0;
  for (std::size_t frame = 0; frame <= script::PrintStrip::kLastFrameShown; ++frame) {
    clip.At(time, [strip = scroll.strip, frame] { strip.Print(frame); });
    time += kStripFrameSeconds;
  }
  clip.Animate(*scroll.strip.image_print, &Pose::opacity, {{0, 1}, {time, 0, Ease::kJump}});
  return clip;
}

void BuildSignInput(const SceneContext& context) {
  const ScreenBuilder screen(context, FightScreen(), "screens/fight");
  const Scroll scroll = AddScroll(context, screen.root);
  const script::Hand hands = AddSignButtons(context, screen.root);
  for (const FightSize& size : kFightSizes) {
    for (std::size_t level = 0; level < kLevelKeys.size(); ++level) {
      screen.clips.Add(ShowClip(scroll, hands, size, level));
    }
  }
  screen.clips.Add(TapClip(scroll, context.game.state()));
}

void BuildVideoScreen(const SceneContext& context) {
  Node& screen = context.stage.AddScreen(kVideoScreenPosition);
  Node& canvas = screen.Add();
  Button& close = AddButton(screen, context.Calls("CloseVideo"), kScreenCentre, kScreenSize);

  const auto on_start = [&close](Clip& video) {
    video.At(0, [&close] { close.enabled = false; });
    video.At(kVideoDeafSeconds, [&close] { close.enabled = true; });
  };
  context.stage.videos.ShowOn({&canvas, on_start, close.on_tap});
  AddVideos(context.stage.videos);
}

}  // namespace

void BuildFightScreens(const SceneContext& context) {
  BuildSignInput(context);
  BuildVideoScreen(context);
}

}  // namespace velmora
