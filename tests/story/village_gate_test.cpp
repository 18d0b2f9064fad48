/*
 * Tests the dialogue on kVillageGate. The table fixes who has something to say at which quest
 * value, and two more tests check the portraits where one figure replaces another and where the
 * scene plays in the past.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

// dorvan's scene moves the whole group on: its row sets only quest_tavor and quest_dorvan to 10,
// yet all four quests end at 11. Below 10 for tavor, or at 11 for dorvan, the screen is empty.
TEST(VillageGate, Branches) {
  ExpectQuest(kVillageGate,
              {
                  {"player=tavor quest_tavor=10", 4, "", "Map0"},
                  {"player=belvin quest_belvin=10", 1, "", "Map0"},
                  {"player=mirela quest_mirela=10", 3, "", "Map0"},
                  {"player=dorvan quest_dorvan=10 quest_tavor=10", 18,
                   "quest_tavor=11 quest_belvin=11 quest_mirela=11 quest_dorvan=11", "Map2"},
                  {"player=feldor quest_feldor=10 period=past", 14, "quest_feldor=11", "Map3"},
                  Empty("player=tavor quest_tavor=9 quest_dorvan=10"),
                  Empty("player=dorvan quest_dorvan=11"),
                  Empty("player=garrow quest_garrow=10"),
              });
}

TEST(VillageGate, BruganTakesDorvansPlace) {
  Player player("lang=eng quest_tavor=10 player=dorvan quest_dorvan=10");
  const auto lines = Tell(player, kVillageGate);
  EXPECT_EQ(lines.at(10).portraits, "tavor[1] belvin[1] mirela[1] dorvan[2]");
  EXPECT_EQ(lines.at(10).clip, "Velmora7_quest_hide");
  EXPECT_EQ(lines.at(11).portraits, "tavor[1] belvin[1] mirela[1] brugan[2]");
  EXPECT_EQ(lines.at(11).clip, "Velmora7_quest_show");
}

// Speakers are lit by a change of picture: dorvan and garrow use 4 while speaking and 3 while
// silent, feldor 2 and 1. The names are compared as English text, hence lang=eng.
TEST(VillageGate, FeldorMeetsTheYoungTeamOfThePast) {
  Player player("lang=eng quest_tavor=9 player=feldor quest_feldor=10 period=past");
  const auto lines = Tell(player, kVillageGate);
  EXPECT_EQ(lines.at(0).name, "Dorvan Wesmark");
  EXPECT_EQ(lines.at(0).portraits, "dorvan[4] garrow[3] pella[1] feldor[1]");
  EXPECT_EQ(lines.at(1).name, "Garrow Corrath");
  EXPECT_EQ(lines.at(1).portraits, "dorvan[3] garrow[4] pella[1] feldor[1]");
  EXPECT_EQ(lines.at(8).portraits, "dorvan[3] garrow[3] pella[1] feldor[2]");
}

}  // namespace
}  // namespace velmora
