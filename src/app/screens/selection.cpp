// The character selection.

#include "app/game.h"

namespace velmora {
namespace {

bool IsOwned(const Playable& character, const Save& state) {
  // The key is tested first because tavor is owned from the start, whatever his flag says.
  return character.key == "tavor" || state.*character.status;
}

}  // namespace

void Game::Action0() {
  MoveCameraTo(scene_.action0);
  const Playable& character = browsed();
  std::size_t picture = IsOwned(character, state_) ? 1 : 0;
  // Comes second to override the 1: the character in play shows the speaking picture, other owned
  // ones the listening one.
  if (state_.player == character.key) picture = 2;
  scene_.action0.character[0]->picture = scene_.Portrait(character.key, picture);
  scene_.action0.PlayOpening();
}

void Game::Action0_left() {
  state_.opt = Wrapped(state_.opt - 1, kRoster.size());
  Action0();
}

void Game::Action0_right() {
  state_.opt = Wrapped(state_.opt + 1, kRoster.size());
  Action0();
}

void Game::Action0_character() {
  if (IsOwned(browsed(), state_)) {
    PlayAs(browsed());
  } else {
    Shop0();
  }
}

void Game::PlayAs(const Playable& character) {
  // Both values must be stored before ShowHub, which picks the visit and portrait from them.
  Store(&Save::player, std::string(character.key));
  Store(&Save::period, std::string(character.period));
  ShowHub(character.side == Side::kVillage ? kHome : kHideoutHome);
}

}  // namespace velmora
