#pragma once

// Small behaviours of the scene that clip events call. They hold controls and know no game state.

#include <array>

#include "platform/application.h"
#include "platform/node.h"

namespace velmora::script {

/// The boot scene's only content.
struct Loading {
  static void Launch(SceneLoader& loader) { loader.LoadScene(SceneLoader::kMainScene); }
};

/// Keeps a dialogue from advancing while someone enters or leaves. A switch, not a count.
struct AdvanceLock {
  Button* next;

  void Button_false() const { next->enabled = false; }
  void Button_true() const { next->enabled = true; }
};

/// The two arrows of the character selection, or of the wanted book.
struct ArrowLock {
  Button* button_left;
  Button* button_right;

  void ButtonFalse() const { button_left->enabled = button_right->enabled = false; }
  void ButtonTrue() const { button_left->enabled = button_right->enabled = true; }
};

/// Locks the character shop while it says that the coins are too few.
struct Shop0 {
  Node* object0;
  std::array<Button*, 2> buttons;

  void Button_false() const { SetLocked(true); }
  void Button_true() const { SetLocked(false); }

 private:
  void SetLocked(bool locked) const {
    for (Button* button : buttons) button->enabled = !locked;
    object0->shown = locked;
  }
};

}  // namespace velmora::script
