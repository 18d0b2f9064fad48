/*
 * Checks the home scenes of feldor and voskar, each tied to one exact quest value with empty
 * screens around it.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(Home, Branches) {
  // The period changes where voskar ends up but not what he hears: six lines and quest_voskar=6
  // both times, then Map1 from the past or Map4 from the present. feldor's second scene ends on
  // Velmora0 instead of a map.
  ExpectQuest(kHome,
              {
                  {"player=feldor period=past quest_feldor=0", 10, "quest_feldor=1", "Map1"},
                  Empty("player=feldor period=past quest_feldor=1"),
                  {"player=feldor period=past quest_feldor=2", 3, "quest_feldor=3", "Velmora0"},
                  Empty("player=feldor period=past quest_feldor=3"),
                  Empty("player=voskar period=past quest_voskar=4"),
                  {"player=voskar period=past quest_voskar=5", 6, "quest_voskar=6", "Map1"},
                  {"player=voskar period=present quest_voskar=5", 6, "quest_voskar=6", "Map4"},
                  Empty("player=voskar period=past quest_voskar=6"),
                  Empty("player=belvin quest_voskar=5"),
              });
}

}  // namespace
}  // namespace velmora
