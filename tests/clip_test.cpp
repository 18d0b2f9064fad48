/*
 * Checks that clips move a node's channels and fire timed events as the stage's time is advanced
 * by hand, and that a video reports its end. The tests share a fixture of one stage, a clip player
 * that belongs to it, a node to animate and a string. Events made by `Note` append a letter to
 * that string, so it shows both how often they fired and in what order. A clip is added under its
 * name before it is played by that name.
 */
#include "platform/clip.h"

#include <gmock/gmock.h>

#include "platform/stage.h"

namespace velmora {
namespace {

class Clips : public testing::Test {
 protected:
  /// An event that adds a letter to `events`.
  std::function<void()> Note(char letter) {
    return [this, letter] { events += letter; };
  }

  Stage stage;
  ClipPlayer& player = stage.AddClipPlayer("first");
  Node node;
  std::string events;
};

TEST_F(Clips, MoveAChannelThroughItsKeysAndLeaveItAtTheLast) {
  player.Add(Clip("slide")
                 .Animate(node, &Pose::x, {{4, 0, Ease::kJump}, {3, 30, Ease::kLinear}})
                 .Animate(node, &Pose::x, {{1, 10}}));
  player.Play("slide");
  // Each value is read before the next half second passes, so the list covers 0 to 4.5 s. The keys
  // come from two `Animate` calls, latest first, and still act as one track: 10 up to 1 s, a line
  // to 30 at 3 s (15 at 1.5 s), then a jump to 0 at 4 s.
  for (const float x : {10.F, 10.F, 10.F, 15.F, 20.F, 25.F, 30.F, 30.F, 0.F, 0.F}) {
    EXPECT_FLOAT_EQ(node.pose.x, x);
    stage.Advance(0.5F);
  }
  EXPECT_FALSE(stage.animating());
}

TEST_F(Clips, FireEachEventOnceAndInOrderHoweverLongTheFrame) {
  player.Add(Clip("chain").At(2, Note('d')).At(1, Note('b')).At(0, Note('a')).At(1, Note('c')));
  player.Play("chain");
  stage.Advance(0.9F);
  EXPECT_EQ(events, "a");
  stage.Advance(100);
  stage.Advance(100);
  EXPECT_EQ(events, "abcd");
}

TEST_F(Clips, ThatAreReplacedOrStoppedFireNoMoreEvents) {
  player.Add(Clip("old").At(1, Note('o')));
  player.Add(Clip("new").At(1, Note('n')).At(2, Note('!')));
  player.Play("old");
  stage.Advance(0.5F);
  player.Play("new");
  player.Stop("old");
  // A full second after `old` began, its event would be due now; `new` is only half a second in.
  stage.Advance(0.5F);
  EXPECT_EQ(events, "");
  stage.Advance(0.5F);
  player.Stop("new");
  stage.Advance(10);
  EXPECT_EQ(events, "n");
}

TEST_F(Clips, StartedByAnEventBeginAtTheirOwnBeginning) {
  ClipPlayer& other = stage.AddClipPlayer("second");
  other.Add(Clip("other").At(1, Note('o')));
  const auto start_both = [&] {
    player.Play("loop");
    other.Play("other");
  };
  player.Add(Clip("loop").At(0, Note('l')).At(2, start_both).At(3, Note('!')));
  player.Play("loop");
  // `loop` restarts itself at 2 s, and the 3 s left of this frame are not passed on. The second
  // "l" comes from its event at 0, while the "o" due after 1 s has to wait for the next frame.
  stage.Advance(5);
  EXPECT_EQ(events, "ll");
  stage.Advance(1);
  EXPECT_EQ(events, "llo");
}

TEST_F(Clips, AVideoReportsItsEndOnceUnlessItIsStopped) {
  stage.videos.ShowOn({.canvas = &node, .on_end = Note('e')});
  stage.videos.Add("film",
                   [](Node& canvas) { return Clip().Hold(canvas.Add(), &Pose::x, 1).LastFor(2); });

  stage.videos.Play("film");
  // Stopping a name that is not playing must leave the running film and its end report alone.
  stage.videos.Stop("another");
  for (int second = 0; second < 5; ++second) stage.Advance(1);
  EXPECT_EQ(events, "e");

  stage.videos.Play("film");
  EXPECT_EQ(node.children().size(), 1);
  stage.videos.Stop("film");
  stage.Advance(5);
  EXPECT_EQ(events, "e");
  EXPECT_TRUE(node.children().empty());
}

}  // namespace
}  // namespace velmora
