#pragma once

#include <chrono>

#include "platform/application.h"
#include "platform/pointer.h"
#include "platform/quit_signals.h"
#include "platform/sdl/music_loop.h"
#include "platform/sdl/window.h"

namespace velmora::sdl {

/// Xlib ends the process as soon as its connection breaks, from deep inside whatever call noticed.
/// While this watch lasts, the application is first told to quit, so that it saves; then the
/// process ends with a failure status, and nothing more is said to the display. The watch is set
/// through the Xlib that SDL loaded, where SDL is on X11.
class DisplayWatch {
 public:
  /// Xlib's handler, which takes the display.
  using Handler = int (*)(void*);
  /// Sets a handler and returns the one before.
  using SetHandler = Handler (*)(Handler);

  explicit DisplayWatch(Application& application);
  DisplayWatch(Application& application, SetHandler set);
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  /// Puts back the handler before.
  ~DisplayWatch();

 private:
  void Watch(Application& application);

  void* library_ = nullptr;
  SetHandler set_ = nullptr;
  Handler previous_ = nullptr;
};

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
