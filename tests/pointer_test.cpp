/*
 * Builds a small stage and checks which button a finger gesture taps. Each button adds its own
 * name to tapped, so Drag can press, move and release through a Pointer and then hand back and
 * clear what was hit. The tests vary the shown and enabled flags, the pose of a parent, the camera
 * and the overlay, and interrupt a press before its release.
 */
#include "platform/pointer.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

class HitTesting : public testing::Test {
 protected:
  Button& AddButton(Node& parent, const std::string& name, Vec2 centre, Vec2 size) {
    auto& button = parent.Add<Button>(centre, size);
    button.on_tap = [this, name] { tapped += name; };
    return button;
  }

  /// The names of the buttons that the gesture taps.
  std::string Drag(Vec2 from, Vec2 to) {
    finger.Press(from);
    finger.Move(to);
    finger.Release(to);
    return std::exchange(tapped, {});
  }
  std::string Tap(Vec2 point) { return Drag(point, point); }

  Stage stage;
  Pointer finger{stage};
  std::string tapped;
  Node& screen = stage.AddScreen({0, 0});
  Button& under = AddButton(screen, "under", {100, 100}, {200, 200});
  Node& group = screen.Add({100, 100});
  Button& over = AddButton(group, "over", {20, 0}, {40, 20});
};

TEST_F(HitTesting, FindsTheTopmostButtonThatIsShown) {
  // The button over is centred at 100 + 20 = 120 and is 40 wide, so it ends at x = 140: 139 hits
  // it and 141 falls through to under.
  EXPECT_EQ(Tap({139, 109}), "over");
  EXPECT_EQ(Tap({141, 109}), "under");
  EXPECT_EQ(Tap({201, 100}), "");

  over.enabled = false;
  EXPECT_EQ(Tap({120, 100}), "") << "a disabled button still covers what is under it";
  group.shown = false;
  EXPECT_EQ(Tap({120, 100}), "under");
}

TEST_F(HitTesting, FollowsThePoseOfTheParents) {
  group.pose = {.x = 10, .scale_x = -2};
  // The group's origin moves to 110 and over's centre to 110 - 2 * 20 = 70; doubled to 80 wide, it
  // spans 30 to 110.
  EXPECT_EQ(Tap({31, 100}), "over");
  EXPECT_EQ(Tap({111, 100}), "under");

  group.pose = {.rotation = 90};
  EXPECT_EQ(Tap({100, 139}), "over");
  EXPECT_EQ(Tap({115, 120}), "under");
}

TEST_F(HitTesting, SeesOnlyTheCamerasScreenOrTheOverlay) {
  AddButton(stage.AddScreen({0, -1000}), "elsewhere", {100, 100}, {10, 10});
  EXPECT_EQ(Tap({98, 100}), "under");
  stage.camera.position = {0, -1000};
  EXPECT_EQ(Tap({98, 100}), "elsewhere");

  AddButton(stage.overlay, "overlay", {500, 500}, {10, 10});
  EXPECT_EQ(Tap({98, 100}), "");
  EXPECT_EQ(Tap({500, 500}), "overlay");
}

TEST_F(HitTesting, ATapIsAPressAndAReleaseOnOneEnabledButton) {
  EXPECT_EQ(Drag({10, 10}, {190, 190}), "under");
  EXPECT_EQ(Drag({10, 10}, {120, 100}), "");

  // The steps run in this order on one stage: the first leaves under disabled, which is how the
  // second comes to press it in that state.
  const std::vector<std::function<void()>> interruptions{
      [&] { under.enabled = false; },
      [&] { under.enabled = true; },  // Pressed while it was still disabled.
      [&] { finger.Cancel(); },
      [&] {
        stage.camera.position = {0, -1000};
      },
  };
  for (const auto& interrupt : interruptions) {
    finger.Press({10, 10});
    EXPECT_EQ(under.pressed, under.enabled);
    interrupt();
    finger.Release({10, 10});
    EXPECT_EQ(tapped, "");
    EXPECT_FALSE(under.pressed);
  }
}

}  // namespace
}  // namespace velmora
