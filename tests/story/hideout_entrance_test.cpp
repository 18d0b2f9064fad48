/*
 * Checks thulbor's arrival at the entrance and voskar's fight with vashtel there, including how
 * vashtel leaves the screen.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(HideoutEntrance, Branches) {
  // As quest_voskar=7 asks for power 13 exactly, 12 and 14 are both sent back, and a win at 12 is
  // not counted.
  ExpectQuest(
      kHideoutEntrance,
      {
          {"player=thulbor quest_thulbor=2", 9, "quest_thulbor=3", "Map5"},
          Empty("player=thulbor quest_thulbor=3"),
          {"player=voskar quest_voskar=7 power_voskar=12 story=win1", 6, "", "Morvane7"},
          {"player=voskar quest_voskar=7 power_voskar=14", 6, "", "Morvane7"},
          {"player=voskar quest_voskar=7 power_voskar=13", 5, "enemy=vashtel combo=5", "Fight"},
          {"player=voskar quest_voskar=7 power_voskar=13 story=lose1", 3,
           "enemy=vashtel combo=5 story=none", "Fight"},
          {"player=voskar quest_voskar=7 power_voskar=13 story=win1", 10,
           "quest_voskar=8 story=none", "Map5"},
          Empty("player=voskar quest_voskar=7 power_voskar=13 story=win"),
          Empty("player=voskar quest_voskar=8 power_voskar=13"),
          Empty("player=garrow quest_thulbor=2 quest_voskar=7"),
      });
}

TEST(HideoutEntrance, VashtelStaysGoneThoughHeKeepsHisSlot) {
  Player player;
  // This scene has ten lines, so tapping until next reaches 10 stops on the last one, before the
  // tap that would close the scene.
  player.Given("player=voskar quest_voskar=7 power_voskar=13 story=win1");
  player.game().Morvane7_quest();
  while (player.state().next < 10) player.TapWhenEnabled("Morvane7_quest");
  player.Wait(1);
  // The slot still holds vashtel's picture, so the picture alone would not show that he has left;
  // visibility has to be checked as well.
  EXPECT_EQ(player.PictureIn("character_morvane7_quest[1]"), "vashtel[1]");
  EXPECT_FALSE(player.Sees("character_morvane7_quest[1]"));
}

}  // namespace
}  // namespace velmora
