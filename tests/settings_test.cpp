/*
 * Drives the settings screen through a simulated player: each test taps buttons, then checks the
 * state, captions, clips or links that result. The fixture launches the game, copies its state and
 * only then opens the screen, so differences are counted from before the settings were opened.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "build_settings.h"
#include "support/player.h"
#include "support/state_text.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Settings : public testing::Test {
 protected:
  // Runs after both members are initialised, so these taps come later than the snapshot.
  Settings() {
    player.Tap("Map_handler");
    player.Tap("Action6");
  }

  Player player{"lang=eng quest_tavor=11 player=dorvan"};
  // Must stay declared below player: members are initialised in declaration order, and this copy
  // reads the player's state.
  const GameState before = player.state();
};

TEST_F(Settings, ALanguageButtonRedrawsTheScreenAndChangesNothingElse) {
  struct Case {
    std::string_view button;
    std::string_view changes;
    std::string_view captions;
    std::string_view note;
  };
  // Changes are measured from the launch in English, not from the previous row, so returning to
  // English after Russian must give an empty difference.
  const std::vector<Case> cases{
      {"Setting_Rus", "lang=rus", "Лёгкий|Нормальный|Сложный|Назад|",
       "Следите за обновлениями \n на моём"},
      {"Setting_Eng", "", "Easy|Normal|Hard|Back|", "Follow the updates \n on my"},
      {"Setting_Portu", "lang=portu", "Fácil|Normal|Difícil|Atrás|",
       "Fique atento às novidades \n no meu"},
      {"Setting_Spa", "lang=spa", "Fácil|Normal|Difícil|Atrás|",
       "Estén atentos \n a las actualizaciones \n en mi"},
      {"Setting_Fra", "lang=fra", "Facile|Normal|Difficile|En arrière|",
       "Restez à l'écoute \n des mises à jour \n sur mon"},
  };
  // Drops everything up to and including the double slash, since the note shows the address
  // without its scheme.
  const std::string_view address = settings::kMakerPage.substr(settings::kMakerPage.find("//") + 2);
  for (const auto& [button, changes, captions, note] : cases) {
    player.Tap(button);
    EXPECT_EQ(Differences(before, player.state()), changes);
    EXPECT_EQ(player.game().sv().lang, player.state().lang);

    std::string shown;
    for (std::size_t i = 0; i < 4; ++i) shown += player.TextOf(EntryName("text_action6", i)) + "|";
    EXPECT_EQ(shown, captions);
    EXPECT_EQ(player.TextOf("text_action6[4]"),
              fmt::format("{} {}: \n {}", note, settings::kDonationPlatform, address));
  }
}

TEST_F(Settings, EachDifficultyIsSavedAndMarkedByItsOwnClip) {
  const std::vector<std::pair<std::string, std::string>> clips{
      {"normal", "Action6_1"}, {"hard", "Action6_2"}, {"easy", "Action6"}};
  for (const auto& [level, clip] : clips) {
    // Empties the list first, so that only the clip of the next tap is compared.
    player.TakeClips();
    player.Tap("Level_" + level);
    EXPECT_THAT(player.TakeClips(), ElementsAre(clip));
    EXPECT_EQ(player.game().sv().level, level);
  }
}

TEST_F(Settings, TheLinksOpenOutsideAndLeaveTheScreenAsItIs) {
  player.Tap("OpenSite");
  player.Tap("OpenPage");
  // ElementsAre also fixes the order: the links must appear as they were tapped.
  EXPECT_THAT(player.session().outside().links,
              ElementsAre(settings::kMakerPage, settings::kOtherAppPage));
  EXPECT_EQ(player.ScreenName(), "Action6");
}

}  // namespace
}  // namespace velmora
