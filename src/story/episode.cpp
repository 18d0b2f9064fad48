/*
 * Makes the endings of dialogues and picks the episode around a fight. A function such as LeaveBy
 * creates an Ending, and the && methods each add to that temporary and pass it on, so calls can be
 * chained.
 */
#include "story/episode.h"

#include "app/game.h"

namespace velmora {

Ending Ending::Storing(Counter counter, int value) && {
  writes.push_back({counter, value});
  return std::move(*this);
}

Ending Ending::ClearingStory() && {
  clears_story = true;
  return std::move(*this);
}

Ending Ending::PlayingAs(std::string_view key) && {
  player = key;
  return std::move(*this);
}

Ending Ending::ResumingAt(int step) && {
  next = step;
  return std::move(*this);
}

std::optional<Episode> AroundFight::Choose(std::string_view story) && {
  // Without this the same outcome would still be pending, and be told again, at the next visit.
  lost.ending.clears_story = won.ending.clears_story = true;
  if (story == "none") return std::move(before);
  if (story == "lose1") return std::move(lost);
  if (story == "win1") return std::move(won);
  // Any other value of `story` selects no episode.
  return std::nullopt;
}

Ending LeaveBy(Routine exit) { return {.exit = exit}; }

Ending ToMap() { return LeaveBy(&Game::Map_handler); }

Ending ToGate() { return LeaveBy(&Game::Gate_handler); }

Ending ToDunhollow() { return LeaveBy(&Game::Dunho_handler); }

Ending FightAgainst(std::string_view enemy, int signs) {
  return {.exit = &Game::Print, .clears_story = true, .enemy = enemy, .combo = signs};
}

Ending CutScene(std::string_view key) { return {.exit = &Game::Result, .enemy = key}; }

}  // namespace velmora
