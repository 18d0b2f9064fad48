// The flower search: three wanted flowers among their look-alikes, against the clock.

#include <fmt/core.h>

#include <utility>

#include "fight/scripts.h"
#include "scene/screens.h"

namespace velmora {
namespace {

constexpr float kFirstFlowerSeconds = 8;
constexpr float kLaterFlowerSeconds = 6;

constexpr std::size_t kWanted = 3;
constexpr std::size_t kColumns = 8;
constexpr std::size_t kRows = 4;
constexpr Vec2 kFlowerSize{88, 96};

/// Deals the flowers out over a loose grid, differently for every search.
void Scatter(Objects flowers, Random& random) {
  const auto stray = [&random](int most) {
    return static_cast<float>(random.Range(-most, most + 1));
  };
  for (std::size_t spot = 0; spot < flowers.size(); ++spot) {
    const int pick = random.Range(static_cast<int>(spot), static_cast<int>(flowers.size()));
    std::swap(flowers[spot], flowers[static_cast<std::size_t>(pick)]);

    const std::size_t row = spot / kColumns;
    const float x = 100 + 146 * static_cast<float>(spot % kColumns) + (row % 2 == 0 ? 0.F : 58.F);
    flowers[spot]->position = {x + stray(26), 232 + 138 * static_cast<float>(row) + stray(18)};
  }
}

/// A small tick on a flower's corner, shown once that flower has been found.
Node& AddFoundMark(Node& flower) {
  Node& mark =
      AddShape(flower, {30, -34}, {40, 40}, {style::kEmber, style::kInk, style::kOutline, 20});
  AddPicture(mark, "icons/check", {}, {28, 28});
  mark.shown = false;
  return mark;
}

/// A burst of golden sparks, which the find's clip moves onto the flower found.
Node& AddSparkle(Node& screen) {
  Node& sparkle = screen.Add();
  constexpr std::array<Vec2, 4> kSmall{{{-40, -30}, {42, -24}, {-30, 38}, {36, 34}}};
  for (const Vec2 at : kSmall) {
    AddPicture(sparkle, "effects/spark", at, {30, 30}).picture.tint = style::kGold;
  }
  AddPicture(sparkle, "effects/spark", {}, {84, 84}).picture.tint = Rgb(0xfff6d8);
  sparkle.pose.opacity = 0;
  return sparkle;
}

/// Has the flower just found sparkle and then keep its mark, along with those found before it.
void ShowFind(Clip& clip, Node& sparkle, const Buttons& flowers, const Objects& marks,
              const GameState& state) {
  constexpr float kSparkleSeconds = 0.45F;
  clip.At(0, [&sparkle, flowers, &state] {
    const int found = state.mirela_flower - 1;
    if (found < 0 || found >= static_cast<int>(flowers.size())) return;
    sparkle.position = flowers[static_cast<std::size_t>(found)]->position;
  });
  clip.Animate(sparkle, &Pose::opacity, {{0, 1}, {kSparkleSeconds, 0, Ease::kIn}});
  clip.Animate(sparkle, &Pose::rotation, {{0, 0}, {kSparkleSeconds, 45}});
  for (const Channel scale : {&Pose::scale_x, &Pose::scale_y}) {
    clip.Animate(sparkle, scale, {{0, 0.4F}, {kSparkleSeconds * 0.6F, 1.15F}});
  }
  // The mark comes as the sparkle is at its brightest.
  clip.At(kSparkleSeconds * 0.4F, [marks, &state] {
    for (std::size_t i = 0; i < marks.size(); ++i) {
      if (std::cmp_less(i, state.mirela_flower)) marks[i]->shown = true;
    }
  });
}

}  // namespace

void BuildFlowerSearch(const SceneContext& context) {
  ScreenBuilder screen(context, ActionScreen(2), "screens/meadow");

  script::Action2 search{.flower = {}, .script = &context.game};
  Objects flowers;
  Objects marks;
  for (std::size_t i = 0; i < kWanted; ++i) {
    Button& flower =
        AddPictureButton(screen.root, context.Calls("Action2_flower"), {}, kFlowerSize);
    flower.name = EntryName("button_action2", i);
    flower.image->picture = context.stage.picture(EntryName("sprite_flower", i));
    // A greyed or sinking flower would give itself away.
    flower.feedback = Button::Feedback::kNone;
    marks.push_back(&AddFoundMark(flower));
    search.flower.push_back(&flower);
    flowers.push_back(&flower);
  }
  for (std::size_t i = kWanted; i < kColumns * kRows; ++i) {
    const std::string file =
        fmt::format("flowers/alike_{}_{}", i % kWanted, "abc"[i / kWanted % 3]);
    flowers.push_back(&AddPicture(screen.root, file, {}, kFlowerSize));
  }
  Node& sparkle = AddSparkle(screen.root);

  Node& panel = AddPanel(screen.root, {640, 80}, {620, 136});
  AddLabel(panel, screen.Caption(0), {-60, -20}, {420, 50}, style::kHeading);
  const TimeBar time_left = AddTimeBar(panel, {-60, 30}, 400);
  Image& wanted = AddSlot(panel, "image_action2[0]", {230, 2}, kFlowerSize * 1.1F);

  const auto time = [&](Clip& clip, float seconds) {
    PopIn(clip, wanted);
    time_left.RunDown(clip, seconds);
    clip.At(seconds, [search] { search.End_game(); });
  };

  screen.opening.At(0, [search, flowers, marks, &random = context.random] {
    Scatter(flowers, random);
    for (Node* mark : marks) mark->shown = false;
    search.Start_game();
  });
  screen.opening.Hold(sparkle, &Pose::opacity, 0);
  time(screen.opening, kFirstFlowerSeconds);
  screen.clips.Add(std::move(screen.opening));

  Clip later("Action2_1");
  time(later, kLaterFlowerSeconds);
  ShowFind(later, sparkle, search.flower, marks, context.game.state());
  screen.clips.Add(std::move(later));
}

}  // namespace velmora
