/*
 * Checks the stall's dialogues: feldor's purchase, garrow's box errand and the small talk of other
 * players, along with the portraits used in the past.
 */
#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(DangoStall, Branches) {
  // The price is 500. With 499 feldor hears the same six lines but nothing changes, while exactly
  // 500 leaves money=0 and quest_feldor=2. garrow's errand closes in the same way at garrow_box=3,
  // whereas 4 matches no scene.
  ExpectQuest(
      kDangoStall,
      {
          {"player=dorvan period=past", 2, "", "Map1"},
          {"player=feldor period=past quest_feldor=0", 2, "", "Map1"},
          {"player=feldor period=past quest_feldor=1 money=499", 6, "", "Map1"},
          {"player=feldor period=past quest_feldor=1 money=500", 6, "money=0 quest_feldor=2",
           "Map1"},
          {"player=feldor period=past quest_feldor=2", 2, "", "Map1"},
          {"player=garrow period=past quest_garrow=0", 4, "", "Map1"},
          {"player=garrow period=past quest_garrow=1", 8, "quest_garrow=2", "Map1"},
          {"player=garrow period=past quest_garrow=2 garrow_box=2", 5, "", "Map1"},
          {"player=garrow period=past quest_garrow=2 garrow_box=3", 5, "quest_garrow=3", "Map1"},
          Empty("player=garrow period=past quest_garrow=2 garrow_box=4"),
          {"player=garrow period=past quest_garrow=3 garrow_box=3", 4, "", "Map1"},
          {"player=voskar period=past", 2, "", "Map1"},
          Empty("player=tavor"),
      });
}

TEST(DangoStall, ThePurchaseGoesByTheMoneyAtTheLastTap) {
  // next=6 lies past the sixth line, so no line is told and just the closing tap runs. It looks at
  // the money held then: 800 leaves 300, and 499 buys nothing.
  ExpectQuest(kDangoStall,
              {
                  {"player=feldor quest_feldor=1 next=6 money=499", 0, "next=0", "Map0"},
                  {"player=feldor quest_feldor=1 next=6 money=800", 0,
                   "money=300 next=0 quest_feldor=2", "Map0"},
              });
}

TEST(DangoStall, TheBoysOfThePastWearTheirYoungLooks) {
  struct Case {
    std::string_view given;
    std::string_view first;
    std::string_view second;
  };
  // dorvan, voskar and garrow use picture 3 when silent and 4 when speaking, where feldor uses 1
  // and 2. garrow is also the one who speaks first.
  const std::vector<Case> cases{
      {"player=dorvan", "dorvan[3] seller[2]", "dorvan[4] seller[1]"},
      {"player=voskar", "voskar[3] seller[2]", "voskar[4] seller[1]"},
      {"player=garrow quest_garrow=1", "garrow[4] seller[1]", "garrow[3] seller[2]"},
      {"player=feldor quest_feldor=1", "feldor[1] seller[2]", "feldor[2] seller[1]"},
  };
  for (const auto& [given, first, second] : cases) {
    SCOPED_TRACE(given);
    Player player("lang=eng quest_tavor=9 period=past");
    player.Given(given);
    const std::vector<ShownLine> lines = Tell(player, kDangoStall);
    EXPECT_EQ(lines.at(0).portraits, first);
    EXPECT_EQ(lines.at(1).portraits, second);
  }
}

}  // namespace
}  // namespace velmora
