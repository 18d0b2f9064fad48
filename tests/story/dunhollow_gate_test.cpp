/*
 * Checks that voskar hears fifteen lines at quest_voskar=2 and moves on to 3, while one step
 * earlier, one step later or another player gives an empty screen.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(DunhollowGate, Branches) {
  ExpectQuest(kDunhollowGate, {
                                  {"player=voskar quest_voskar=2", 15, "quest_voskar=3", "Map6"},
                                  Empty("player=voskar quest_voskar=1"),
                                  Empty("player=voskar quest_voskar=3"),
                                  Empty("player=thulbor quest_voskar=2"),
                              });
}

}  // namespace
}  // namespace velmora
