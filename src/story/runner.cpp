// The dialogue runner: the one place where an episode becomes portraits, labels, clips and
// progress.

#include <cstdint>

#include "app/game.h"
#include "build_settings.h"
#include "story/episode.h"

namespace velmora {
namespace {

void ShowLine(const SceneRefs& scene, const DialogueRefs& screen, const Dialogue& dialogue,
              std::size_t number, Language language) {
  const Line& line = dialogue.lines.at(number);
  for (const auto& [slot, list, picture] : PortraitsAt(dialogue, number)) {
    screen.character.at(slot)->picture = scene.Portrait(list, picture);
  }
  screen.nameCharacter->text = line.speaker.name.In(language);
  screen.textDialog->text = line.text.In(language, settings::ShownAddress(settings::kUpdatePage));
  if (screen.box != nullptr) screen.box->shown = line.cue.shows_box;

  // The first line always gets the opening, so a clip in its cue is ignored.
  if (number == 0) {
    screen.PlayOpening();
  } else if (!line.cue.clip.empty()) {
    screen.fade->Play(line.cue.clip);
  }
}

}  // namespace

void Game::Perform(Place place, const std::optional<Episode>& episode) {
  const DialogueRefs& screen = scene_.dialogues.at(place);
  MoveCameraTo(screen);
  BlankFigures(screen);
  if (screen.box != nullptr) screen.box->shown = false;
  screen.way_out->shown = true;

  const auto chosen = language();
  if (!chosen || !episode) return;
  const std::int64_t length = std::ssize(episode->dialogue.lines);
  // Signed arithmetic lets a position before the episode come out negative instead of wrapping.
  // With first_step 10 and four lines, next 12 gives step 2, the third line; 14 gives step 4 and
  // the ending; 9 or 15 shows nothing. An episode without lines concludes at once, whatever next
  // holds.
  const std::int64_t step = length == 0 ? 0 : std::int64_t{state_.next} - episode->first_step;
  if (step < 0 || step > length) return;

  screen.way_out->shown = false;
  if (step == length) {
    Conclude(episode->ending);
    return;
  }
  ShowLine(scene_, screen, episode->dialogue, static_cast<std::size_t>(step), *chosen);
  ++state_.next;
}

// An empty enemy or player and a combo of 0 mean "leave as it is", so an ending cannot reset these
// fields to such values. The exit must stay last, because the handler it calls may read the state
// written above.
void Game::Conclude(const Ending& ending) {
  state_.next = ending.next;
  for (const auto& [counter, value] : ending.writes) Store(counter, value);
  if (ending.clears_story) state_.story = "none";
  if (!ending.enemy.empty()) state_.enemy = ending.enemy;
  if (ending.combo != 0) state_.combo = ending.combo;
  if (!ending.player.empty()) state_.player = ending.player;
  (this->*ending.exit)();
}

}  // namespace velmora
