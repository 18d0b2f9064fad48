/*
 * Checks that two unrelated players each hear two lines and go back to the map of their own
 * period.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(DeadForest, TellsAnyoneThatTheStoryEndsHere) {
  ExpectQuest(kDeadForest, {
                               {"player=feldor period=past quest_feldor=11", 2, "", "Map3"},
                               {"player=tavor", 2, "", "Map2"},
                           });
}

}  // namespace
}  // namespace velmora
