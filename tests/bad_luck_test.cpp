// A player who taps, waits, pauses and relaunches at random must never crash the game or get stuck.
// For a long run, set VELMORA_RANDOM_ACTIONS to the number of actions for each of the cases, and
// VELMORA_RANDOM_SEED to play every case from that seed in place of its own.

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/player.h"

namespace velmora {
namespace {

struct Luck {
  const char* name;
  std::string_view save;
  SessionOptions options;
};

void PrintTo(const Luck& luck, std::ostream* out) { *out << luck.name; }

SessionOptions WithChosenSeed(SessionOptions options) {
  if (const char* seed = std::getenv("VELMORA_RANDOM_SEED"); seed != nullptr) {
    options.seed = static_cast<std::uint32_t>(std::stoul(seed));
  }
  return options;
}

constexpr std::string_view kRichAndTrained =
    "lang=rus quest_tavor=9 money=30000 power_tavor=7 power_belvin=7 power_mirela=7 power_garrow=7 "
    "power_dorvan=13 power_feldor=13 power_voskar=13 power_thulbor=13";

class BadLuck : public testing::TestWithParam<Luck> {
 protected:
  int Below(std::size_t bound) { return dice_.Range(0, static_cast<int>(bound)); }

  void TapAnyButton() {
    const std::vector<std::string> buttons = player_.ButtonsInView();
    const std::string& routine = buttons.at(static_cast<std::size_t>(Below(buttons.size())));
    if (player_.CanTap(routine)) {
      player_.Tap(routine);
    } else {
      player_.Wait(0.3);
    }
  }

  void ExpectAWayOn() {
    const std::string screen = player_.ScreenName();
    for (int taps = 0; taps < 500 && player_.ScreenName() == screen; ++taps) TapAnyButton();
    ASSERT_NE(player_.ScreenName(), screen) << ToJson(player_.state());
  }

  void Act() {
    const int roll = Below(1000);
    if (roll < 500 && player_.Sees("image_combo[2]")) {
      // Luck alone would hardly ever win a fight, and so never see what lies behind one.
      player_.EnterSigns(roll < 400);
    } else if (roll < 760) {
      TapAnyButton();
    } else if (roll < 900) {
      player_.session().Tap({static_cast<float>(Below(1280)), static_cast<float>(Below(720))});
    } else if (roll < 980) {
      player_.Wait(Below(100) / 100.0);
    } else if (roll < 985) {
      player_.session().app().Frame(static_cast<float>(Below(100)));
    } else if (roll < 992) {
      player_.session().Pause();
    } else if (roll < 999) {
      ExpectAWayOn();
    } else {
      const Save saved = player_.game().sv();
      player_.Relaunch();
      EXPECT_EQ(FromJson(player_.storage.text.value()), saved);
    }
  }

  SessionOptions options_ = WithChosenSeed(GetParam().options);
  Player player_{GetParam().save, options_};
  SeededRandom dice_{options_.seed};
};

TEST_P(BadLuck, NeverCrashesOrTraps) {
  const char* setting = std::getenv("VELMORA_RANDOM_ACTIONS");
  const int actions = setting != nullptr ? std::stoi(setting) : 20'000;
  SCOPED_TRACE("seed " + std::to_string(options_.seed));
  for (int action = 0; action < actions && !HasFailure(); ++action) {
    Act();
    const std::string screen = player_.ScreenName();
    const bool is_empty_dialogue = screen.ends_with("_quest") && player_.CanTap("Map_handler");
    // The one exception: a launch that restarts the opening for thulbor, who has no part in it.
    EXPECT_TRUE(!is_empty_dialogue ||
                (screen == "Velmora2_quest" && player_.state().quest_tavor == 0))
        << screen << " after action " << action << ": " << ToJson(player_.state());
  }
}

INSTANTIATE_TEST_SUITE_P(
    For, BadLuck,
    testing::Values(Luck{"ANewPlayer", "", {.seed = 1}},
                    Luck{"ARichPlayer", kRichAndTrained, {.seed = 2}},
                    Luck{"AnOfflinePlayer", kRichAndTrained, {.seed = 3, .online = false}},
                    Luck{"APlayerWithoutAdverts",
                         "lang=fra quest_tavor=4 money=30000",
                         {.seed = 4, .stock = HouseAdverts::Stock::kEmpty}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace velmora
