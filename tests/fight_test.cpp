#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "platform/display_list.h"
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

std::string SignButton(int sign) { return "Hand" + std::to_string(sign % 12); }

int UnlockedSigns(const Player& player) {
  int unlocked = 0;
  for (int sign = 0; sign < 12; ++sign) unlocked += player.CanTap(SignButton(sign)) ? 1 : 0;
  return unlocked;
}

enum class Closing { kByTap, kByItsEnd };

void CloseVideo(Player& player, const std::string& video, Closing closing) {
  ASSERT_EQ(player.stage().camera.position, (Vec2{0, 3000}));
  EXPECT_EQ(player.stage().videos.current(), video);
  EXPECT_FLOAT_EQ(player.session().outside().volume, 0.15F);

  if (closing == Closing::kByTap) player.TapWhenEnabled("CloseVideo");
  for (int step = 0; step < 300 && player.ScreenName() == "Result"; ++step) player.Wait(0.1);
  EXPECT_EQ(player.stage().videos.current(), "");
  EXPECT_FLOAT_EQ(player.session().outside().volume, 0.3F);
}

/// A second hand-back would take the camera away from the map.
void ExpectNoSecondHandBack(Player& player) {
  player.game().Map0();
  player.Wait(30);
  EXPECT_EQ(player.ScreenName(), "Map0");
}

struct Outcome {
  std::string video;  ///< Empty if the outcome goes back at once.
  std::string_view scene;
  std::string_view story;
};

struct FightCase {
  std::string given;
  int signs;
  Outcome win;
  Outcome loss;
};

/// `videos` has "{}" where the name says "win" or "lose".
FightCase Usual(std::string given, int signs, const std::string& videos, std::string_view scene) {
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
      StartFight(player, fmt::format("story=none combo={} {}", fight.signs, fight.given));
      const GameState before = player.state();
      player.EnterSigns(win);
      if (!video.empty()) CloseVideo(player, video, GetParam());

      EXPECT_EQ(player.ScreenName(), scene);
      EXPECT_EQ(Differences(before, player.state()), fmt::format("story={}", story));
      ExpectNoSecondHandBack(player);
    }
  }
}

TEST_P(FightResult, TheCutScenesLeadBackToTheEventAndOnToItsFight) {
  Player player;
  player.Given("lang=none player=voskar enemy=selvek_barrik next=11");
  const GameState before = player.state();
  player.game().Result();
  CloseVideo(player, "selvek_barrik", GetParam());
  EXPECT_EQ(player.ScreenName(), "Event2");
  EXPECT_EQ(Differences(before, player.state()), "");
  ExpectNoSecondHandBack(player);

  player.Given("enemy=selvek_awakening");
  player.TakeClips();
  player.game().Result();
  CloseVideo(player, "selvek_awakening", GetParam());
  player.Wait(30);
  EXPECT_THAT(player.TakeClips(), ElementsAre("Print3easy"));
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
    const std::string clip = fmt::format("Print{}{}", signs, level);
    SCOPED_TRACE(clip);
    StartFight(player, fmt::format("combo={} level={}", signs, level));
    EXPECT_EQ(player.stage().camera.position, (Vec2{0, 2000}));
    EXPECT_THAT(player.TakeClips(), ElementsAre(clip));
    EXPECT_EQ(player.PictureIn("image_scroll[0]"),
              signs == 3 ? "sprite_scroll[0]" : "sprite_scroll[1]");

    int frames = 0;
    for (; !ReadableSlots(player).empty() && frames < 600; ++frames) {
      ASSERT_EQ(ReadableSlots(player), signs == 3 ? "123" : "01234");
      ASSERT_EQ(UnlockedSigns(player), 0);
      player.Wait(Session::kFrameSeconds);
    }
    EXPECT_GE(frames / 60.0, seconds);
    EXPECT_LE(frames / 60.0, seconds + 0.15);
    EXPECT_EQ(UnlockedSigns(player), 12);
  }
}

TEST(Fight, IsLostByAMistakeAnywhereOrByTheWrongOrder) {
  const auto outcome = [](const std::function<void(std::array<int, 5>&)>& spoil) {
    Player player;
    StartFight(player, "player=dorvan enemy=feldor combo=5");
    std::array<int, 5> signs = player.state().combination;
    spoil(signs);
    for (const int sign : signs) player.TapWhenEnabled(SignButton(sign));
    return player.state().story;
  };
  EXPECT_EQ(outcome([](auto& /*signs*/) {}), "win");
  EXPECT_EQ(outcome([](auto& signs) { std::ranges::reverse(signs); }), "lose");
  for (std::size_t wrong = 0; wrong < 5; ++wrong) {
    EXPECT_EQ(outcome([wrong](auto& signs) { ++signs[wrong]; }), "lose") << wrong;
  }
}

TEST(Fight, AnswersARightTapAndAWrongOneAlike) {
  const auto frames_after_tap = [](int error) {
    Player player;
    StartFight(player, "enemy=orvel combo=3");
    player.TapWhenEnabled(SignButton(player.state().combination[1] + error));
    std::vector<DisplayList> frames;
    std::set<std::string> strip;
    for (int frame = 0; frame < 60; ++frame) {
      frames.push_back(ListDisplay(player.stage()));
      if (player.Sees("image_print")) strip.insert(player.PictureIn("image_print"));
      EXPECT_EQ(ReadableSlots(player), "");
      player.Wait(Session::kFrameSeconds);
    }
    EXPECT_EQ(strip.size(), 17);
    EXPECT_FALSE(player.Sees("image_print"));
    return frames;
  };
  EXPECT_TRUE(frames_after_tap(0) == frames_after_tap(1));
}

TEST(Fight, TakesASignOnEveryFrameButTheLastDoesNotCloseTheVideo) {
  Player player;
  StartFight(player, "player=dorvan enemy=feldor combo=5");
  player.Wait(7);
  player.TakeClips();
  const std::array<int, 5> signs = player.state().combination;
  for (const int sign : signs) player.Tap(SignButton(sign));
  EXPECT_THAT(player.TakeClips(), ElementsAre("Print", "Print", "Print", "Print"));

  for (int frame = 0; frame < 28; ++frame) player.session().Tap(kScreenCentre);
  EXPECT_EQ(player.stage().videos.current(), "dorvan_win_feldor");
  player.Wait(0.05);
  player.session().Tap(kScreenCentre);
  EXPECT_EQ(player.ScreenName(), "Velmora2_quest");
}

TEST(Fight, DrawsEveryOneOfTheTwelveSignsIntoEverySlot) {
  Player player;
  std::array<std::set<std::string>, 5> pictures;
  for (int fight = 0; fight < 200; ++fight) {
    StartFight(player, "combo=5");
    for (std::size_t slot = 0; slot < pictures.size(); ++slot) {
      pictures[slot].insert(player.PictureIn(EntryName("image_combo", slot)));
    }
  }
  EXPECT_THAT(pictures, Each(testing::SizeIs(12)));
}

TEST(Fight, ThatHasNoRowIsNeverJudged) {
  Player player;
  StartFight(player, "enemy=pelham bingo_pelham=3 combo=3");
  player.EnterSigns(true);
  player.TakeClips();
  for (int tap = 0; tap < 4; ++tap) player.Tap("Hand0");
  player.game().CloseVideo();
  EXPECT_THAT(player.TakeClips(), IsEmpty());
  EXPECT_EQ(player.ScreenName(), "Fight");
  EXPECT_EQ(player.state().story, "none");
}

}  // namespace
}  // namespace velmora
