#include <gmock/gmock.h>

#include "support/quest_cases.h"

namespace velmora {
namespace {

TEST(DangoStall, Branches) {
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
  ExpectQuest(kDangoStall,
              {
                  {"player=feldor quest_feldor=1 next=6 money=499", 0, "next=0", "Map0"},
                  {"player=feldor quest_feldor=1 next=6 money=800", 0,
                   "money=300 next=0 quest_feldor=2", "Map0"},
              });
}

}  // namespace
}  // namespace velmora
