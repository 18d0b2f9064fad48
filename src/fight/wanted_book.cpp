// The wanted book: a page for each rival, with the bouts won and the bounty.

#include <fmt/core.h>

#include "app/game.h"
#include "fight/rivals.h"

namespace velmora {
namespace {

constexpr Text kBounty{"Награда: {0} Рё", "Reward: {0} Re", "Recompensa: {0} Re", "Premio: {0} Re",
                       "Récompense: {0} Re"};
constexpr Text kGetReward{"Получить награду", "Get reward", "Receba uma recompensa",
                          "Obtener un premio", "Obtenez une récompense"};

// `at` throws for a page outside `kRivals`, so `opt_bingo` has to stay in range; the arrows wrap
// it for that reason.
const Rival& OnPage(int page) { return kRivals.at(static_cast<std::size_t>(page)); }

// For a rival with three bouts, 0 to 3 wins select the star picture of that number, 3 also shows
// the reward button, and 4 means claimed. Any other count leaves the page as it was.
void ShowProgress(const SceneRefs& scene, const Rival& rival, int won) {
  if (won < 0 || won > rival.bouts + 1) return;
  const bool claimed = won > rival.bouts;
  if (!claimed) {
    const Pictures& stars = rival.bouts == 3 ? scene.sprite_stars3 : scene.sprite_stars4;
    scene.image_action1[0]->picture = stars.at(static_cast<std::size_t>(won));
  }
  scene.object_action1[0]->shown = !claimed;
  scene.object_action1[1]->shown = won == rival.bouts;
  scene.object_action1[2]->shown = claimed;
}

}  // namespace

// The arrows and the reward come back through here, so each of them also replays the opening.
void Game::Action1() {
  const ScreenRefs& screen = scene_.action1;
  MoveCameraTo(screen);
  if (const auto chosen = language()) {
    const Rival& rival = OnPage(state_.opt_bingo);
    screen.character[0]->picture = scene_.Portrait(rival.key, 2);
    screen.text[0]->text =
        fmt::format("{}\n\n{}", rival.name.In(*chosen), kBounty.In(*chosen, rival.bounty));
    screen.text[1]->text = kGetReward.In(*chosen);
    ShowProgress(scene_, rival, state_.*rival.bouts_won);
  }
  screen.PlayOpening();
}

void Game::Action1_left() {
  state_.opt_bingo = Wrapped(state_.opt_bingo - 1, kRivals.size());
  Action1();
}

void Game::Action1_right() {
  state_.opt_bingo = Wrapped(state_.opt_bingo + 1, kRivals.size());
  Action1();
}

// Pays only once because the redrawn page no longer shows the button.
void Game::Action1_reward() {
  const Rival& rival = OnPage(state_.opt_bingo);
  // One past the number of bouts marks the bounty as claimed: pelham's counter goes to 4. It has
  // to be stored before `Action1` redraws the page from it.
  Store(rival.bouts_won, rival.bouts + 1);
  StoreSum(&Save::money, rival.bounty);
  Action1();
}

}  // namespace velmora
