/*
 * Checks that dorvan's nineteen lines set quest_dorvan to 1, even when it stood at 10, and that
 * tavor finds nothing.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(MemorialStone, Branches) {
  ExpectQuest(kMemorialStone,
              {
                  {"player=dorvan", 19, "quest_dorvan=1", "Velmora5"},
                  {"player=dorvan quest_dorvan=10", 19, "quest_dorvan=1", "Velmora5"},
                  Empty("player=tavor"),
              });
}

}  // namespace
}  // namespace velmora
