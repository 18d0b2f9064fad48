// Mirela's flower search and garrow's box hunt.

#include "app/game.h"

namespace velmora {
namespace {

constexpr Text kFindAFlower{"Найди цветок", "Find a flower", "Encontre uma flor",
                            "Encuentra una flor", "Trouver une fleur"};

// The length of the running clip is the time limit; its last event is the loss.
constexpr std::string_view kFirstFlowerClip = "Action2";
constexpr std::string_view kLaterFlowerClip = "Action2_1";

}  // namespace

void Game::Action2() {
  MoveCameraTo(scene_.action2);
  if (const auto chosen = language()) scene_.action2.WriteCaptions({kFindAFlower}, *chosen);
  AskForFlower(0);
  scene_.action2.fade->Play(kFirstFlowerClip);
}

void Game::AskForFlower(std::size_t flower) {
  scene_.image_action2[0]->picture = scene_.sprite_flower.at(flower);
  for (std::size_t i = 0; i < scene_.button_action2.size(); ++i) {
    scene_.button_action2[i]->enabled = i == flower;
  }
}

void Game::Action2_flower() {
  const auto found = static_cast<std::size_t>(++state_.mirela_flower);
  const std::size_t wanted = scene_.sprite_flower.size();
  if (found < wanted) {
    AskForFlower(found);
    scene_.action2.fade->Play(kLaterFlowerClip);
  } else if (found == wanted) {
    scene_.action2.fade->Stop(kLaterFlowerClip);
    state_.story = "win";
    Gate1_quest();
  }
}

void Game::Action2_lose() {
  state_.mirela_flower = 0;
  state_.story = "lose";
  Gate1_quest();
}

void Game::Find_box() {
  // Each box leaves the way its own quest screen does.
  constexpr std::array kExits{&Game::Gate_handler, &Game::Map_handler, &Game::Gate_handler};
  const auto box = static_cast<std::size_t>(state_.garrow_box);
  if (box >= kExits.size()) return;
  ++state_.garrow_box;
  state_.next = 0;
  (this->*kExits[box])();
}

}  // namespace velmora
