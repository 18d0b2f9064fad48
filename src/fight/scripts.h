#pragma once

// Small behaviours of the fight's and the flower search's screens, called by their clips' events.

#include "app/game.h"

namespace velmora::script {

/// Switches the twelve sign buttons together.
struct Hand {
  Buttons hand;

  void Hand_true() const { SetEnabled(true); }
  void Hand_false() const { SetEnabled(false); }

 private:
  void SetEnabled(bool enabled) const {
    for (Button* button : hand) button->enabled = enabled;
  }
};

/// Steps through the picture strip that answers each sign.
struct PrintStrip {
  static constexpr std::size_t kLastFrameShown = 16;

  Image* image_print;
  Pictures printer;

  void Print(std::size_t frame) const { image_print->picture = printer.at(frame); }
};

/// Starts the flower search, and ends it when the time is up.
struct Action2 {
  Buttons flower;
  Game* script;

  void Start_game() const {
    for (Button* button : flower) button->enabled = button == flower.front();
  }
  void End_game() const { script->Action2_lose(); }
};

}  // namespace velmora::script
