#include "app/game.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "app/save_notices.h"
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

  if (const std::optional<SaveTrouble>& trouble = save_file_.trouble()) {
    constexpr std::array<const Text*, 3> kTold{&kSaveMovedAside, &kSaveUnreadable,
                                               &kSaveDamagedInPlace};
    TellAboutSave(*kTold.at(trouble->kind), trouble->file);
  }
}

void Game::SaveOnPause(bool paused) {
  if (!paused || save_file_.Write(sv_) != SaveFile::Outcome::kFailed) return;
  // Once is enough: the game goes on trying at every pause.
  if (!std::exchange(told_save_failed_, true)) TellAboutSave(kSaveFailed, save_file_.path());
}

bool Game::SaveOnQuit() {
  if (save_file_.Write(sv_) != SaveFile::Outcome::kFailed) return true;
  TellAboutSave(kSaveFailedOnClosing, save_file_.path());
  return false;
}

void Game::CloseNotice() { scene_.notice->shown = false; }

void Game::TellAboutSave(const Text& text, const std::filesystem::path& file) {
  const bool in_all_languages = !language().has_value();
  scene_.notice_one->shown = !in_all_languages;
  scene_.notice_all->shown = in_all_languages;
  (in_all_languages ? scene_.text_notice_all : scene_.text_notice_one)->text =
      NoticeIn(state_.lang, text, file.string());
  scene_.notice->shown = true;
}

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
