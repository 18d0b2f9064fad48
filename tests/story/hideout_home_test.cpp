/*
 * Checks that voskar's eleven lines set quest_voskar to 1, after which the screen is empty for
 * him, as it is for garrow.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(HideoutHome, Branches) {
  ExpectQuest(kHideoutHome, {
                                {"player=voskar", 11, "quest_voskar=1", "Map4"},
                                Empty("player=voskar quest_voskar=1"),
                                Empty("player=garrow"),
                            });
}

}  // namespace
}  // namespace velmora
