/*
 * Checks who is spoken to at the clan hideout, when belvin's fight starts, when garrow can tap a
 * box and how the stage empties before the scene ends.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(ClanHideout, Branches) {
  // belvin needs power 5 for the fight, and power 4 leads back to the map. A loss goes straight
  // into another fight, while a win moves quest_belvin from 1 to 2. story=win without the 1
  // matches no scene.
  ExpectQuest(
      kClanHideout,
      {
          {"player=belvin quest_belvin=1 power_belvin=4", 2, "", "Map2"},
          {"player=belvin quest_belvin=1 power_belvin=5", 2, "combo=3 enemy=none", "Fight"},
          {"player=belvin quest_belvin=1 story=lose1", 2, "combo=3 enemy=none story=none", "Fight"},
          {"player=belvin quest_belvin=1 story=win1", 2, "quest_belvin=2 story=none", "Map2"},
          Empty("player=belvin quest_belvin=1 story=win"),
          {"player=belvin quest_belvin=2", 1, "", "Map2"},
          {"player=garrow period=past quest_garrow=2", 1, "", "Map3"},
          {"player=voskar period=past quest_voskar=10", 8, "", "Map3"},
          {"player=voskar period=past quest_voskar=9", 1, "", "Map3"},
          {"player=tavor quest_belvin=1", 1, "", "Map2"},
          {"player=dorvan period=past", 1, "", "Map3"},
          Empty("player=dorvan period=future"),
          Empty("player=thulbor"),
      });
}

TEST(ClanHideout, ShowsTheBoxOnlyWhileItIsTheOneToFind) {
  for (const auto& [given, shown] : {std::pair{"quest_garrow=2 garrow_box=0", true},
                                     std::pair{"quest_garrow=2 garrow_box=1", false},
                                     std::pair{"quest_garrow=1 garrow_box=0", false}}) {
    // A new player for each row keeps one row's state out of the next. Both values must fit:
    // garrow_box=0 shows the box at quest_garrow=2 but not at 1.
    Player player("lang=eng quest_tavor=9 player=garrow period=past");
    player.Given(given);
    player.game().Gate0_quest();
    EXPECT_EQ(player.CanTap("Find_box"), shown) << given;
  }
}

TEST(ClanHideout, TheDeveloperSpeaksOnAnEmptyStage) {
  Player player("lang=eng quest_tavor=9 player=voskar period=past quest_voskar=10");
  const auto lines = Tell(player, kClanHideout);
  // Index 6 is the seventh of the eight lines told at quest_voskar=10.
  EXPECT_EQ(lines.at(6).portraits, "- -");
  EXPECT_EQ(lines.at(6).clip, "Corrath_quest_developer");
}

}  // namespace
}  // namespace velmora
