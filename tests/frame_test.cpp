// The cool-downs, and the captions that are rewritten on every frame.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/node_index.h"
#include "support/player.h"

namespace velmora {
namespace {

using testing::Each;
using testing::ElementsAre;

// Takes the names by value and swaps each for the text found under it, so the answer keeps the
// order asked for. The index is built afresh from the stage on each call.
std::vector<std::string> Texts(const Player& player, std::vector<std::string> labels) {
  const NodeIndex nodes(player.stage());
  for (std::string& label : labels) label = nodes.One<Label>(label)->text;
  return labels;
}

/// Of the buttons for training, coins and emptying the piggy bank.
std::vector<std::string> Captions(const Player& player) {
  return Texts(player, {"text_action3[0]", "text_shop1[1]", "text_shop2[2]"});
}

std::vector<bool> Enabled(const Player& player) {
  const NodeIndex nodes(player.stage());
  return {nodes.One<Button>("button_action3[0]")->enabled,
          nodes.One<Button>("button_shop1[0]")->enabled,
          nodes.One<Button>("button_shop2[1]")->enabled};
}

TEST(Frame, TheOffersCountDownFromEveryLaunch) {
  Player player;
  EXPECT_THAT(Captions(player),
              ElementsAre("Training session\nafter 60 sec.", "Get 200 Re\nafter 60 sec.",
                          "Take money\nafter 60 sec."));
  // About 1.1 of the 60 seconds are left and the captions say 1, so the count is not rounded up to
  // 2.
  player.Wait(58.9);
  EXPECT_THAT(Captions(player),
              ElementsAre("Training session\nafter 1 sec.", "Get 200 Re\nafter 1 sec.",
                          "Take money\nafter 1 sec."));
  EXPECT_THAT(Enabled(player), Each(false));

  // 58.9 and 0.2 make 59.1 seconds: the offers open with about 0.9 to go, when no whole second is
  // left to show.
  player.Wait(0.2);
  EXPECT_THAT(Captions(player),
              ElementsAre("Training session\nfor advertising", "Get 200 Re\nfor advertising",
                          "Take money\nfor advertising"));
  EXPECT_THAT(Enabled(player), Each(true));
}

TEST(Frame, OneLongFrameEndsTheCoolDownsForGood) {
  // 62 overshoots the cool-down by 2 seconds, while 1e12 is far more than a 32-bit int can hold.
  // The further second after the frame would show a count that started again.
  for (const float seconds : {62.F, 1e12F}) {
    Player player;
    player.session().app().Frame(seconds);
    player.Wait(1);
    EXPECT_THAT(Enabled(player), Each(true)) << seconds;
  }
}

TEST(Frame, TheBalancesFollowTheCoinsAndTheLanguage) {
  Player player("");
  // Runs one frame after the change, because the labels are rewritten by the frame and not by
  // setting the state.
  const auto balances = [&](std::string_view given) {
    player.Given(given);
    player.Wait(Session::kFrameSeconds);
    return Texts(player, {"text_money[0]", "text_money[1]", "text_money[2]", "text_shop2[0]"});
  };
  EXPECT_THAT(balances("lang=none"), Each(""));
  EXPECT_THAT(balances("lang=fra"), ElementsAre("800 Re", "800 Re", "800 Re", "200 Re"));
  EXPECT_THAT(balances("lang=rus money=12345 money_bank=0"),
              ElementsAre("12345 Рё", "12345 Рё", "12345 Рё", "0 Рё"));
  EXPECT_EQ(Captions(player)[1], "Получить 200 Рё\nчерез 59 сек.");
}

TEST(Frame, TrainingIsOverExactlyAtTheCharactersCap) {
  const std::vector<std::pair<std::string, int>> caps{
      {"tavor", 7},   {"belvin", 7},  {"mirela", 7},  {"garrow", 7},
      {"dorvan", 13}, {"feldor", 13}, {"voskar", 13}, {"thulbor", 13}};
  for (const auto& [character, cap] : caps) {
    Player player;
    // Ends the cool-downs first; otherwise all three buttons would be off whatever the power.
    player.session().app().Frame(60);
    // Only the exact cap closes training: for a cap of 7, both 6 and 8 leave the button on. The
    // cap comes last, so the caption has to change from the offer to "is over".
    for (const int power : {cap - 1, cap + 1, cap}) {
      SCOPED_TRACE(fmt::format("{} at {}", character, power));
      player.Given(fmt::format("player={0} power_{0}={1}", character, power));
      player.Wait(Session::kFrameSeconds);
      EXPECT_THAT(Enabled(player), ElementsAre(power != cap, true, true));
      EXPECT_EQ(Captions(player)[0],
                power == cap ? "Training session\nis over" : "Training session\nfor advertising");
    }
  }
}

TEST(Frame, TheTeamLeavesTheTrainingButtonAsItWas) {
  Player player;
  // Writes the English training caption before the team takes over; the switch to Spanish then
  // changes the other two captions and not this one.
  player.Wait(60);
  player.Given("player=team7 lang=spa");
  player.Wait(Session::kFrameSeconds);
  EXPECT_THAT(Captions(player),
              ElementsAre("Training session\nfor advertising", "Obtener 200 Re\npor publicidad",
                          "Toma dinero\npor publicidad"));
}

}  // namespace
}  // namespace velmora
