/*
 * Checks the forest's chains of bouts for belvin and feldor, the single lines other players hear,
 * and the box garrow looks for. Bouts won are counted in a bingo value, which together with the
 * player's power decides whether the next fight opens.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(Forest, BelvinsBouts) {
  // After one win belvin needs power 5, after two wins power 7; one point less leads back to the
  // map. With two wins and power 6 a story=win1 is left uncounted, so low power outranks the
  // result. A loss just clears story, and after the third win a single line remains.
  const std::vector<QuestCase> cases{
      {"player=belvin power_belvin=3", 7, "enemy=trevik combo=3", "Fight"},
      {"player=belvin story=win1", 2, "bingo_trevik=1 story=none", "Map2"},
      {"player=belvin story=lose1", 4, "story=none", "Map2"},
      {"player=belvin bingo_trevik=1 power_belvin=4", 4, "", "Map2"},
      {"player=belvin bingo_trevik=1 power_belvin=5", 3, "enemy=trevik combo=3", "Fight"},
      {"player=belvin bingo_trevik=2 power_belvin=6 story=win1", 4, "", "Map2"},
      {"player=belvin bingo_trevik=2 power_belvin=7", 3, "enemy=trevik combo=5", "Fight"},
      {"player=belvin bingo_trevik=2 power_belvin=7 story=win1", 2, "bingo_trevik=3 story=none",
       "Map2"},
      {"player=belvin bingo_trevik=3", 1, "", "Map2"},
      Empty("player=belvin story=lose"),
  };
  ExpectQuest(kForest, cases);
}

TEST(Forest, FeldorsBouts) {
  // feldor's later bouts open at power 7, 10 and 13, and 6, 9 and 12 are turned away. The combo
  // rises from 3 to 5 at the third bout, and the fourth win ends the chain.
  const std::vector<QuestCase> cases{
      {"player=feldor period=past power_feldor=5", 5, "enemy=brondel combo=3", "Fight"},
      {"player=feldor period=past story=win1", 2, "bingo_brondel=1 story=none", "Map3"},
      {"player=feldor period=past story=lose1", 2, "story=none", "Map3"},
      {"player=feldor period=past bingo_brondel=1 power_feldor=6", 4, "", "Map3"},
      {"player=feldor bingo_brondel=1 power_feldor=7", 4, "enemy=brondel combo=3", "Fight"},
      {"player=feldor period=past bingo_brondel=2 power_feldor=9", 4, "", "Map3"},
      {"player=feldor bingo_brondel=2 power_feldor=10", 4, "enemy=brondel combo=5", "Fight"},
      {"player=feldor period=past bingo_brondel=3 power_feldor=12", 4, "", "Map3"},
      {"player=feldor bingo_brondel=3 power_feldor=13", 4, "enemy=brondel combo=5", "Fight"},
      {"player=feldor period=past bingo_brondel=3 power_feldor=13 story=win1", 2,
       "bingo_brondel=4 story=none", "Map3"},
      {"player=feldor period=past bingo_brondel=4", 1, "", "Map3"},
  };
  ExpectQuest(kForest, cases);
}

TEST(Forest, OtherPlayers) {
  // garrow hears one line whether or not the box is still there, so the dialogue says nothing
  // about the box; its button is checked on its own below.
  const std::vector<QuestCase> cases{
      {"player=tavor", 1, "", "Map2"},
      {"player=mirela", 1, "", "Map2"},
      {"player=dorvan period=past", 1, "", "Map3"},
      {"player=garrow period=past quest_garrow=2 garrow_box=2", 1, "", "Map3"},
      {"player=garrow period=past quest_garrow=2 garrow_box=3", 1, "", "Map3"},
      {"player=voskar period=past", 1, "", "Map3"},
      Empty("player=thulbor"),
  };
  ExpectQuest(kForest, cases);
}

TEST(Forest, ShowsTheBoxOnlyWhenItIsTheLastOneLeft) {
  // Each row that hides the box differs from the one that shows it in a single value: the count is
  // too low or too high, the errand is over, or the player is another.
  const std::vector<std::pair<std::string_view, bool>> cases{
      {"player=garrow quest_garrow=2 garrow_box=1", false},
      {"player=garrow quest_garrow=2 garrow_box=2", true},
      {"player=garrow quest_garrow=2 garrow_box=3", false},
      {"player=garrow quest_garrow=3 garrow_box=2", false},
      {"player=voskar quest_garrow=2 garrow_box=2", false},
  };
  for (const auto& [given, shown] : cases) {
    Player player("lang=eng quest_tavor=9 period=past");
    player.Given(given);
    // Opening the screen is enough for the box to appear; no dialogue has to be finished first.
    player.game().Gate2_quest();
    EXPECT_EQ(player.CanTap("Find_box"), shown) << given;
  }
}

}  // namespace
}  // namespace velmora
