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
  /// if an exception ends the loop.
  void Run(const QuitSignals& signals);

 private:
  using Clock = std::chrono::steady_clock;

  void RunUntilQuit(const QuitSignals& signals);
  void WaitForInput();
  void Handle(const SDL_Event& event);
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
};

}  // namespace velmora::sdl
