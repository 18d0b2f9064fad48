/*
 * Opens the techniques screen under many settings and reads back what the stage shows: the names
 * and levels as text, the pips and locks by whether they are visible. Each test runs its rows
 * through a single player, so settings and marks carry over from one row to the next, and the
 * order of the rows is part of what is expected.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/player.h"

namespace velmora {
namespace {

/// A list of objects as "#" for each one shown and "." for each one hidden.
std::string Marks(const Player& player, std::string_view list, std::size_t length) {
  std::string marks;
  for (std::size_t i = 0; i < length; ++i) marks += player.Sees(EntryName(list, i)) ? '#' : '.';
  return marks;
}

// The last row sets the language alone and still expects voskar's techniques, since the player
// chosen in the row before remains.
TEST(Techniques, AreNamedWithTheLevelsThatUnlockThem) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"player=tavor", "Shadow clone|Demon's wind|Combo Tavor|Unavailable|3 x|5 x|7 x|10 x"},
      {"player=belvin", "Fire stance|Fire ball|Falcon fall|Unavailable|3 x|5 x|7 x|10 x"},
      {"player=mirela", "Beetle kick|Trampling|Great Mirela|Unavailable|3 x|5 x|7 x|10 x"},
      {"player=garrow",
       "Heavenly chain|God of teleportation|Summon the Great Beast|Unavailable|3 x|5 x|7 x|10 x"},
      {"player=dorvan",
       "Fire ball|Fanged hunters|Lightning blade|Thunder and lightning|5 x|7 x|10 x|13 x"},
      {"player=feldor", "Divine Speed|Embrith|Zephral flash|Flying Fulgar|5 x|7 x|10 x|13 x"},
      {"player=thulbor",
       "Shark projectile|Power of Vorskele|Shock wave|Big shark|5 x|7 x|10 x|13 x"},
      {"player=voskar", "Fire ball|Cloning|Sword Haltrem|Nocthyra|5 x|7 x|10 x|13 x"},
      {"lang=rus", "Огненный шар|Клонирование|Меч Хаттрем|Ноктира|5 x|7 x|10 x|13 x"},
  };
  Player player;
  for (const auto& [given, expected] : cases) {
    player.Given(given);
    player.game().Action3();
    std::vector<std::string> labels;
    // Entries 0 to 3 are the names and 4 to 7 the levels, in the same order, so entry 4 belongs to
    // entry 0.
    for (std::size_t i = 0; i < 8; ++i)
      labels.push_back(player.TextOf(EntryName("text_action3_1", i)));
    EXPECT_EQ(fmt::to_string(fmt::join(labels, "|")), expected);
  }
}

// A lock goes once the power reaches its level. With levels 3, 5, 7 and 10, tavor's power of 6
// opens two, "..##"; with 5, 7, 10 and 13, dorvan's 9 also opens two and 10 opens a third.
TEST(Techniques, PipsAndLocksFollowThePower) {
  struct Case {
    std::string_view given;
    std::string_view pips;
    std::string_view locks;
  };
  // One after another in one run: what a visit does not write stays as it was.
  // clang-format off
  const std::vector<Case> cases{
      {"player=tavor",                  "###..........", ".###"},
      {"power_tavor=0",                 ".............", "####"},
      {"power_tavor=5",                 "#####........", "..##"},
      {"power_tavor=6",                 "######.......", "..##"},
      {"player=belvin power_belvin=7",  "#######......", "...#"},
      {"player=dorvan",                 "#####........", ".###"},
      {"power_dorvan=4",                "####.........", "####"},
      {"power_dorvan=9",                "#########....", "..##"},
      {"power_dorvan=10",               "##########...", "...#"},
      {"player=feldor power_feldor=13", "#############", "...."},
      {"player=garrow power_garrow=8",  "#############", "...."},
      {"player=team7",                  "#############", "...."},
      {"player=voskar power_voskar=-1", "#############", "####"},
  };
  // clang-format on
  Player player;
  // Rows cannot be moved freely: garrow with power 8 shows thirteen pips and no locks because
  // feldor's row left them so. In the last row, a power of -1 brings back the four locks but
  // leaves the pips as they were.
  for (const auto& [given, pips, locks] : cases) {
    player.Given(given);
    player.game().Action3();
    EXPECT_EQ(Marks(player, "object_action3", 13), pips) << given;
    EXPECT_EQ(Marks(player, "object_action3_1", 4), locks) << given;
  }
}

}  // namespace
}  // namespace velmora
