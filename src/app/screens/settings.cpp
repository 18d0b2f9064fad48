// The settings screen and its two links.

#include <fmt/core.h>

#include "app/captions.h"
#include "app/game.h"
#include "build_settings.h"

namespace velmora {
namespace {

constexpr Text kEasy{"Лёгкий", "Easy", "Fácil", "Fácil", "Facile"};
constexpr Text kNormal{"Нормальный", "Normal", "Normal", "Normal", "Normal"};
constexpr Text kHard{"Сложный", "Hard", "Difícil", "Difícil", "Difficile"};
constexpr Text kFollowTheUpdates{"Следите за обновлениями \n на моём {0}",
                                 "Follow the updates \n on my {0}",
                                 "Fique atento às novidades \n no meu {0}",
                                 "Estén atentos \n a las actualizaciones \n en mi {0}",
                                 "Restez à l'écoute \n des mises à jour \n sur mon {0}"};

/// In the order of `kLevelKeys`; each marks its own difficulty.
constexpr std::array<std::string_view, 3> kLevelClips{"Action6", "Action6_1", "Action6_2"};

}  // namespace

void Game::Action6() {
  const ScreenRefs& screen = scene_.action6;
  MoveCameraTo(screen);
  const auto chosen = language();
  // The camera has already moved, but without a language neither captions nor a level clip follow.
  if (!chosen) return;

  // Fills labels 0 to 3; label 4 is written separately because its text takes an argument.
  screen.WriteCaptions({kEasy, kNormal, kHard, kBackward}, *chosen);
  // The inner format puts the platform and the address on two lines, and the result replaces {0}
  // in the translated sentence.
  screen.text[4]->text =
      kFollowTheUpdates.In(*chosen, fmt::format("{}: \n {}", settings::kDonationPlatform,
                                                settings::ShownAddress(settings::kMakerPage)));
  for (std::size_t i = 0; i < kLevelKeys.size(); ++i) {
    // Takes the place of the usual opening. The two arrays share the index, so they must keep the
    // same order; a level that is not among the keys plays no clip.
    if (state_.level == kLevelKeys[i]) screen.fade->Play(kLevelClips[i]);
  }
}

void Game::ChangeSetting(std::string Save::*setting, const std::string& value) {
  // Stored first, so that redrawing the screen already shows the new value.
  Store(setting, value);
  Action6();
}

void Game::OpenSite() { services_.links.Open(settings::kMakerPage); }

void Game::OpenPage() { services_.links.Open(settings::kOtherAppPage); }

}  // namespace velmora
