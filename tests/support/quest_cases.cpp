/*
 * Plays a dialogue screen line by line and compares the result with a table row. ExpectQuest
 * repeats each row in each language, ExpectCase sets up a new game for it, and Tell does the
 * tapping and collects what ReadLine finds on the screen.
 */
#include "support/quest_cases.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "scene/routines.h"
#include "support/state_text.h"

namespace velmora {
namespace {

ShownLine ReadLine(Player& player, Place place) {
  std::vector<std::string> portraits;
  const std::string slots = DialogueScreen(place).FigureList();
  for (const PlacedNode& placed : player.stage().View()) {
    const auto* slot = dynamic_cast<const Image*>(placed.node);
    if (slot == nullptr || !slot->name.starts_with(slots)) continue;
    // The slots are drawn from the last to the first.
    portraits.insert(portraits.begin(), slot->picture.file.empty() ? "-" : slot->picture.name);
  }
  return {.name = player.TextOf(SpeakerLabelName(place)),
          .text = player.TextOf(LineLabelName(place)),
          .portraits = fmt::to_string(fmt::join(portraits, " ")),
          .clip = fmt::to_string(fmt::join(player.TakeClips(), " "))};
}

void ExpectCase(Place place, const QuestCase& expected, std::string_view lang) {
  SCOPED_TRACE(fmt::format("lang={} {}", lang, expected.given));
  Player player;
  // The player starts from a save with quest_tavor=9, so that is put back to 0 first. The row's
  // own settings come last and can replace it.
  player.Given(fmt::format("quest_tavor=0 lang={} {}", lang, expected.given));
  const GameState before = player.state();
  const std::string saved_player = player.game().sv().player;

  EXPECT_EQ(std::ssize(Tell(player, place)), expected.lines);
  EXPECT_EQ(Differences(before, player.state()), Sorted(expected.changes));
  if (expected.exit.empty()) {
    EXPECT_TRUE(player.Sees(WayOutName(place)));
  } else {
    EXPECT_EQ(player.ScreenName(), expected.exit);
  }

  // The record must match the working state in all but the player, which stays as it was even when
  // the team takes over.
  Save progress = static_cast<const Save&>(player.state());
  progress.player = saved_player;
  EXPECT_EQ(ToJson(player.game().sv()), ToJson(progress));
}

}  // namespace

std::vector<ShownLine> Tell(Player& player, Place place) {
  const std::string routine = DialogueScreen(place).routine;
  // Drops clips from earlier screens, so that the first line reports only its own.
  player.TakeClips();
  int step = player.state().next;
  (player.game().*FindRoutine(routine))();

  std::vector<ShownLine> lines;
  while (player.ScreenName() == routine && player.state().next == ++step) {
    const ShownLine& line = lines.emplace_back(ReadLine(player, place));
    EXPECT_FALSE(line.name.empty() || line.text.empty()) << "at line " << lines.size();
    EXPECT_THAT(player.Overflowing(), testing::IsEmpty());
    player.TapWhenEnabled(routine);
  }
  return lines;
}

void ExpectQuest(Place place, const std::vector<QuestCase>& cases) {
  for (const QuestCase& expected : cases) {
    for (const std::string_view lang : kLanguageKeys) ExpectCase(place, expected, lang);
  }
}

}  // namespace velmora
