/*
 * Checks that a won fight plays twelve lines, moves quest_voskar to 4 and clears story, while
 * next=13 gives nothing.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(FarewellEvent, Branches) {
  const std::vector<QuestCase> cases{
      {"player=voskar quest_voskar=3 story=win1", 12, "quest_voskar=4 story=none", "Map5"},
      Empty("player=voskar next=13"),
  };
  ExpectQuest(kFarewellEvent, cases);
}

}  // namespace
}  // namespace velmora
