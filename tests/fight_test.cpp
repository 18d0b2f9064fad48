/*
 * Plays fights through `Player` and checks them from the opening to the return to the story: how
 * long the combination can be read, how taps are judged, which video, scene and story follow, and
 * what is drawn. `StartFight` sets the state from text and opens the fight; the signs are then
 * entered by `EnterSigns` or by tapping the buttons that `state().combination` calls for. A fight
 * of three signs uses slots 1 to 3 of the five, a fight of five uses them all. The sign buttons
 * stay locked while the combination can be read, so taps have to wait.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <set>

#include "platform/display_list.h"
#include "platform/placement.h"
#include "support/player.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// With no language a quest screen opens but tells nothing, which keeps the story out of the way.
void StartFight(Player& player, std::string_view given) {
  player.Given(fmt::format("lang=none {}", given));
  // Throws away the clips recorded so far, so that the next `TakeClips` tells only what this fight
  // started.
  player.TakeClips();
  player.game().Print();
}

/// The slots whose signs can be read, such as "123".
std::string ReadableSlots(const Player& player) {
  std::string slots;
  for (std::size_t slot = 0; slot < 5; ++slot) {
    if (player.Sees(EntryName("image_combo", slot))) slots += std::to_string(slot);
  }
  return slots;
}

// The remainder lets a test add one to a sign to make it wrong: 11 + 1 gives "Hand0" and not a
// button that does not exist.
std::string SignButton(int sign) { return "Hand" + std::to_string(sign % 12); }

int UnlockedSigns(const Player& player) {
  int unlocked = 0;
  for (int sign = 0; sign < 12; ++sign) unlocked += player.CanTap(SignButton(sign)) ? 1 : 0;
  return unlocked;
}

enum class Closing { kByTap, kByItsEnd };

// Expects the video to be open already, with the camera on its place and the outside volume halved
// to 0.15. It closes the video in the way asked for, then checks that the player is empty and the
// volume is back at 0.3.
void CloseVideo(Player& player, const std::string& video, Closing closing) {
  ASSERT_EQ(player.stage().camera.position, (Vec2{0, 3000}));
  EXPECT_EQ(player.stage().videos.current(), video);
  EXPECT_FLOAT_EQ(player.session().outside().volume, 0.15F);

  if (closing == Closing::kByTap) player.TapWhenEnabled("CloseVideo");
  // Waits in steps of 0.1 s and gives up after 30 s, so a video that never hands back fails the
  // checks below instead of hanging the test.
  for (int step = 0; step < 300 && player.ScreenName() == "Result"; ++step) player.Wait(0.1);
  EXPECT_EQ(player.stage().videos.current(), "");
  EXPECT_FLOAT_EQ(player.session().outside().volume, 0.3F);
}

/// A second hand-back would take the camera away from the map.
void ExpectNoSecondHandBack(Player& player) {
  // The 30 s on the map give a leftover timer or end report from the closed video time to fire; if
  // one did, the screen would no longer be "Map0".
  player.game().Map0();
  player.Wait(30);
  EXPECT_EQ(player.ScreenName(), "Map0");
}

struct Outcome {
  std::string video;  ///< Empty if the outcome goes back at once.
  std::string_view scene;
  std::string_view story;
};

// One row of the table: the state that selects the fight, the length of its combination, and what
// a win and a loss lead to.
struct FightCase {
  std::string given;
  int signs;
  Outcome win;
  Outcome loss;
};

/// `videos` has "{}" where the name says "win" or "lose".
FightCase Usual(std::string given, int signs, const std::string& videos, std::string_view scene) {
  // "tavor_{}1_wynn" becomes "tavor_win1_wynn" for the win and "tavor_lose1_wynn" for the loss.
  // The pattern is known only at run time, so fmt needs `runtime` to accept it.
  return {std::move(given),
          signs,
          {fmt::format(fmt::runtime(videos), "win"), scene, "win1"},
          {fmt::format(fmt::runtime(videos), "lose"), scene, "lose1"}};
}

// clang-format off
const std::vector<FightCase> kFights{
    {"player=tavor enemy=none",    3, {"", "Velmora4_quest", "win1"},               {"", "Velmora4_quest", "lose1"}},
    {"player=tavor enemy=orvel",   3, {"tavor_win_orvel", "Velmora4_quest", "end"}, {"tavor_lose_orvel", "Velmora4_quest", "end"}},
    {"player=belvin enemy=none",   3, {"belvin_fire", "Gate0_quest", "win1"},       {"", "Gate0_quest", "lose1"}},
    {"player=voskar enemy=selvek", 3, {"voskar_win_selvek", "Event0", "win1"},      {"voskar_lose_selvek", "Event2", "lose1"}},
    Usual("player=tavor enemy=pelham bingo_pelham=0",    3, "tavor_{}1_wynn",     "Gate1_quest"),
    Usual("player=tavor enemy=pelham bingo_pelham=1",    3, "tavor_{}2_wynn",     "Gate1_quest"),
    Usual("player=tavor enemy=pelham bingo_pelham=2",    5, "tavor_{}3_wynn",     "Gate1_quest"),
    Usual("player=belvin enemy=trevik bingo_trevik=0",   3, "belvin_{}1_trevik",  "Gate2_quest"),
    Usual("player=belvin enemy=trevik bingo_trevik=1",   3, "belvin_{}2_trevik",  "Gate2_quest"),
    Usual("player=belvin enemy=trevik bingo_trevik=2",   5, "belvin_{}3_trevik",  "Gate2_quest"),
    Usual("player=mirela enemy=yelsa",                   3, "mirela_{}_yelsa",    "Gate1_quest"),
    Usual("player=team7 enemy=dorvan",                   5, "team7_{}_dorvan",    "Velmora2_quest"),
    Usual("player=dorvan enemy=feldor",                  5, "dorvan_{}_feldor",   "Velmora2_quest"),
    Usual("player=dorvan enemy=brumm bingo_brumm=0",     3, "dorvan_{}1_brumm",   "Velmora4_quest"),
    Usual("player=dorvan enemy=brumm bingo_brumm=1",     3, "dorvan_{}2_brumm",   "Velmora4_quest"),
    Usual("player=dorvan enemy=brumm bingo_brumm=2",     5, "dorvan_{}3_brumm",   "Velmora4_quest"),
    Usual("player=dorvan enemy=brumm bingo_brumm=3",     5, "dorvan_{}4_brumm",   "Velmora4_quest"),
    Usual("player=feldor enemy=hobrand",                 5, "feldor_{}_hobrann",  "Velmora2_quest"),
    Usual("player=feldor enemy=brondel bingo_brondel=0", 3, "feldor_{}1_brondel", "Gate2_quest"),
    Usual("player=feldor enemy=brondel bingo_brondel=1", 3, "feldor_{}2_brondel", "Gate2_quest"),
    Usual("player=feldor enemy=brondel bingo_brondel=2", 5, "feldor_{}3_brondel", "Gate2_quest"),
    Usual("player=feldor enemy=brondel bingo_brondel=3", 5, "feldor_{}4_brondel", "Gate2_quest"),
    Usual("player=garrow enemy=selvek",                  3, "nilo_{}_selvek",     "Morvane3_quest"),
    Usual("player=thulbor enemy=ombric",                 5, "thulbor_{}_ombric",  "Morvane5_quest"),
    Usual("player=thulbor enemy=grendo bingo_grendo=0",  3, "thulbor_{}1_grendo", "Morvane4_quest"),
    Usual("player=thulbor enemy=grendo bingo_grendo=1",  3, "thulbor_{}2_grendo", "Morvane4_quest"),
    Usual("player=thulbor enemy=grendo bingo_grendo=2",  5, "thulbor_{}3_grendo", "Morvane4_quest"),
    Usual("player=thulbor enemy=grendo bingo_grendo=3",  5, "thulbor_{}4_grendo", "Morvane4_quest"),
    Usual("player=voskar enemy=dorvan",                  5, "voskar_{}_dorvan",   "Velmora2_quest"),
    Usual("player=voskar enemy=vashtel",                 5, "voskar_{}_vashtel",  "Morvane7_quest"),
};
// clang-format on

class FightResult : public testing::TestWithParam<Closing> {};

TEST_P(FightResult, GoesBackToItsSceneOnceAfterItsOwnVideo) {
  // One run for them all, so that whatever a fight leaves behind spoils the next.
  Player player("lang=eng quest_tavor=9 level=hard");
  for (const FightCase& fight : kFights) {
    for (const bool win : {true, false}) {
      SCOPED_TRACE(fight.given + (win ? ", won" : ", lost"));
      const auto& [video, scene, story] = win ? fight.win : fight.loss;
      // `story=none` clears the result of the fight before, which this shared player still
      // carries. `fight.given` comes last and names both sides.
      StartFight(player, fmt::format("story=none combo={} {}", fight.signs, fight.given));
      const GameState before = player.state();
      player.EnterSigns(win);
      if (!video.empty()) CloseVideo(player, video, GetParam());

      EXPECT_EQ(player.ScreenName(), scene);
      // The story must be the only thing that differs from the state before the signs, so a fight
      // that also changed a counter such as `bingo_pelham` would fail here.
      EXPECT_EQ(Differences(before, player.state()), fmt::format("story={}", story));
      ExpectNoSecondHandBack(player);
    }
  }
}

TEST_P(FightResult, TheCutScenesLeadBackToTheEventAndOnToItsFight) {
  Player player;
  player.Given("lang=none player=voskar enemy=selvek_barrik next=11");
  const GameState before = player.state();
  // Opens the cut scene directly, with no signs entered. Closing it must lead to "Event2" and
  // leave the state as it was.
  player.game().Result();
  CloseVideo(player, "selvek_barrik", GetParam());
  EXPECT_EQ(player.ScreenName(), "Event2");
  EXPECT_EQ(Differences(before, player.state()), "");
  ExpectNoSecondHandBack(player);

  player.Given("enemy=selvek_awakening");
  // Empties the record, so that the clip found below can only come from the fight that follows
  // this second cut scene.
  player.TakeClips();
  player.game().Result();
  CloseVideo(player, "selvek_awakening", GetParam());
  player.Wait(30);
  EXPECT_THAT(player.TakeClips(), ElementsAre("Print3easy"));
  // Compared with the state from before the first cut scene, where the enemy was `selvek_barrik`.
  // The second one has to set the enemy to `selvek` and the length to 3 by itself.
  EXPECT_EQ(Differences(before, player.state()), "combo=3 enemy=selvek");
}

INSTANTIATE_TEST_SUITE_P(Closed, FightResult, testing::Values(Closing::kByTap, Closing::kByItsEnd),
                         [](const auto& test) {
                           return test.param == Closing::kByTap ? "ByTap" : "ByItsEnd";
                         });

TEST(Fight, ShowsTheCombinationWithTheButtonsLockedForTheTimeOfItsDifficulty) {
  struct Case {
    int signs;
    std::string_view level;
    double seconds;
  };
  const std::vector<Case> cases{{5, "easy", 6.5},   {3, "easy", 4},   {5, "normal", 4},
                                {3, "normal", 2.5}, {5, "hard", 2.5}, {3, "hard", 1.5}};
  Player player;
  for (const auto& [signs, level, seconds] : cases) {
    // The clip's name carries both length and level, such as "Print5easy", and so decides how long
    // the signs stay.
    const std::string clip = fmt::format("Print{}{}", signs, level);
    SCOPED_TRACE(clip);
    StartFight(player, fmt::format("combo={} level={}", signs, level));
    EXPECT_EQ(player.stage().camera.position, (Vec2{0, 2000}));
    EXPECT_THAT(player.TakeClips(), ElementsAre(clip));
    EXPECT_EQ(player.PictureIn("image_scroll[0]"),
              signs == 3 ? "sprite_scroll[0]" : "sprite_scroll[1]");

    int frames = 0;
    // Counts the frames for which a sign can be read. The limit of 600, ten seconds at 60 frames a
    // second, ends the loop if the signs never go away.
    for (; !ReadableSlots(player).empty() && frames < 600; ++frames) {
      ASSERT_EQ(ReadableSlots(player), signs == 3 ? "123" : "01234");
      // Checked on each of these frames: no button may open while part of the combination can
      // still be read.
      ASSERT_EQ(UnlockedSigns(player), 0);
      player.Wait(Session::kFrameSeconds);
    }
    EXPECT_GE(frames / 60.0, seconds);
    // Up to 0.15 s, or nine frames, may be added to the nominal time: five signs at "easy" may
    // stay from 390 to about 399 frames.
    EXPECT_LE(frames / 60.0, seconds + 0.15);
    // Read with no further wait, so the buttons have to open on the very frame on which the signs
    // are gone.
    EXPECT_EQ(UnlockedSigns(player), 12);
  }
}

TEST(Fight, IsLostByAMistakeAnywhereOrByTheWrongOrder) {
  // Plays a whole fight with a new player and returns the story. `spoil` may change the signs
  // before they are tapped.
  const auto outcome = [](const std::function<void(std::array<int, 5>&)>& spoil) {
    Player player;
    StartFight(player, "player=dorvan enemy=feldor combo=5");
    // A copy, so that spoiling it changes what is tapped and not the combination that the game
    // judges by.
    std::array<int, 5> signs = player.state().combination;
    spoil(signs);
    for (const int sign : signs) player.TapWhenEnabled(SignButton(sign));
    // Read while the video is still open, hence "win" and "lose"; the table above has "win1" and
    // "lose1" for this fight because those are set by the time it has handed back.
    return player.state().story;
  };
  EXPECT_EQ(outcome([](auto& /*signs*/) {}), "win");
  // The same five signs in another order, so a loss here shows that the order counts.
  EXPECT_EQ(outcome([](auto& signs) { std::ranges::reverse(signs); }), "lose");
  // One mistake at a time, in the first slot up to the last, so no position can go unjudged.
  for (std::size_t wrong = 0; wrong < 5; ++wrong) {
    EXPECT_EQ(outcome([wrong](auto& signs) { ++signs[wrong]; }), "lose") << wrong;
  }
}

TEST(Fight, AnswersARightTapAndAWrongOneAlike) {
  // Taps one sign, right for 0 and wrong for 1, and records all that the stage shows over the next
  // 60 frames. Each call has its own player, so nothing carries over between the two.
  const auto frames_after_tap = [](int error) {
    Player player;
    StartFight(player, "enemy=orvel combo=3");
    // Slot 1 holds the first sign of a combination of three; slot 0 belongs to fights of five.
    player.TapWhenEnabled(SignButton(player.state().combination[1] + error));
    std::vector<DisplayList> frames;
    std::set<std::string> strip;
    for (int frame = 0; frame < 60; ++frame) {
      frames.push_back(ListDisplay(player.stage()));
      if (player.Sees("image_print")) strip.insert(player.PictureIn("image_print"));
      EXPECT_EQ(ReadableSlots(player), "");
      player.Wait(Session::kFrameSeconds);
    }
    // The strip has to run through 17 different pictures and be gone again within the 60 frames.
    EXPECT_EQ(strip.size(), 17);
    EXPECT_FALSE(player.Sees("image_print"));
    return frames;
  };
  // Whole display lists are compared, frame by frame, so not even a pressed button may give away
  // whether the tap was right.
  EXPECT_TRUE(frames_after_tap(0) == frames_after_tap(1));
}

TEST(Fight, TakesASignOnEveryFrameButTheLastDoesNotCloseTheVideo) {
  Player player;
  StartFight(player, "player=dorvan enemy=feldor combo=5");
  // Longer than the 6.5 s for which five signs stay at "easy", so the buttons are open for the
  // quick taps below.
  player.Wait(7);
  player.TakeClips();
  const std::array<int, 5> signs = player.state().combination;
  for (const int sign : signs) player.Tap(SignButton(sign));
  // Five taps but four clips: the last tap goes on to the result and does not play another
  // "Print".
  EXPECT_THAT(player.TakeClips(), ElementsAre("Print", "Print", "Print", "Print"));

  // A player who taps fast goes on tapping after the last sign. These taps must not close the
  // video that has just opened, while one tap a little later does.
  for (int frame = 0; frame < 28; ++frame) player.session().Tap(kScreenCentre);
  EXPECT_EQ(player.stage().videos.current(), "dorvan_win_feldor");
  player.Wait(0.05);
  player.session().Tap(kScreenCentre);
  EXPECT_EQ(player.ScreenName(), "Velmora2_quest");
}

TEST(Fight, DrawsEveryOneOfTheTwelveSignsIntoEverySlot) {
  Player player;
  // One set for each slot, so a sign that turns up in four slots but never in the fifth is
  // noticed.
  std::array<std::set<std::string>, 5> pictures;
  // If the draws are even, a slot misses a given sign in all 200 fights with a chance of
  // (11/12)^200, about 3 in 100 million.
  for (int fight = 0; fight < 200; ++fight) {
    StartFight(player, "combo=5");
    for (std::size_t slot = 0; slot < pictures.size(); ++slot) {
      pictures[slot].insert(player.PictureIn(EntryName("image_combo", slot)));
    }
  }
  EXPECT_THAT(pictures, Each(testing::SizeIs(12)));
}

/// A node's box on the screen, from its left top corner to its right bottom one.
struct Box {
  Vec2 from;
  Vec2 to;

  static Box Of(const PlacedNode& placed) {
    const Vec2 half = placed.node->size * placed.placement.scale * 0.5F;
    // A negative scale, as on a mirrored figure, gives a negative half size. Without the absolute
    // value `from` and `to` would change places and the comparisons below would fail: width 100 at
    // scale -1 gives -50, used as 50.
    const Vec2 extent{std::abs(half.x), std::abs(half.y)};
    return {placed.placement.centre - extent, placed.placement.centre + extent};
  }
  Box Grown(float margin) const { return {from - Vec2{margin, margin}, to + Vec2{margin, margin}}; }
  bool Overlaps(const Box& other) const {
    // Strict, so boxes that merely share an edge do not overlap, whereas `Holds` accepts shared
    // edges.
    return from.x < other.to.x && other.from.x < to.x && from.y < other.to.y && other.from.y < to.y;
  }
  bool Holds(const Box& other) const {
    return from.x <= other.from.x && from.y <= other.from.y && to.x >= other.to.x &&
           to.y >= other.to.y;
  }
};

// Gives an empty name for a node that is not an image, which matches none of the prefixes asked
// for. The view points into the node's own text, so it must not outlive the node.
std::string_view FileOf(const PlacedNode& placed) {
  const auto* image = dynamic_cast<const Image*>(placed.node);
  return image == nullptr ? "" : std::string_view(image->picture.file);
}

/// "grendo" for "cast/grendo.fighting".
std::string LookOf(std::string_view file) {
  // The name has to start with "cast/", since removing more characters than a view has is
  // undefined. With no dot in it, the whole rest is the look.
  file.remove_prefix(std::string_view("cast/").size());
  return std::string(file.substr(0, file.find('.')));
}

TEST(Fight, ShowsBothSidesAtTheEdgesOfThePlaceOfItsSceneClearOfTheSigns) {
  struct Case {
    std::string given;
    std::string_view place;
    std::vector<std::string> heroes;  ///< Leads first.
    std::vector<std::string> rivals;
  };
  const std::vector<Case> cases{
      {"player=tavor enemy=none combo=3", "places/square", {"tavor"}, {}},
      {"player=tavor enemy=orvel combo=3", "places/square", {"tavor"}, {"orvel"}},
      {"player=tavor enemy=pelham bingo_pelham=2 combo=5", "places/meadow", {"tavor"}, {"pelham"}},
      {"player=team7 enemy=dorvan combo=5",
       "places/training_ground.present",
       {"tavor", "belvin", "mirela"},
       {"dorvan"}},
      {"player=dorvan enemy=feldor period=past combo=5",
       "places/training_ground.past",
       {"dorvan_boy", "garrow_boy", "pella"},
       {"feldor"}},
      {"player=feldor enemy=brondel bingo_brondel=1 period=past combo=3",
       "places/forest.past",
       {"feldor"},
       {"brondel"}},
      {"player=garrow enemy=selvek combo=3", "places/mist_village", {"nilo"}, {"selvek"}},
      {"player=thulbor enemy=grendo bingo_grendo=3 combo=5",
       "places/snow_plain",
       {"thulbor"},
       {"grendo", "sarvell"}},
      {"player=voskar enemy=selvek combo=3", "places/fen_causeway", {"voskar"}, {"selvek"}},
      {"player=voskar enemy=vashtel combo=5", "places/hideout_entrance", {"voskar"}, {"vashtel"}},
  };
  Player player;
  for (const Case& fight : cases) {
    SCOPED_TRACE(fight.given);
    StartFight(player, fight.given);
    player.Wait(0.3);
    std::vector<PlacedNode> view = player.stage().View();
    // What is fully transparent is dropped first; otherwise a hidden node would count as covered
    // by a figure or as a second place.
    std::erase_if(view, [](const PlacedNode& placed) { return placed.placement.opacity <= 0; });

    std::vector<std::string> places;
    std::vector<std::pair<float, std::string>> left;
    std::vector<std::pair<float, std::string>> right;
    for (const PlacedNode& placed : view) {
      const std::string_view file = FileOf(placed);
      // Places and full screens go into one list, so a screen still showing behind the right place
      // fails the check for exactly one.
      if (file.starts_with("places/") || file.starts_with("screens/")) places.emplace_back(file);
      if (!file.starts_with("cast/")) continue;
      const Box box = Box::Of(placed);
      // Leads stand lowest, nearest the hand.
      if (box.to.x < kScreenSize.x / 4) left.emplace_back(-box.to.y, LookOf(file));
      // A figure has to stand wholly in the outer quarter of the screen. One nearer the middle
      // enters neither list, and the comparison at the end finds it missing. The bottom edge is
      // negated because y grows downwards: a lead at 700 sorts as -700, ahead of a helper at 600.
      if (box.from.x > kScreenSize.x * 3 / 4) right.emplace_back(-box.to.y, LookOf(file));

      // Only its own card may lie under a figure, and the card's frame is clear of all else.
      const Box card = box.Grown(6);
      for (const PlacedNode& other : view) {
        const Box other_box = Box::Of(other);
        // Passes over the figure itself and any box that holds it entirely, such as its card or
        // the backdrop. That is asked of the figure's own box, but the overlap of the box grown by
        // 6, so a neighbour must keep that distance too.
        if (other.node == placed.node || other_box.Holds(box)) continue;
        EXPECT_FALSE(card.Overlaps(other_box))
            << LookOf(file) << " covers " << other.node->name << " " << FileOf(other);
      }
    }
    EXPECT_THAT(places, ElementsAre(fight.place));
    // Takes the list by value, so it can sort it and move the names out. Figures at the same
    // height come in alphabetical order.
    const auto looks = [](std::vector<std::pair<float, std::string>> side) {
      std::ranges::sort(side);
      std::vector<std::string> names;
      for (auto& [height, look] : side) names.push_back(std::move(look));
      return names;
    };
    EXPECT_EQ(looks(left), fight.heroes);
    EXPECT_EQ(looks(right), fight.rivals);
  }
}

/// The signs that the video shows in a row at once, from left to right, at the fullest; and
/// those that drop out of it.
struct SignsInVideo {
  std::vector<std::string> row;
  std::set<std::string> dropped;
};

// Advances the game by 200 frames while it watches, so the video is well on or over when this
// returns.
SignsInVideo WatchSigns(Player& player) {
  SignsInVideo seen;
  for (int frame = 0; frame < 200; ++frame) {
    std::vector<std::pair<float, std::string>> row;
    for (const PlacedNode& placed : player.stage().View()) {
      const std::string_view file = FileOf(placed);
      if (!file.starts_with("fight/sign_") || placed.placement.opacity <= 0) continue;
      // What flies into the hands goes down too, but only what drops out tumbles.
      if (std::abs(placed.placement.rotation) > 90) seen.dropped.emplace(file);
      row.emplace_back(placed.placement.centre.x, file);
    }
    std::ranges::sort(row);
    // Signs appear one after another and leave again, so the fullest frame is kept. Among frames
    // with equally many signs the first wins.
    if (row.size() > seen.row.size()) {
      seen.row.clear();
      for (const auto& [x, file] : row) seen.row.push_back(file);
    }
    player.Wait(Session::kFrameSeconds);
  }
  return seen;
}

// Wraps like `SignButton`, so a button and its picture agree for a sign raised from 11 to 12.
std::string SignFile(int sign) { return fmt::format("fight/sign_{}", sign % 12); }

/// A tap comes from the sign buttons in play, but the fight's own judgement is what a video shows,
/// whatever brought the tap.
enum class TapBy { kButton, kRoutine };

// Plays each list of taps twice, by button and by routine, and compares the pictures in the video
// with the signs that were made, right or wrong.
TEST(Fight, ItsVideoShowsTheSignsMadeInItAndDropsTheWrongOnes) {
  struct Case {
    std::string given;
    /// Which slot of the combination each tap makes; one more than its sign if it is to be wrong.
    std::vector<std::pair<std::size_t, int>> taps;
  };
  const std::vector<Case> cases{
      {"player=tavor enemy=pelham bingo_pelham=0 combo=3", {{1, 0}, {2, 0}, {3, 0}}},
      {"player=tavor enemy=pelham bingo_pelham=0 combo=3", {{1, 0}, {1, 1}, {3, 1}}},
      {"player=dorvan enemy=brumm bingo_brumm=3 combo=5", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"player=dorvan enemy=brumm bingo_brumm=3 combo=5", {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}}},
      {"player=tavor enemy=orvel combo=3", {{3, 1}, {2, 0}, {1, 0}}},
      {"player=belvin enemy=none combo=3", {{1, 0}, {2, 0}, {3, 0}}},
  };
  Player player;
  for (const TapBy by : {TapBy::kButton, TapBy::kRoutine}) {
    for (const auto& [given, taps] : cases) {
      SCOPED_TRACE(fmt::format("{}, by {}", given, by == TapBy::kButton ? "button" : "routine"));
      StartFight(player, given + " story=none");
      const std::array<int, 5> combination = player.state().combination;
      std::vector<std::string> made;
      std::set<std::string> wrong;
      for (std::size_t tap = 0; tap < taps.size(); ++tap) {
        const auto [slot, error] = taps[tap];
        // With slots {1, 0}, {1, 1}, {3, 1} and a combination of 4, 9, 2 in slots 1 to 3, the
        // signs made are 4, 5 and 3; the last two are wrong.
        const int sign = (combination.at(slot) + error) % 12;
        made.push_back(SignFile(sign));
        // The slot that the game compares this tap with: in a fight of three the first tap answers
        // slot 1, in a fight of five slot 0.
        const auto judged_by = static_cast<std::size_t>(taps.size() == 3 ? tap + 1 : tap);
        // Decided by the sign and not by the planned error: one more than slot 1's sign may happen
        // to be just what slot 2 asks for, and then it is right.
        if (sign != combination.at(judged_by)) wrong.insert(SignFile(sign));
        if (by == TapBy::kButton) {
          player.TapWhenEnabled(SignButton(sign));
        } else {
          while (!player.CanTap(SignButton(sign))) player.Wait(Session::kFrameSeconds);
          // Calls the routine itself instead of tapping the button, though not before the button
          // is unlocked, so both ways act at the same stage of the fight.
          player.game().Hand(sign);
        }
      }
      ASSERT_EQ(player.ScreenName(), "Result");
      const SignsInVideo seen = WatchSigns(player);
      EXPECT_EQ(seen.row, made);
      // A sign that is both right and wrong in the same fight may drop or not.
      std::set<std::string> dropped_right;
      // What dropped without ever having been wrong. Both inputs have to be sorted, which a
      // `std::set` is. The names cannot tell two uses of one sign apart, so a sign in `wrong` is
      // left out altogether.
      std::ranges::set_difference(seen.dropped, wrong,
                                  std::inserter(dropped_right, dropped_right.end()));
      EXPECT_THAT(dropped_right, IsEmpty());
      for (const std::string& sign : wrong) EXPECT_TRUE(seen.dropped.contains(sign)) << sign;
      // Leaves the video before the next case, which opens its fight with the same player.
      player.game().CloseVideo();
    }
  }
}

TEST(Fight, AVideoThatNoSignsLedToShowsNone) {
  const std::string pelham = "player=tavor enemy=pelham bingo_pelham=0 combo=3 story=none";
  struct Case {
    std::string_view name;
    std::function<void(Player&)> before;
  };
  const std::vector<Case> cases{
      {"a fight with no tap yet", [&](Player& player) { StartFight(player, pelham); }},
      {"a practice that went back without a video",
       [&](Player& player) {
         StartFight(player, "player=tavor enemy=none combo=3 story=none");
         player.EnterSigns(true);
         ASSERT_EQ(player.state().story, "win1");
         // Sets up the next fight's state without opening it, so any signs left over from the
         // practice would still be there for the video to show.
         player.Given(pelham);
       }},
  };
  for (const auto& [name, before] : cases) {
    SCOPED_TRACE(name);
    Player player;
    before(player);
    player.game().Result();
    // With the story at "none" the result counts as a loss, so it is the losing video that has to
    // stay free of signs.
    ASSERT_EQ(player.stage().videos.current(), "tavor_lose1_wynn");
    EXPECT_THAT(WatchSigns(player).row, IsEmpty());
  }
}

TEST(Fight, ThatHasNoRowIsNeverJudged) {
  Player player;
  // The table of fights above has pelham with counts 0 to 2; 3 has no row there.
  StartFight(player, "enemy=pelham bingo_pelham=3 combo=3");
  player.EnterSigns(true);
  // Forgets the clips of the opening and of the signs, so the check below is about the extra taps
  // and the closing alone.
  player.TakeClips();
  // More taps than the combination has signs, and a close with no video open: neither may start a
  // clip, leave the fight or set a story.
  for (int tap = 0; tap < 4; ++tap) player.Tap("Hand0");
  player.game().CloseVideo();
  EXPECT_THAT(player.TakeClips(), IsEmpty());
  EXPECT_EQ(player.ScreenName(), "Fight");
  EXPECT_EQ(player.state().story, "none");
}

}  // namespace
}  // namespace velmora
