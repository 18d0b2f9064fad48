/*
 * Checks the shop's two steps in tavor's quest and the short talk the others get.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(NoodleShop, Branches) {
  // quest_tavor counts here when tavor is the player: at 1 he hears five lines and moves to 2,
  // while belvin with the same value hears two and changes nothing.
  ExpectQuest(kNoodleShop, {
                               {"player=tavor quest_tavor=1", 5, "quest_tavor=2", "Map0"},
                               {"player=tavor quest_tavor=4", 11, "quest_tavor=5", "Map0"},
                               {"player=tavor quest_tavor=2", 3, "", "Map0"},
                               {"player=belvin quest_tavor=1", 2, "", "Map0"},
                               {"player=mirela", 2, "", "Map0"},
                               {"player=dorvan period=past", 2, "", "Map1"},
                               Empty("player=feldor"),
                           });
}

}  // namespace
}  // namespace velmora
