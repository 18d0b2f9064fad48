// The hand-sign fight, from drawing the combination to handing the outcome back to its scene.

#include <fmt/core.h>

#include "app/game.h"
#include "fight/fight_table.h"

namespace velmora {
namespace {

bool IsFightSize(int signs) { return signs == 3 || signs == 5; }

}  // namespace

// With three signs, taps 1 to 3 give slots 1 to 3; with five, taps 1 to 5 give slots 0 to 4.
std::optional<std::size_t> SlotOfTap(int signs, int tap) {
  if (!IsFightSize(signs) || tap < 1 || tap > signs) return std::nullopt;
  // A fight of three signs uses the middle three of the five.
  const int first_slot = signs == 3 ? 1 : 0;
  return static_cast<std::size_t>(first_slot + tap - 1);
}

// Every slot gets a sign and a picture, even for a fight of three, which judges only the middle
// ones.
void Game::Print() {
  state_.signs_made.clear();
  for (int& sign : state_.combination) sign = services_.random.Range(0, kSignCount);
  for (std::size_t slot = 0; slot < state_.combination.size(); ++slot) Print_combo(slot);
  Fight();
}

void Game::Print_combo(std::size_t slot) {
  const auto sign = static_cast<std::size_t>(state_.combination.at(slot));
  scene_.image_combo[slot]->picture = scene_.sprite_combo.at(sign);
}

void Game::Fight() {
  MoveCameraTo(scene_.fight);
  if (!IsFightSize(state_.combo)) return;
  scene_.image_scroll[0]->picture = scene_.sprite_scroll[state_.combo == 5 ? 1 : 0];
  // An unknown level plays no clip, though the camera and the scroll have changed by then.
  if (std::ranges::find(kLevelKeys, state_.level) == kLevelKeys.end()) return;
  scene_.fight.fade->Play(fmt::format("Print{}{}", state_.combo, state_.level));
}

void Game::Hand(int sign) {
  state_.hand = sign;
  // Counted before the check, so that the first tap is number 1.
  ++state_.click;
  Check();
}

void Game::Check() {
  const std::optional<std::size_t> slot = SlotOfTap(state_.combo, state_.click);
  if (!slot) return;
  const bool right = state_.hand == state_.combination.at(*slot);
  if (right) ++state_.right;
  state_.signs_made.push_back({state_.hand, right});

  if (state_.click == state_.combo) {
    Result();
  } else {
    scene_.fight.fade->Play("Print");
  }
}

void Game::Result() {
  const FightRow* row = FindFight(state_, state_.enemy);
  if (row == nullptr) return;
  if (row->is_cut_scene()) {
    PlayVideo(row->win_video);
    return;
  }

  // A win takes every sign: 4 right out of 5 is a loss.
  const bool won = state_.right == row->signs;
  // Both counters must be back at 0 for the next fight, since `Print` does not reset them.
  state_.click = 0;
  state_.right = 0;
  if (row->video(won).empty()) {
    HandBack(*row, won);
  } else {
    // `CloseVideo` reads this to learn which video to stop.
    state_.story = won ? "win" : "lose";
    PlayVideo(row->video(won));
  }
}

void Game::PlayVideo(std::string_view video) {
  scene_.mainCamera->position = kVideoScreenPosition;
  services_.music.SetVolume(kMusicVolumeDuringVideo);
  scene_.videos->Play(video);
}

// Looks the row up anew, so `enemy` and the bout's counter must stay as they were in `Result`. A
// loss of belvin against "none" has no video and never gets here, so closing belvin_fire means a
// win.
void Game::CloseVideo() {
  const FightRow* row = FindFight(state_, state_.enemy);
  if (row == nullptr || row->win_video.empty()) return;

  // Where a row has only one video, there is no need to ask which was shown.
  const bool won = row->lose_video.empty() || state_.story == "win";
  if (!won && state_.story != "lose") return;

  scene_.videos->Stop(row->video(won));
  services_.music.SetVolume(kMusicVolume);
  HandBack(*row, won);
}

// A cut-scene leaves `story` alone. The routine runs last, once `story` is final; voskar against
// selvek goes on to `Event0` after a win and to `Event2` after a loss.
void Game::HandBack(const FightRow& row, bool won) {
  state_.signs_made.clear();
  if (!row.outcome_matters) {
    state_.story = "end";
  } else if (!row.is_cut_scene()) {
    state_.story = won ? "win1" : "lose1";
  }
  (this->*(won && row.scene_after_win != nullptr ? row.scene_after_win : row.scene))();
}

// Follows the selvek_awakening cut-scene. Changing `enemy` makes `Result` find the row of three
// signs instead of the cut-scene again.
void Game::FightAwakenedSelvek() {
  state_.combo = 3;
  state_.enemy = "selvek";
  Print();
}

}  // namespace velmora
