// The fight's scroll and sign buttons, and the screen that shows its result.

#include <fmt/core.h>

#include "fight/fight_table.h"
#include "fight/scripts.h"
#include "scene/backdrops.h"
#include "scene/routines.h"
#include "scene/screens.h"
#include "scene/videos/videos.h"

namespace velmora {
namespace {

constexpr std::size_t kSlots = 5;
constexpr float kSlotSpacing = 160;
constexpr Vec2 kScrollCentre{640, 150};
constexpr Vec2 kSignSize{140, 140};
constexpr float kSignSpacing = 156;
constexpr float kSignRowSpacing = 176;
constexpr Vec2 kFirstSignCentre{kScreenCentre.x - 2.5F * kSignSpacing, 430};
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

/// Who is fought, and where: the place of the scene that called the fight, darkened behind the
/// scroll and the signs, and the two sides on cards down the edges that the signs leave free.
struct Arena {
  static constexpr std::size_t kMostOnASide = 3;

  Image* place;
  /// The player's side, then the opponent's; each lead at the bottom, nearest the hand.
  std::array<std::array<Node*, kMostOnASide>, 2> cards;
  std::array<std::array<Image*, kMostOnASide>, 2> figures;

  void Show(const GameState& state) const;
};

constexpr float kPlaceBrightness = 0.5F;
constexpr Vec2 kFigureOnCard = style::kFigureSize * 0.3F;
constexpr float kCardBorder = 6;
constexpr Vec2 kCardSize = kFigureOnCard + Vec2{2 * kCardBorder, 2 * kCardBorder};
constexpr float kCardMargin = 6;
constexpr float kCardGap = 10;
constexpr std::array<Color, 2> kCardColours{Rgb(0x5d3550), Rgb(0x34304a)};

Arena AddArena(Node& screen, Image& backdrop) {
  Arena arena{&backdrop, {}, {}};
  backdrop.pose.brightness = kPlaceBrightness;
  for (std::size_t side = 0; side < 2; ++side) {
    const float x = kCardMargin + kCardSize.x / 2;
    for (std::size_t member = 0; member < Arena::kMostOnASide; ++member) {
      const float y = kScreenSize.y - kCardMargin - kCardSize.y / 2 -
                      static_cast<float>(member) * (kCardSize.y + kCardGap);
      const Vec2 centre{side == 0 ? x : kScreenSize.x - x, y};
      Node& card = AddShape(screen, centre, kCardSize,
                            {kCardColours.at(side), style::kInk, kCardBorder, 10});
      Image& figure = card.Add<Image>({}, kFigureOnCard);
      // The cast face right; the opponent's side faces back across the screen.
      if (side == 1) figure.pose.scale_x = -1;
      arena.cards.at(side).at(member) = &card;
      arena.figures.at(side).at(member) = &figure;
    }
  }
  return arena;
}

/// The figures of those who fight, and the place of the scene they will return to.
struct Match {
  std::string backdrop = "screens/fight";
  Lineup lineup;
};

Match MatchOf(const GameState& state) {
  Match match;
  const FightRow* row = FindFight(state, state.enemy);
  if (row == nullptr) return match;
  if (const std::optional<Place> place = PlaceOpenedBy(row->scene)) {
    match.backdrop = BackdropOf(*place, state.period);
  }
  // A cut-scene has no sides to show.
  if (row->is_cut_scene()) return match;
  const std::string_view video = row->win_video.empty() ? row->lose_video : row->win_video;
  if (std::optional<Lineup> lineup = LineupOf(video)) {
    match.lineup = std::move(*lineup);
  } else {
    // The practice fights and the prank on orvel show no lineup: each side is the one named.
    match.lineup.heroes.push_back(fmt::format("cast/{}.fighting", row->player));
    if (row->enemy != "none") {
      match.lineup.rivals.push_back(fmt::format("cast/{}.fighting", row->enemy));
    }
  }
  return match;
}

void Arena::Show(const GameState& state) const {
  const Match match = MatchOf(state);
  place->picture.file = match.backdrop;
  for (std::size_t side = 0; side < 2; ++side) {
    const std::vector<std::string>& team = side == 0 ? match.lineup.heroes : match.lineup.rivals;
    for (std::size_t member = 0; member < kMostOnASide; ++member) {
      cards.at(side).at(member)->shown = member < team.size();
      figures.at(side).at(member)->picture.file = member < team.size() ? team[member] : "";
    }
  }
}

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
    const Vec2 centre = kFirstSignCentre + Vec2{kSignSpacing * static_cast<float>(sign % kColumns),
                                                kSignRowSpacing * static_cast<float>(row)};
    const Action tap{fmt::format("Hand{}", sign),
                     [&game = context.game, sign] { game.Hand(sign); }};
    Button& button = AddPictureButton(screen, tap, centre, kSignSize);
    button.image->picture =
        context.stage.picture(EntryName("sprite_combo", static_cast<std::size_t>(sign)));
    hands.hand.push_back(&button);
  }
  return hands;
}

/// Shows the combination with the buttons locked, then hides it and unlocks them.
Clip ShowClip(const Arena& arena, const Scroll& scroll, const script::Hand& hands,
              const FightSize& size, std::size_t level, const GameState& state) {
  const float readable = size.seconds_readable.at(level);
  const std::vector<Key> until_hidden{{readable, 1}, {readable + kHideSeconds, 0}};

  Clip clip(fmt::format("Print{}{}", size.signs, kLevelKeys.at(level)));
  clip.At(0, [arena, scroll, hands, size, &state] {
    arena.Show(state);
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
  const Arena arena = AddArena(screen.root, screen.backdrop);
  const Scroll scroll = AddScroll(context, screen.root);
  const script::Hand hands = AddSignButtons(context, screen.root);
  const GameState& state = context.game.state();
  for (const FightSize& size : kFightSizes) {
    for (std::size_t level = 0; level < kLevelKeys.size(); ++level) {
      screen.clips.Add(ShowClip(arena, scroll, hands, size, level, state));
    }
  }
  screen.clips.Add(TapClip(scroll, state));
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
  AddVideos(context.stage.videos, [&game = context.game] { return game.state().signs_made; });
}

}  // namespace

void BuildFightScreens(const SceneContext& context) {
  BuildSignInput(context);
  BuildVideoScreen(context);
}

}  // namespace velmora
