/*
 * Enters hubs by calling their routines by name on a game whose state has just been set, then
 * reads the result off the stage: camera, clips, buttons and the figures in the character slots.
 * The hub's name ties it together, being the routine, the clip and, with a small first letter, the
 * ending of the scene's list names. State set on a Player stays until it is set again, so where
 * rows or visitors share one Player their order can matter, and tests that step through a story
 * counter take a new Player for each row.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cctype>

#include "platform/node_index.h"
#include "scene/routines.h"
#include "support/player.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Empties the record of clips before the call, so that a later TakeClips reports this arrival
// alone and nothing left from the hub before. The routine is found as a pointer to a member and
// called on the game.
void Enter(Player& player, std::string_view hub) {
  player.TakeClips();
  (player.game().*FindRoutine(hub))();
}

/// "Velmora3" has the list "character_velmora3".
std::string Entry(std::string_view kind, std::string hub, std::size_t index) {
  // Only the first letter changes, and only in this copy of the name: "text", "Gate0" and 1 give
  // "text_gate0[1]".
  hub[0] = static_cast<char>(std::tolower(hub[0]));
  return fmt::format("{}_{}[{}]", kind, hub, index);
}

/// The pictures in the slots that are not blank, or "-" if all are.
std::string Figures(const Player& player, const std::string& hub) {
  std::vector<std::string> figures;
  // Stops at the first slot that is not in view, so the slots in use must follow one another from
  // 0. A blank slot is passed over but does not end the walk, and a figure after it is still
  // found.
  for (std::size_t slot = 0; player.Sees(Entry("character", hub, slot)); ++slot) {
    const std::string picture = player.PictureIn(Entry("character", hub, slot));
    if (picture != "sprite_empty[0]") figures.push_back(picture);
  }
  return figures.empty() ? "-" : fmt::to_string(fmt::join(figures, "+"));
}

TEST(Hubs, HaveTheirPlaceCaptionsAndButtons) {
  struct Case {
    std::string hub;
    // Hubs of one family stand 1000 apart going down, and the families 5000 apart going across:
    // Gate3 is at 5000, -3000.
    Vec2 camera;
    // The buttons in order, each as its caption, ">" and the routine it calls, joined by ", ".
    std::string_view buttons;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"Velmora0", {0, 0},         "Change character>Action0, Get coins>Shop1, Go out>Map_handler"},
      {"Velmora1", {0, -1000},     "Mission>Velmora1_quest, The Book of Bingo>Action1, Leave>Map_handler"},
      {"Velmora2", {0, -2000},     "Mission>Velmora2_quest, Training session>Action3, Leave>Map_handler"},
      {"Velmora3", {0, -3000},     "Mission>Velmora3_quest, Leave>Map_handler"},
      {"Velmora4", {0, -4000},     "Mission>Velmora4_quest, Leave>Map_handler"},
      {"Velmora5", {0, -5000},     "Into the past>Past, To leave>Map_handler"},
      {"Velmora6", {0, -6000},     "Mission>Velmora6_quest, Leave>Map_handler"},
      {"Velmora7", {0, -7000},     "Mission>Velmora7_quest, Map>MapGate_handler"},
      {"Gate0",    {5000, 0},      "Mission>Gate0_quest, Leave>MapGate_handler"},
      {"Gate1",    {5000, -1000},  "Mission>Gate1_quest, Leave>MapGate_handler"},
      {"Gate2",    {5000, -2000},  "Mission>Gate2_quest, Leave>MapGate_handler"},
      {"Gate3",    {5000, -3000},  "Mission>Gate3_quest, Leave>MapGate_handler"},
      {"Gate4",    {5000, -4000},  "Mission>Gate4_quest, Leave>MapGate_handler"},
      {"Morvane0", {10000, 0},     "Change character>Action0, Get coins>Shop1, Go out>Map_handler"},
      {"Morvane1", {10000, -1000}, "Mission>Morvane1_quest, Training session>Action3, Leave>Map_handler"},
      {"Morvane2", {10000, -2000}, "Mission>Morvane2_quest, Into the past>Past, To leave>Map_handler"},
      {"Morvane3", {10000, -3000}, "Mission>Morvane3_quest, Leave>MapGate_handler"},
      {"Morvane4", {10000, -4000}, "Mission>Morvane4_quest, Leave>Dunho_handler"},
      {"Morvane5", {10000, -5000}, "Mission>Morvane5_quest, Leave>MapGate_handler"},
      {"Morvane6", {10000, -6000}, "Mission>Morvane6_quest, The Book of Bingo>Action1, Leave>Dunho_handler"},
      {"Morvane7", {10000, -7000}, "Mission>Morvane7_quest, Map>MapGate_handler"},
      {"Morvane8", {10000, -8000}, "Mission>Morvane8_quest, Map>MapGate_handler"},
  };
  // clang-format on
  Player player;
  for (const auto& [hub, camera, expected] : cases) {
    SCOPED_TRACE(hub);
    Enter(player, hub);
    EXPECT_EQ(player.stage().camera.position, camera);
    // Exactly one clip, named after the hub, may have been played; a second one would fail here
    // too.
    EXPECT_THAT(player.TakeClips(), ElementsAre(hub));

    std::vector<std::string> buttons = player.ButtonsInView();
    // Pairs the button at place i with entry i of the hub's text list, so both must be in the same
    // order. For Velmora5 the first pair reads "Into the past>Past".
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons[i] = player.TextOf(Entry("text", hub, i)) + ">" + buttons[i];
    }
    // Comparing the joined text also catches a button too many, one missing or two that changed
    // places.
    EXPECT_EQ(fmt::to_string(fmt::join(buttons, ", ")), expected);
  }
}

TEST(Hubs, ShowEachCharacterInTheLookOfThePlace) {
  const std::vector<std::string> visitors{
      "tavor",  "belvin", "mirela", "dorvan",  "dorvan period=past",
      "feldor", "garrow", "voskar", "thulbor", "team7"};
  // The entry of the visitor's own pictures, with the second figure if there is one.
  // clang-format off
  const std::vector<std::pair<std::string, std::string_view>> cases{
      {"Velmora0", "2 2 2 2 4 2 4 4 - -"},
      {"Velmora1", "2+prelan[1] 2+prelan[1] 2+prelan[1] 2+prelan[1] 4 2+prelan[3] 4 4 - -"},
      {"Velmora2", "2 2 2 2 4 2 4 4 - -"},
      {"Velmora3", "2+pombril[1] 2+pombril[1] 2+pombril[1] 2+pombril[1] 2+pombril[1] - - - - -"},
      {"Velmora4", "2 2 2 2 2 - - - - -"},
      {"Velmora5", "- - - 2 2 - - - - -"},
      {"Velmora6", "- - - 4+seller[1] 4+seller[1] 2+seller[1] 4+seller[1] 4+seller[1] - -"},
      {"Velmora7", "2 2 2 2 4 2 4 4 - -"},
      {"Gate0",    "2 2 2 2 4 2 4 4 - -"},
      {"Gate1",    "2 2 2 2 2 - - - - -"},
      {"Gate2",    "2 2 2 2 4 2 4 4 - -"},
      {"Gate3",    "2+brugan[1] 2+brugan[1] 2+brugan[1] 2+brugan[1] 2+brugan[1] - - - - -"},
      {"Gate4",    "- - - 4 4 2 4 - - -"},
      {"Morvane0", "- - - - - - 2 2 2 -"},
      {"Morvane1", "- - - - - - 2 2 2 -"},
      {"Morvane2", "- - - - - - 2 2 2+quillan[1] -"},
      {"Morvane3", "- - - - - - 2 2 2 -"},
      {"Morvane4", "- - - - - - 2 2 2 -"},
      {"Morvane5", "- - - - - - 2 2 2 -"},
      {"Morvane6", "- - - - - - 2+kelth[1] 2+kelth[1] 2+kelth[1] -"},
      {"Morvane7", "- - - - - - 2 2 2 -"},
      {"Morvane8", "- - - - - - 2 2 2 -"},
  };
  // clang-format on
  Player player(
      "lang=eng quest_tavor=11 quest_belvin=11 quest_mirela=11 quest_dorvan=11 quest_feldor=11 "
      "quest_garrow=11 quest_thulbor=11 quest_voskar=11 bingo_pelham=4 bingo_trevik=4 "
      "bingo_brumm=5 bingo_brondel=5 bingo_grendo=5");
  // Each expected text has ten words, one for each visitor in order. The save puts the story and
  // bingo counters late enough that most company tied to a step has left. Thulbor at Morvane2 is
  // an exception: quillan is still there at step 11.
  for (const auto& [hub, expected] : cases) {
    std::vector<std::string> seen;
    for (const std::string& visitor : visitors) {
      // The period is set back to present before each visitor, or the past of "dorvan period=past"
      // would last into the visitors after him. For that entry the later period overrides the
      // earlier one.
      player.Given("period=present player=" + visitor);
      Enter(player, hub);
      // A reference to the stored text, so the shortening below changes what is compared.
      std::string& figures = seen.emplace_back(Figures(player, hub));
      // Uses the player from the state and not the visitor's text, which may carry a period as
      // well. A lone "-" does not begin this way and stays as it is.
      if (const std::string own = player.state().player + "["; figures.starts_with(own)) {
        // Cuts the name and its bracket, then the closing bracket, which is at place 1 only while
        // the entry has a single digit: "tavor[2]+prelan[1]" becomes "2]+prelan[1]" and then
        // "2+prelan[1]".
        figures.erase(0, own.size()).erase(1, 1);
      }
    }
    EXPECT_EQ(fmt::to_string(fmt::join(seen, " ")), expected) << hub;
  }
}

TEST(Hubs, ShowCompanyOnlyAtItsStepsOfTheStory) {
  struct Case {
    std::string hub;
    // Goes in right after "player=", so it can bring a further field along, as "dorvan
    // period=past" does.
    std::string_view visitor;
    // The field that is stepped from 0 to 11. It need not be the visitor's own quest: brumm's
    // company for dorvan hangs on bingo_brumm.
    std::string_view counter;
    // What is seen at the listed steps. The part before "+" is what must be seen at all the
    // others.
    std::string_view figures;
    std::vector<int> steps;  ///< Of those from 0 to 11.
  };
  // clang-format off
  const std::vector<Case> cases{
      {"Velmora2", "tavor",              "quest_tavor",   "tavor[2]+dorvan[1]",    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"Velmora2", "belvin",             "quest_belvin",  "belvin[2]+dorvan[1]",   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"Velmora2", "mirela",             "quest_mirela",  "mirela[2]+dorvan[1]",   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"Velmora2", "dorvan period=past", "quest_dorvan",  "dorvan[4]+feldor[1]",   {1}},
      {"Velmora2", "dorvan",             "quest_dorvan",  "dorvan[2]+feldor[1]",   {}},
      {"Velmora2", "feldor",             "quest_feldor",  "feldor[2]+dorvan[3]",   {3}},
      {"Velmora2", "garrow",             "quest_garrow",  "garrow[4]+dorvan[3]",   {3}},
      {"Velmora2", "voskar",             "quest_voskar",  "voskar[4]+dorvan[5]",   {6}},
      {"Velmora4", "tavor",              "quest_tavor",   "tavor[2]+jessivar[1]",  {3}},
      {"Velmora4", "mirela",             "quest_mirela",  "mirela[2]+kasmire[1]",  {0, 1, 2, 3}},
      {"Velmora4", "dorvan",             "bingo_brumm",   "dorvan[2]+brumm[1]",    {0, 1, 2, 3}},
      {"Gate0",    "voskar",             "quest_voskar",  "voskar[4]+ealdric[1]",  {10}},
      {"Gate1",    "tavor",              "bingo_pelham",  "tavor[2]+pelham[1]",    {0, 1, 2}},
      {"Gate1",    "mirela",             "quest_mirela",  "mirela[2]+yelsa[1]",    {1}},
      {"Gate2",    "belvin",             "bingo_trevik",  "belvin[2]+trevik[1]",   {0, 1, 2}},
      {"Gate2",    "feldor",             "bingo_brondel", "feldor[2]+brondel[1]",  {0, 1, 2, 3}},
      {"Morvane1", "thulbor",            "quest_thulbor", "thulbor[2]+voskar[1]",  {0}},
      {"Morvane2", "thulbor",            "quest_thulbor", "thulbor[2]+quillan[1]", {5, 6, 7, 8, 9, 10, 11}},
      {"Morvane2", "voskar",             "quest_voskar",  "voskar[2]+kelth[1]",    {4}},
      {"Morvane3", "garrow",             "quest_garrow",  "garrow[2]+selvek[1]",   {4}},
      {"Morvane3", "voskar",             "quest_voskar",  "voskar[2]+barrik[1]",   {3}},
      {"Morvane4", "thulbor",            "bingo_grendo",  "thulbor[2]+grendo[1]",  {0, 1, 2, 3}},
      {"Morvane5", "thulbor",            "quest_thulbor", "thulbor[2]+ombric[1]",  {3}},
      {"Morvane6", "voskar",             "quest_voskar",  "voskar[2]+kelth[1]",    {1, 8, 9, 10, 11}},
      {"Morvane7", "voskar",             "quest_voskar",  "voskar[2]+vashtel[1]",  {7}},
  };
  // clang-format on
  for (const auto& [hub, visitor, counter, figures, steps] : cases) {
    // A new game for each row, so that a counter left at 11 by one row cannot change who appears
    // in the next.
    Player player;
    for (int step = 0; step <= 11; ++step) {
      const std::string given = fmt::format("player={} {}={}", visitor, counter, step);
      player.Given(given);
      Enter(player, hub);
      const bool has_company = std::ranges::count(steps, step) > 0;
      // Without company the text is cut at the plus sign: "tavor[2]+dorvan[1]" leaves "tavor[2]".
      // A row with no steps, such as dorvan at Velmora2 in the present, therefore checks that the
      // second figure stays away throughout.
      EXPECT_EQ(Figures(player, hub), has_company ? figures : figures.substr(0, figures.find('+')))
          << hub << " " << given;
    }
  }
}

TEST(Hubs, StartASceneThatIsDueOnArrival) {
  struct Case {
    std::string hub;
    std::string_view visitor;
    // The steps at which arriving starts the scene; at the others from 0 to 11 the visitor must
    // simply be in the hub.
    std::vector<int> steps;
    // Where the camera stands for the scene, 2000 to the right of the hub: Velmora5 at 0, -5000
    // has its scene at 2000, -5000.
    Vec2 camera;
  };
  const std::vector<Case> cases{
      {"Velmora0", "feldor", {0, 2}, {2000, 0}},   {"Velmora0", "voskar", {5}, {2000, 0}},
      {"Velmora5", "dorvan", {0}, {2000, -5000}},  {"Morvane0", "voskar", {0}, {12000, 0}},
      {"Morvane2", "garrow", {0}, {12000, -2000}},
  };
  for (const auto& [hub, visitor, steps, camera] : cases) {
    Player player;
    for (int step = 0; step <= 11; ++step) {
      // Sets next back to 0 each time, so that the 1 expected below must come from this arrival
      // and not from the step before. The visitor's name is used twice: feldor at step 2 gives
      // "player=feldor quest_feldor=2".
      const std::string given = fmt::format("next=0 player={0} quest_{0}={1}", visitor, step);
      SCOPED_TRACE(given);
      player.Given(given);
      Enter(player, hub);
      if (std::ranges::count(steps, step) == 0) {
        EXPECT_EQ(player.ScreenName(), hub);
        continue;
      }
      EXPECT_EQ(player.stage().camera.position, camera);
      EXPECT_EQ(player.state().next, 1);
      // The scene's clip comes first and the hub's own still follows it; ElementsAre checks the
      // order as well as the names.
      EXPECT_THAT(player.TakeClips(), ElementsAre(hub + "_quest", hub));
    }
  }
}

TEST(Hubs, TheStatueOffersThePastToAllButThulbor) {
  Player player;
  // Gives the heights of the buttons that are shown, in list order. The sign is turned, so that a
  // positive number is above the centre.
  const auto heights = [&](const std::string& visitor) {
    // Garrow's quest must be past 0 here, because at step 0 his arrival at Morvane2 starts a scene
    // instead.
    player.Given("quest_garrow=1 player=" + visitor);
    Enter(player, "Morvane2");
    std::vector<float> above_centre;
    for (const Node* button : NodeIndex(player.stage()).List<Node>("object_morvane2", 3)) {
      if (button->shown) above_centre.push_back(-button->position.y);
    }
    return above_centre;
  };
  // The order of these visits matters. Thulbor leaves two buttons, 120 apart round the centre, and
  // tavor must find them just so; after garrow he would find three. The middle place at 0 is used
  // only when there are three.
  EXPECT_THAT(heights("thulbor"), ElementsAre(60, -60));
  EXPECT_FALSE(player.CanTap("Past"));
  EXPECT_THAT(heights("tavor"), ElementsAre(60, -60)) << "a stranger changes nothing";
  EXPECT_THAT(heights("garrow"), ElementsAre(120, 0, -120));
  EXPECT_THAT(heights("voskar"), ElementsAre(120, 0, -120));
}

TEST(Hubs, FollowTheLanguageAndKeepTheirCaptionsWithoutOne) {
  const std::vector<std::pair<std::string, std::string>> cases{{"rus", "В прошлое"},
                                                               {"portu", "Para o passado"},
                                                               {"spa", "Antaño"},
                                                               {"fra", "Dans le passé"},
                                                               {"none", "Dans le passé"}};
  // One game for all rows, since the last row depends on the one before it: with no language the
  // caption stays as French left it.
  Player player;
  for (const auto& [lang, caption] : cases) {
    player.Given("lang=" + lang);
    Enter(player, "Velmora5");
    EXPECT_EQ(player.TextOf("text_velmora5[0]"), caption);
  }
}

}  // namespace
}  // namespace velmora
