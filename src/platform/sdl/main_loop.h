#pragma once

#include <chrono>

#include "platform/application.h"
#include "platform/pointer.h"
#include "platform/quit_signals.h"
#include "platform/sdl/music_loop.h"
#include "platform/sdl/window.h"

namespace velmora::sdl {

/// Turns the window's events and the passing of time into taps, frames, pauses and the quit.
class MainLoop {
 public:
  MainLoop(Application& application, const Stage& stage, Window& window, MusicLoop& music)
      : application_(application), stage_(stage), window_(window), music_(music), pointer_(stage) {}

  /// Returns when the window is closed or a signal arrives. The application is told to quit even
  /// if an exception ends the loop, and if the display goes away, after which the process ends
  /// with a failure status. False if the application's last word was that it could not save, or
  /// if the display went away.
  bool Run(const QuitSignals& signals);
  /// As if the window had been closed.
  void End() { closed_ = true; }

 private:
  using Clock = std::chrono::steady_clock;

  void RunUntilQuit(const QuitSignals& signals);
  void WaitForInput();
  void Handle(const SDL_Event& event);
  void Close();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void RunFrame();
  void SetPaused(bool paused);

  Application& application_;
  const Stage& stage_;
  Window& window_;
  MusicLoop& music_;
  Pointer pointer_;
  Clock::time_point last_frame_ = Clock::now();
  bool paused_ = false;
  bool closed_ = false;
  bool quit_on_close_ = false;
  bool saved_ = false;
};

}  // namespace velmora::sdl
