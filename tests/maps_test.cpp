/*
 * Opens the seven maps and compares what the player then sees with tables: the camera's place, the
 * clip, the button behind each caption, and the destinations open at each point of the story. The
 * map number ties it together, as it picks the routine and builds the caption and figure names.
 * The first test takes a new player for each map; the second carries one player through all its
 * visits, so its rows depend on those before them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/player.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The position is the map's number: entry 3 must be Map3, because the same number builds the names
// "Map3" and "text_map3[0]".
constexpr std::array kMaps{&Game::Map0, &Game::Map1, &Game::Map2, &Game::Map3,
                           &Game::Map4, &Game::Map5, &Game::Map6};

/// The numbers of the captions in view, such as "013".
std::string OpenDestinations(const Player& player, std::size_t map) {
  std::string open;
  // Seven is as many captions as Map0, the fullest map, has. Each index is a single digit, so
  // "013" can only mean 0, 1 and 3.
  for (int i = 0; i < 7; ++i) {
    if (player.Sees(fmt::format("text_map{}[{}]", map, i))) open += std::to_string(i);
  }
  return open;
}

TEST(Maps, HaveTheirPlaceCaptionsAndButtons) {
  struct Case {
    std::string_view visitor;  ///< One to whom every destination is open.
    Vec2 camera;
    std::string_view buttons;
  };
  // The row index is the map opened, so rows stay in map order. Even maps lie at x -10000, odd
  // ones at -8000, and y drops by 1000 with each pair: Map5 is at -8000, -2000.
  const std::vector<Case> cases{
      {"player=dorvan",
       {-10000, 0},
       "Pellamy ramen>Velmora3, Prelan>Velmora1, Training field>Velmora2, Square>Velmora4, "
       "Home>Velmora0, Memorial stone>Velmora5, Velmora gate>Gate_handler, Action6"},
      {"player=dorvan",
       {-8000, 0},
       "Prelan>Velmora1, Training field>Velmora2, Dango store>Velmora6, Home>Velmora0, "
       "Velmora gate>Gate_handler, At present>Present, Action6"},
      {"player=tavor quest_tavor=11",
       {-10000, -1000},
       "Meadow>Gate1, Velmora>Map_handler, The road from Velmora>Gate3, Corrath Hideout>Gate0, "
       "Velmora Forest>Gate2"},
      {"player=feldor quest_feldor=11",
       {-8000, -1000},
       "Dead forest>Gate4, Velmora>Map_handler, Corrath Hideout>Gate0, Velmora forest>Gate2"},
      {"player=garrow",
       {-10000, -2000},
       "Training hall>Morvane1, The Statue of Lunderth>Morvane2, Home>Morvane0, "
       "Entrance to the shelter>Gate_handler, Action6"},
      {"player=garrow",
       {-8000, -2000},
       "Morvane's Hideout>Map_handler, Fenmarsh>Morvane3, The Gorge of clouds>Morvane5, "
       "Dunhollow>Dunho_handler"},
      {"player=garrow",
       {-10000, -3000},
       "Kelthe's Tower>Morvane6, Snow Plain>Morvane4, Entrance to the shelter>MapGate_handler"},
  };
  for (std::size_t map = 0; map < cases.size(); ++map) {
    SCOPED_TRACE(map);
    Player player;
    player.Given(cases[map].visitor);
    // Drops the clips gathered so far, so that the check below sees the map's own clip alone.
    player.TakeClips();
    (player.game().*kMaps.at(map))();
    EXPECT_EQ(player.stage().camera.position, cases[map].camera);
    EXPECT_THAT(player.TakeClips(), ElementsAre(fmt::format("Map{}", map)));

    std::vector<std::string> buttons = player.ButtonsInView();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // Button i is paired with caption i, so a closed destination would shift the later pairs;
      // hence visitors to whom all is open. On Map0, caption 0 gives "Pellamy ramen>Velmora3",
      // while Action6, at 7, has no caption and keeps its bare name.
      const std::string caption = fmt::format("text_map{}[{}]", map, i);
      if (player.Sees(caption)) buttons[i] = player.TextOf(caption) + ">" + buttons[i];
    }
    EXPECT_EQ(fmt::to_string(fmt::join(buttons, ", ")), cases[map].buttons);
  }
}

TEST(Maps, OpenTheirDestinationsAsTheStoryGoesOn) {
  struct Visit {
    std::size_t map;
    std::string_view given;
    std::string_view figure;
    std::string_view open;
  };
  // One after another in one run: whoever a map does not know finds it as it was left.
  const std::vector<Visit> visits{
      {0, "player=dorvan", "dorvan[2]", "0123456"},
      {0, "player=tavor quest_tavor=0", "tavor[2]", "012346"},
      {0, "quest_tavor=1", "tavor[2]", "0"},
      {0, "player=belvin", "belvin[2]", "012346"},
      {0, "player=tavor quest_tavor=2", "tavor[2]", "01"},
      {0, "player=team7", "tavor[2]", "01"},
      {0, "player=mirela", "mirela[2]", "012346"},
      {0, "player=tavor quest_tavor=3", "tavor[2]", "013"},
      {0, "quest_tavor=4", "tavor[2]", "012346"},
      {0, "quest_tavor=5", "tavor[2]", "0123"},
      {0, "quest_tavor=6", "tavor[2]", "012346"},

      {1, "player=feldor", "feldor[2]", "01234"},
      {1, "player=thulbor", "feldor[2]", "01234"},
      {1, "player=dorvan", "dorvan[4]", "012345"},
      {1, "player=garrow", "garrow[4]", "012345"},
      {1, "player=voskar", "voskar[4]", "012345"},

      {2, "player=tavor quest_tavor=10", "tavor[2]", "0134"},
      {2, "quest_tavor=11", "tavor[2]", "01234"},
      {2, "player=belvin quest_belvin=10", "belvin[2]", "0134"},
      {2, "quest_belvin=11", "belvin[2]", "01234"},
      {2, "player=mirela quest_mirela=10", "mirela[2]", "0134"},
      {2, "quest_mirela=12", "mirela[2]", "01234"},
      {2, "player=dorvan quest_dorvan=10", "dorvan[2]", "0134"},
      {2, "quest_dorvan=11", "dorvan[2]", "01234"},

      {3, "player=feldor quest_feldor=10", "feldor[2]", "123"},
      {3, "quest_feldor=12", "feldor[2]", "123"},
      {3, "quest_feldor=11", "feldor[2]", "0123"},
      {3, "quest_feldor=12", "feldor[2]", "0123"},
      {3, "player=dorvan", "dorvan[4]", "123"},
      {3, "player=garrow", "garrow[4]", "123"},
      {3, "player=voskar", "voskar[4]", "123"},

      {4, "player=garrow", "garrow[2]", "0123"},
      {5, "player=thulbor", "thulbor[2]", "0123"},
      {6, "player=voskar", "voskar[2]", "012"},
      {6, "player=tavor", "voskar[2]", "012"},
  };
  // Stays outside the loop, since a row such as "quest_tavor=1" relies on the character set
  // earlier. On Map3, quest_feldor=12 finds destination 0 closed before the row with 11, and open
  // after it.
  Player player;
  for (const auto& [map, given, figure, open] : visits) {
    SCOPED_TRACE(fmt::format("Map{} {}", map, given));
    player.Given(given);
    (player.game().*kMaps.at(map))();
    EXPECT_EQ(player.PictureIn(fmt::format("character_map{}[0]", map)), figure);
    EXPECT_EQ(OpenDestinations(player, map), open);
  }
}

TEST(Maps, AreNoDeadEndForSomeoneWhoseSavedPeriodWasLost) {
  // The period is neither "past" nor "present", and no row above brings feldor to Map0; the tap
  // must still end on a map with a way home.
  Player player("lang=eng quest_tavor=9 player=feldor quest_feldor=1 period=unknown");
  player.Tap("Map_handler");
  ASSERT_EQ(player.ScreenName(), "Map0");
  EXPECT_TRUE(player.CanTap("Velmora0"));
}

}  // namespace
}  // namespace velmora
