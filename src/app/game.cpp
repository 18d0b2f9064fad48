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
    constexpr std::array<const Notice*, 4> kTold{&kSaveMovedAside, &kSaveInTheWay, &kSaveUnreadable,
                                                 &kSaveDamagedInPlace};
    TellAboutSave(*kTold.at(trouble->kind), trouble->file);
  }
}

void Game::TellUnguarded(const std::filesystem::path& folder) { TellAboutSave(kUnguarded, folder); }

void Game::SaveOnPause(bool paused) {
  if (!paused) return;
  const SaveFile::Outcome outcome = save_file_.Write(sv_);
  if (outcome == SaveFile::Outcome::kSaved) ArmSaveNotices();
  // Once is enough until a save succeeds again: the game goes on trying at every pause.
  if (outcome == SaveFile::Outcome::kFailed && !std::exchange(told_save_failed_, true)) {
    TellAboutSave(kSaveFailed, save_file_.path());
  }
}

bool Game::SaveOnQuit() {
  keeps_window_open_ = false;
  const SaveFile::Outcome outcome = save_file_.Write(sv_);
  if (outcome == SaveFile::Outcome::kSaved) ArmSaveNotices();
  if (outcome != SaveFile::Outcome::kFailed) return true;
  keeps_window_open_ = !std::exchange(told_close_failed_, true);
  if (keeps_window_open_) TellAboutSave(kSaveFailedOnClosing, save_file_.path());
  return false;
}

void Game::ArmSaveNotices() {
  told_save_failed_ = false;
  told_close_failed_ = false;
}

void Game::CloseNotice() {
  scene_.notice.Hide();
  if (waiting_notices_.empty()) return;
  const auto [notice, file] = waiting_notices_.front();
  waiting_notices_.pop_front();
  TellAboutSave(*notice, file);
}

void Game::TellAboutSave(const Notice& notice, const std::filesystem::path& file) {
  const auto is_failed_save = [](const Notice* told) {
    return told == &kSaveFailed || told == &kSaveFailedOnClosing;
  };
  // One at a time: the next is shown when the player closes this one. Only a failed save is told
  // at once, since the player may be closing the game: the notice it covers comes back after it,
  // unless that was a failed save too, which it makes out of date.
  if (scene_.notice.shown()) {
    if (!is_failed_save(&notice)) {
      waiting_notices_.emplace_back(&notice, file);
      return;
    }
    if (!is_failed_save(shown_notice_)) waiting_notices_.emplace_front(shown_notice_, shown_file_);
  }
  shown_notice_ = &notice;
  shown_file_ = file;
  scene_.notice.Show(language(), notice, file.string(), services_.text);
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
