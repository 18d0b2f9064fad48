/*
 * Checks garrow's fight with selvek in the mist village, the single lines of passing players, and
 * the two cases that lead straight on into a story event.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(MistVillage, Branches) {
  // At quest_garrow=4 power 4 is too little and outranks even story=win1, while 5 opens the fight.
  // A loss returns to the map without a rematch, so garrow has to come back to try again.
  ExpectQuest(
      kMistVillage,
      {
          {"player=garrow quest_garrow=4 power_garrow=4", 5, "", "Map5"},
          {"player=garrow quest_garrow=4 power_garrow=4 story=win1", 5, "", "Map5"},
          {"player=garrow quest_garrow=4 power_garrow=5", 4, "enemy=selvek combo=3", "Fight"},
          {"player=garrow quest_garrow=4 power_garrow=7 story=lose1", 2, "story=none", "Map5"},
          Empty("player=garrow quest_garrow=4 power_garrow=5 story=win"),
          {"player=garrow quest_garrow=3 power_garrow=5", 1, "", "Map5"},
          {"player=garrow quest_garrow=5 power_garrow=5", 1, "", "Map5"},
          {"player=thulbor quest_thulbor=2", 1, "", "Morvane7"},
          {"player=voskar quest_voskar=2", 1, "", "Map5"},
          {"player=voskar quest_voskar=4", 1, "", "Map5"},
          Empty("player=mirela"),
          // These end on the first line of a story event.
          {"player=garrow quest_garrow=4 power_garrow=5 story=win1", 2, "story=none next=1",
           "Event1"},
          {"player=voskar quest_voskar=3", 9, "next=1", "Event2"},
      });
}

TEST(MistVillage, BeatenNiloIsASilhouette) {
  Player player;
  player.Given("player=garrow quest_garrow=4 power_garrow=5 story=lose1");
  // Picture 0 stands for garrow in both lines. Listing the matcher twice also fixes the length of
  // the scene, as ElementsAre fails on one line more or less.
  const auto silhouette = testing::Field(&ShownLine::portraits, "garrow[0] selvek[1]");
  EXPECT_THAT(Tell(player, kMistVillage), testing::ElementsAre(silhouette, silhouette));
}

}  // namespace
}  // namespace velmora
