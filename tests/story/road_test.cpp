/*
 * Checks the closing scene on the road, which depends on quest_dorvan=11 and not on who is
 * playing; even dorvan finds nothing at 10 or 12.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(Road, Branches) {
  ExpectQuest(kRoad, {
                         {"player=mirela quest_dorvan=11", 22, "", "Map2"},
                         {"player=thulbor quest_dorvan=11", 22, "", "Map5"},
                         Empty("player=dorvan quest_dorvan=10"),
                         Empty("player=dorvan quest_dorvan=12"),
                     });
}

TEST(Road, TheTeamStaysForTheDevelopersFirstLineOnly) {
  // Of the 22 lines the last two, at indexes 20 and 21, are the developer's. The team is still on
  // stage for the first of them, and all four slots are empty for the second.
  Player player("lang=fra quest_tavor=11 quest_dorvan=11");
  const auto lines = Tell(player, kRoad);
  EXPECT_EQ(lines.at(20).name, "Developper");
  EXPECT_EQ(lines.at(20).portraits, "tavor[1] belvin[2] mirela[1] dorvan[1]");
  EXPECT_EQ(lines.at(20).clip, "Gate3_quest_develop");
  EXPECT_EQ(lines.at(21).portraits, "- - - -");
}

}  // namespace
}  // namespace velmora
