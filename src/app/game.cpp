#include "app/game.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "fight/fight_table.h"

namespace velmora {
namespace {

/// Until tavor's story is past this step, every launch tells it from the beginning.
constexpr int kLastStepOfOpening = 8;

}  // namespace

Game::Game(const Services& services)
    : services_(services),
      save_file_(services.storage, services.log),
      ad_slots_(services.ads, services.log) {}

void Game::Launch() {
  services_.ads.Initialize([this] { ad_slots_.AdvertInitialized(); });
  services_.music.SetVolume(kMusicVolume);

  sv_ = save_file_.Read().value_or(Save{});
  static_cast<Save&>(state_) = sv_;

  if (state_.lang == "none") {
    Lang();
  } else if (state_.quest_tavor > kLastStepOfOpening) {
    Home_handler();
  } else {
    Store(&Save::quest_tavor, 0);
    Velmora2_quest();
  }
}

void Game::SaveOnPause(bool paused) {
  if (paused) save_file_.Write(sv_);
}

void Game::SaveOnQuit() { save_file_.Write(sv_); }

void Game::Lang() { scene_.mainCamera->position = kLanguageScreenPosition; }

void Game::StartStoryIn(const std::string& lang) {
  Store(&Save::lang, lang);
  Store(&Save::quest_tavor, 0);
  Store(&Save::player, "tavor");
  Velmora2_quest();
}

void Game::StoreSum(Counter counter, int addend) {
  using Limits = std::numeric_limits<int>;
  const std::int64_t sum = std::int64_t{state_.*counter} + addend;
  Store(counter, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void Game::BlankFigures(const ScreenRefs& screen) {
  for (Image* slot : screen.character) slot->picture = scene_.sprite_empty[0];
}

}  // namespace velmora
