#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/memory_services.h"
#include "support/session.h"

namespace velmora {

/// Plays a session by the names of its buttons, and says what is on the screen. Asking for
/// something that is not on the screen throws, which fails the test.
class Player {
 public:
  /// A save that is past the opening.
  static constexpr std::string_view kPastOpening = "lang=eng quest_tavor=9";

  /// Launches from a save with these settings (see state_text.h), or with none from no file at all.
  explicit Player(std::string_view save = kPastOpening, const SessionOptions& options = {});

  /// Quits, and launches from the file that this wrote.
  void Relaunch();
  /// Puts the running game into a state, even one that no save could hold.
  void Given(std::string_view settings);

  /// Taps the first enabled button that calls the routine.
  void Tap(std::string_view routine);
  void Wait(double seconds) { session_->Wait(seconds); }
  /// Waits until such a button is enabled, and taps it.
  void TapWhenEnabled(std::string_view routine);
  /// Taps through dialogue until the camera has left the screen; returns the number of taps.
  int FinishDialogue();
  /// Reads the combination off the scroll, enters it with or without a mistake, and closes the
  /// video.
  void Fight(bool win);
  /// The same, but leaves the video playing.
  void EnterSigns(bool correctly);
  /// The routines of the taps that EnterSigns makes, in order.
  std::vector<std::string> SignsToEnter(bool correctly) const;

  /// The routine that opens the screen in view; "Lang" and "Result" for the two without clips.
  std::string ScreenName() const;
  bool CanTap(std::string_view routine) const;
  /// The routines of the buttons in view, enabled or not.
  std::vector<std::string> ButtonsInView() const;
  /// The routines of the enabled buttons in view, each once, in the order of their names.
  std::vector<std::string> TappableInView() const;
  /// Whether a node of that name is in view, and not faded out.
  bool Sees(std::string_view name) const;
  std::string TextOf(std::string_view label) const;
  /// The name of the picture in a slot, such as "tavor[2]".
  std::string PictureIn(std::string_view slot) const;
  /// The texts in view that do not fit their labels.
  std::vector<std::string> Overflowing() const;
  /// The clips started since the last call.
  std::vector<std::string> TakeClips();

  Session& session() { return *session_; }
  Stage& stage() const { return session_->stage(); }
  Game& game() { return session_->app().game(); }
  const GameState& state() const { return session_->app().game().state(); }

  MemoryStorage storage;
  RecordingLog log;

 private:
  SessionOptions options_;
  std::unique_ptr<Session> session_;
};

}  // namespace velmora
