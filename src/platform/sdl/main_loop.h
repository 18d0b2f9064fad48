#pragma once

#include <chrono>
#include <span>

#include "platform/application.h"
#include "platform/pointer.h"
#include "platform/quit_signals.h"
#include "platform/sdl/music_loop.h"
#include "platform/sdl/window.h"

namespace velmora::sdl {

/// Xlib ends the process as soon as its connection breaks, from deep inside whatever call noticed,
/// and at any error that the display sends back. While this watch lasts, the loss of the display,
/// and an error about one of the game's own windows (which another program may have destroyed),
/// first tell the application to quit, so that it saves; then the process ends with a failure
/// status, and nothing more is said to the display. Any other error is logged, and play goes on.
/// The watch is set through the Xlib that SDL loaded, where SDL is on X11.
class DisplayWatch {
 public:
  /// Xlib's handlers: of the lost connection, which takes the display, and of an error, which
  /// takes the display and the XErrorEvent.
  using LostHandler = int (*)(void* display);
  using ErrorHandler = int (*)(void* display, void* error);
  /// Xlib's calls that set each and return the one before.
  struct Setters {
    LostHandler (*lost)(LostHandler) = nullptr;
    ErrorHandler (*error)(ErrorHandler) = nullptr;
  };

  DisplayWatch(Application& application, const Window& window);
  /// With `windows` for the X ids of the game's windows.
  DisplayWatch(Application& application, std::span<const unsigned long> windows, Setters set);
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  /// Puts back the handlers before.
  ~DisplayWatch();

 private:
  void Watch(Application& application, std::span<const unsigned long> windows);

  void* library_ = nullptr;
  Setters set_;
  LostHandler previous_lost_ = nullptr;
  ErrorHandler previous_error_ = nullptr;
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
