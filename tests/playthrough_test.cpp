// The whole game from no save file, by taps and waiting alone. The player here does not know the
// story: with each character in turn it tries every mission in reach, until nothing changes any
// more. It loses every fight and search once before winning it, and goes round once before
// training.

#include <gmock/gmock.h>

#include <cctype>
#include <set>

#include "build_settings.h"
#include "fight/rivals.h"
#include "support/player.h"

namespace velmora {
namespace {

using Names = std::vector<std::string>;

bool IsMap(const std::string& screen) { return screen.starts_with("Map"); }

bool IsDialogue(const std::string& screen) {
  return screen.ends_with("_quest") || screen.starts_with("Event");
}

// The prefix decides as much as the digit: Shop1 and Map0 end in a digit too, but a name such as
// Velmora0 passes. The name must not be empty, because its last character is read.
bool IsHub(const std::string& screen) {
  return !IsDialogue(screen) && std::isdigit(screen.back()) != 0 &&
         (screen.starts_with("Velmora") || screen.starts_with("Gate") ||
          screen.starts_with("Morvane"));
}

/// The button that leads from one map towards another of the same period.
std::string Towards(const std::string& from, const std::string& to) {
  // Gives the next button alone, so a longer way is walked by asking again from each map reached.
  // Map4 to Map6, for example, starts with Gate_handler, and Dunho_handler comes up once Map5 is
  // on screen.
  if (from == "Map6") return "MapGate_handler";
  if (from == "Map5" && to == "Map6") return "Dunho_handler";
  return from == "Map0" || from == "Map1" || from == "Map4" ? "Gate_handler" : "Map_handler";
}

class Playthrough : public testing::TestWithParam<std::string> {
 protected:
  // Both checks after a tap throw instead of recording a failure, so the test stops at the first
  // screen with overflowing text or an empty dialogue. A dialogue label that ends in the update
  // page's address counts as the end of the current character's story.
  void Tap(const std::string& routine) {
    player_.TapWhenEnabled(routine);
    const std::string screen = player_.ScreenName();
    if (!player_.Overflowing().empty()) throw std::runtime_error(player_.Overflowing()[0]);
    if (!IsDialogue(screen)) return;
    if (player_.CanTap("Map_handler")) throw std::runtime_error(screen + " is empty");
    for (const PlacedNode& placed : player_.stage().View()) {
      const auto* label = dynamic_cast<const Label*>(placed.node);
      if (label != nullptr &&
          label->text.ends_with(settings::ShownAddress(settings::kUpdatePage))) {
        stories_told_.insert(state().player);
      }
    }
  }

  /// Taps, and then plays whatever follows, up to the next hub or map.
  void Go(const std::string& routine) {
    Tap(routine);
    for (std::string screen = player_.ScreenName(); !IsHub(screen) && !IsMap(screen);
         screen = player_.ScreenName()) {
      // Reach counts in the same steps_, which nothing resets, so 100,000 is the limit for the
      // whole test and turns an endless loop into a failure that names the screen.
      if (++steps_ > 100'000) throw std::runtime_error("no way on from " + screen);
      if (screen == "Fight") {
        player_.EnterSigns(HasTriedThisBefore());
      } else if (screen == "Result") {
        Tap("CloseVideo");
      } else if (screen == "Action2") {
        SearchForFlowers();
      } else if (screen == "Action0") {
        Choose("tavor");
      } else {
        Tap(player_.CanTap("Find_box") ? "Find_box" : screen);
      }
    }
  }

  // The key holds the screen, the character, the enemy and the bouts already won against that
  // enemy. At 0 bouts won the first call returns false and the next true; a win makes the count 1,
  // so the following bout has a new key and is lost first as well.
  bool HasTriedThisBefore() {
    std::string attempt = player_.ScreenName() + state().player + state().enemy;
    for (const Rival& rival : kRivals) {
      if (rival.key == state().enemy) attempt += std::to_string(state().*rival.bouts_won);
    }
    return !attempts_.insert(attempt).second;
  }

  void SearchForFlowers() {
    // The key names no character, so only the first search of the whole test is lost, by letting
    // 8.1 seconds pass without a tap.
    if (attempts_.insert("flowers").second) return player_.Wait(8.1);
    for (int flower = 0; flower < 3; ++flower) Tap("Action2_flower");
  }

  /// Stops for the scene that is due whenever the way leads through a gate.
  void Reach(const std::string& map) {
    for (std::string screen = player_.ScreenName(); screen != map; screen = player_.ScreenName()) {
      if (++steps_ > 100'000) throw std::runtime_error("no way to " + map);
      if (IsMap(screen)) {
        Go(Towards(screen, map));
      } else if (player_.CanTap(screen + "_quest") && tried_this_round_.insert(screen).second) {
        // The insertion runs only when the scene can be tapped, so a scene not yet due is not
        // marked as tried. After one try in this round the last button in view leads on, which
        // keeps a scene that stays due from holding the player here.
        Go(screen + "_quest");
      } else {
        Go(player_.ButtonsInView().back());
      }
    }
  }

  void TryEveryMission(const Names& maps) {
    tried_this_round_.clear();
    for (const std::string& map : maps) {
      Reach(map);
      for (const std::string& destination : player_.ButtonsInView()) {
        if (!IsHub(destination) || !player_.CanTap(destination)) continue;
        Go(destination);
        Reach(map);
      }
    }
    Reach(maps.front());
  }

  bool InOrganisation() const { return FindPlayable(state().player)->side == Side::kOrganisation; }

  /// Ends on the character's home map.
  void MakeTheRound() {
    if (state().player == "feldor") return TryEveryMission({"Map1", "Map3"});

    const Names present = InOrganisation() ? Names{"Map4", "Map5", "Map6"} : Names{"Map0", "Map2"};
    TryEveryMission(present);
    const std::string shrine = InOrganisation() ? "Morvane2" : "Velmora5";
    if (!player_.CanTap(shrine)) return;
    Go(shrine);
    if (player_.CanTap("Past")) {
      Go("Past");
      TryEveryMission({"Map1", "Map3"});
      // Towards knows only the ways within one period, so Reach could not find the home map before
      // this step.
      Go("Present");
    }
    Reach(present.front());
  }

  /// From the home map. A scene that is due at home comes first.
  void GoHome() {
    while (!player_.CanTap("Action0")) Go(InOrganisation() ? "Morvane0" : "Velmora0");
  }

  void WatchAdvert(const std::string& button) {
    Tap(button);
    Tap("CloseAdvert");
  }

  void EarnUpTo(int coins) {
    // Money is looked at again after every advertisement. An empty bank means one advertisement
    // for coins; otherwise Shop2_click is tapped until it is disabled, and the bank's
    // advertisement pays out what has gathered.
    while (state().money < coins) {
      GoHome();
      Tap("Shop1");
      if (state().money_bank == 0) {
        WatchAdvert("ShowAdMoney");
        continue;
      }
      Tap("Shop2");
      while (player_.CanTap("Shop2_click")) player_.Tap("Shop2_click");
      WatchAdvert("ShowAdBank");
    }
  }

  void Choose(std::string_view key) {
    while (!player_.PictureIn("character_action0[0]").starts_with(key)) Tap("Action0_right");
    Tap("Action0_character");
  }

  /// From the home map to the character's own.
  void Become(const Playable& character) {
    constexpr int kPocketMoney = 500;
    // Coins are earned as the character played so far, since the purchase in Shop0 comes only
    // after the choice; 500 are meant to be left over.
    if (!(state().*character.status)) EarnUpTo(character.price + kPocketMoney);
    GoHome();
    Tap("Action0");
    Choose(character.key);
    if (player_.ScreenName() == "Shop0") Tap("Shop0_buy");
    if (IsDialogue(player_.ScreenName())) Go(player_.ScreenName());
    if (IsHub(player_.ScreenName())) Go("Map_handler");
  }

  void Train(const Playable& character) {
    Go(InOrganisation() ? "Morvane1" : "Velmora2");
    Tap("Action3");
    while (state().*character.power < character.power_cap) WatchAdvert("ShowAdJutsu");
    Go("Map_handler");
  }

  void ClaimBounties() {
    Become(kRoster[0]);
    Go("Velmora1");
    Tap("Action1");
    for (std::size_t page = 0; page < kRivals.size(); ++page) {
      Tap("Action1_reward");
      Tap("Action1_right");
    }
  }

  const GameState& state() const { return player_.state(); }

  Player player_{""};
  std::set<std::string> attempts_;
  std::set<std::string> tried_this_round_;
  std::set<std::string> stories_told_;
  int steps_ = 0;
};

TEST_P(Playthrough, FromFirstTapToLastLine) {
  Go("Lang_" + GetParam());
  for (int round = 0; round < 5 && state().quest_tavor < 9; ++round) TryEveryMission({"Map0"});
  ASSERT_EQ(state().quest_tavor, 9);
  player_.Relaunch();
  Go("Map_handler");

  // Stops after two rounds in a row that leave the save unchanged. Training comes in round 3 and
  // idle rounds count from round 4, so the loop ends after round 5 at the earliest, and any change
  // sets the count back to 0.
  for (int round = 0, idle_rounds = 0; idle_rounds < 2; ++round) {
    const Save before = player_.game().sv();
    for (const Playable& character : kRoster) {
      Become(character);
      if (round == 3) Train(character);
      MakeTheRound();
    }
    idle_rounds = round > 3 && player_.game().sv() == before ? idle_rounds + 1 : 0;
  }
  const int coins = state().money;
  ClaimBounties();
  player_.Relaunch();

  EXPECT_THAT(stories_told_,
              testing::UnorderedElementsAre("tavor", "belvin", "mirela", "dorvan", "feldor",
                                            "garrow", "voskar", "thulbor"));
  EXPECT_EQ(state().money, coins + 9000);
  for (const Rival& rival : kRivals) EXPECT_EQ(state().*rival.bouts_won, rival.bouts + 1);
  EXPECT_THAT(player_.log.errors, testing::IsEmpty());
}

// The parameter gives both the test's name and the language button: Rus taps Lang_Rus.
INSTANTIATE_TEST_SUITE_P(In, Playthrough, testing::Values("Rus", "Eng", "Portu", "Spa", "Fra"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace velmora
