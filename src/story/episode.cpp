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

Ending LeaveBy(Routine exit) { return {.exit = exit}; }

Ending ToMap() { return LeaveBy(&Game::Map_handler); }

Ending ToGate() { return LeaveBy(&Game::Gate_handler); }

Ending ToDunhollow() { return LeaveBy(&Game::Dunho_handler); }

Ending FightAgainst(std::string_view enemy, int signs) {
  return {.exit = &Game::Print, .clears_story = true, .enemy = enemy, .combo = signs};
}

Ending CutScene(std::string_view key) { return {.exit = &Game::Result, .enemy = key}; }

}  // namespace velmora
