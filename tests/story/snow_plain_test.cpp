/*
 * Pins down the dialogue on kSnowPlain: which branch a state leads to, how many lines it has, what
 * it changes and where it ends. The first test hands a table to ExpectQuest, which plays each row
 * in a new game and in each language. The second calls Tell itself, because the table does not
 * compare portraits.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

// Bouts are gated by power_thulbor. With bingo_grendo=1 a power of 6 is turned away and 7 fights;
// with 2, 9 is turned away and 10 fights; with 3, 13 fights while both 12 and 14 are refused. The
// gate comes before the outcome, so story=win1 at power 6 changes nothing and stays set.
TEST(SnowPlain, Branches) {
  ExpectQuest(
      kSnowPlain,
      {
          {"player=thulbor", 6, "enemy=grendo combo=3", "Fight"},
          {"player=thulbor story=win1", 3, "bingo_grendo=1 story=none", "Map6"},
          {"player=thulbor story=lose1", 3, "story=none", "Map6"},
          Empty("player=thulbor story=win"),

          {"player=thulbor bingo_grendo=1 power_thulbor=6 story=win1", 5, "", "Map6"},
          {"player=thulbor bingo_grendo=1 power_thulbor=7", 4, "enemy=grendo combo=3", "Fight"},
          {"player=thulbor bingo_grendo=1 power_thulbor=13 story=win1", 3,
           "bingo_grendo=2 story=none", "Map6"},

          {"player=thulbor bingo_grendo=2 power_thulbor=9", 5, "", "Map6"},
          {"player=thulbor bingo_grendo=2 power_thulbor=10", 4, "enemy=grendo combo=5", "Fight"},
          {"player=thulbor bingo_grendo=2 power_thulbor=10 story=win1", 3,
           "bingo_grendo=3 story=none", "Map6"},

          {"player=thulbor bingo_grendo=3 power_thulbor=12", 6, "", "Map6"},
          {"player=thulbor bingo_grendo=3 power_thulbor=14", 6, "", "Map6"},
          {"player=thulbor bingo_grendo=3 power_thulbor=13", 5, "enemy=grendo combo=5", "Fight"},
          {"player=thulbor bingo_grendo=3 power_thulbor=13 story=win1", 3,
           "bingo_grendo=4 story=none", "Map6"},
          {"player=thulbor bingo_grendo=3 power_thulbor=13 story=lose1", 3, "story=none", "Map6"},

          {"player=thulbor bingo_grendo=4", 1, "", "Map6"},
          {"player=thulbor bingo_grendo=-1", 1, "", "Map6"},
          {"player=garrow", 1, "", "Map6"},
          {"player=voskar quest_voskar=2", 1, "", "Morvane8"},
          Empty("player=feldor"),
      });
}

TEST(SnowPlain, SarvellStaysAfterTheLastBoutInRussianOnly) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"lang=eng bingo_grendo=3", "thulbor[2] sarvell[1] grendo[1]"},
      {"lang=eng bingo_grendo=3 story=win1", "thulbor[2] - grendo[1]"},
      {"lang=eng bingo_grendo=3 story=lose1", "thulbor[1] - grendo[2]"},
      {"lang=rus bingo_grendo=3 story=win1", "thulbor[2] sarvell[1] grendo[1]"},
      {"lang=rus bingo_grendo=3 story=lose1", "thulbor[1] sarvell[1] grendo[2]"},
      {"lang=rus bingo_grendo=2 story=win1", "thulbor[2] - grendo[1]"},
  };
  for (const auto& [given, portraits] : cases) {
    Player player;
    // Power 13 passes the gate at bingo_grendo=3, so there the outcome in story decides the
    // portraits.
    player.Given("player=thulbor power_thulbor=13");
    player.Given(given);
    EXPECT_EQ(Tell(player, kSnowPlain).at(0).portraits, portraits) << given;
  }
}

}  // namespace
}  // namespace velmora
