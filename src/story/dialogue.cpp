/*
 * Derives new dialogues by copying, leaving the source as it was, and finds a line's portraits by
 * replaying the dialogue up to that line.
 */
#include "story/dialogue.h"

#include <algorithm>
#include <span>

namespace velmora {

Dialogue Dialogue::First(std::size_t count) const {
  const auto first = std::span(lines).first(std::min(count, lines.size()));
  return {stage, {first.begin(), first.end()}};
}

Dialogue Dialogue::Then(const std::vector<Line>& more) const {
  Dialogue longer = *this;
  longer.lines.insert(longer.lines.end(), more.begin(), more.end());
  return longer;
}

std::vector<ShownPortrait> PortraitsAt(const Dialogue& dialogue, std::size_t line) {
  // The checked `at` throws for a line out of range, before the span below could run past the end.
  const std::vector<OddPortrait>& exceptions = dialogue.lines.at(line).cue.portraits;

  const Lineup* stage = &dialogue.stage;
  std::string_view lit;
  // Lineup and light both carry over from earlier lines, so the replay starts at the first line
  // and the last change wins.
  for (const Line& said : std::span(dialogue.lines).first(line + 1)) {
    if (said.cue.stage) stage = &*said.cue.stage;
    if (!said.speaker.list.empty()) lit = said.speaker.list;
  }

  std::vector<ShownPortrait> portraits;
  for (const auto& [slot, actor] : *stage) {
    // In look 2, picture 4 speaks and picture 3 listens.
    std::size_t picture = actor.list == lit ? actor.speaking_picture() : actor.listening_picture();
    const auto exception = std::ranges::find(exceptions, slot, &OddPortrait::slot);
    if (exception != exceptions.end()) picture = exception->picture;
    portraits.push_back({slot, actor.list, picture});
  }
  return portraits;
}

}  // namespace velmora
