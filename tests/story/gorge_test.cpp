/*
 * Checks thulbor's fight with ombric and the scene that follows it, along with the single lines
 * other players hear in the gorge.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(Gorge, Branches) {
  // At quest_thulbor=3 the power must be exactly 13. Both 12 and 14 get six lines and the map, and
  // at 12 even story=win1 does not count. At 13 a loss leads to a rematch and a win raises the
  // quest to 4, whose own eleven lines raise it to 5.
  ExpectQuest(
      kGorge,
      {
          {"player=thulbor quest_thulbor=3 power_thulbor=12 story=win1", 6, "", "Map5"},
          {"player=thulbor quest_thulbor=3 power_thulbor=14", 6, "", "Map5"},
          {"player=thulbor quest_thulbor=3 power_thulbor=13", 5, "enemy=ombric combo=5", "Fight"},
          {"player=thulbor quest_thulbor=3 power_thulbor=13 story=lose1", 3,
           "enemy=ombric combo=5 story=none", "Fight"},
          // The win ends on the first line of the next scene.
          {"player=thulbor quest_thulbor=3 power_thulbor=13 story=win1", 2,
           "quest_thulbor=4 story=none next=1", "Morvane5_quest"},
          Empty("player=thulbor quest_thulbor=3 power_thulbor=13 story=win"),
          {"player=thulbor quest_thulbor=4", 11, "quest_thulbor=5", "Map5"},
          {"player=thulbor quest_thulbor=2", 1, "", "Morvane7"},
          {"player=thulbor quest_thulbor=5", 1, "", "Map5"},
          {"player=garrow quest_thulbor=3", 1, "", "Map5"},
          {"player=voskar quest_thulbor=4", 1, "", "Map5"},
          Empty("player=belvin"),
      });
}

}  // namespace
}  // namespace velmora
