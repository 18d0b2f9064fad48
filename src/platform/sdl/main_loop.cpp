#include "platform/sdl/main_loop.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace velmora::sdl {
namespace {

using std::chrono::milliseconds;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): Xlib hands over no context.
std::atomic<Application*> application_on_display = nullptr;
/// The X ids of the game's windows; none is 0.
std::array<std::atomic<unsigned long>, 2> own_windows{};
/// The thread in a handler that ends the game, once one does.
std::atomic<std::thread::id> losing_thread{};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

/// Saves and ends the process, once, whichever thread comes first and however often.
[[noreturn]] void SaveAndEnd(const char* why) {
  std::thread::id none{};
  const std::thread::id self = std::this_thread::get_id();
  if (!losing_thread.compare_exchange_strong(none, self)) {
    // Called again from inside the save, which cannot go on without the display: the save file is
    // only ever replaced whole, so the last good one stays.
    if (none == self) _exit(EXIT_FAILURE);
    // Another thread that noticed waits for the first to finish saving and end the process.
    while (true) std::this_thread::sleep_for(std::chrono::hours(1));
  }
  std::fputs(why, stderr);
  if (Application* application = application_on_display.load()) application->Quit();
  // Nothing may run that would speak to the display again.
  _exit(EXIT_FAILURE);
}

int OnDisplayLost(void* /*display*/) {
  SaveAndEnd("error: the display has gone away; saving and quitting\n");
}

int OnDisplayError(void* /*display*/, void* event) {
  const auto& error = *static_cast<const XErrorEvent*>(event);
  // Nothing else can make the game's windows go: another program destroyed one. Whatever the
  // request was, the window will not come back.
  if (std::ranges::any_of(own_windows, [&](const auto& id) { return id == error.resourceid; })) {
    SaveAndEnd("error: the game's window has gone away; saving and quitting\n");
  }
  // About another program's window, say, gone while it was asked about. Naming the error would
  // take another request.
  std::fprintf(stderr, "error: the display refused request %d.%d about 0x%lx (error %d)\n",
               error.request_code, error.minor_code, error.resourceid, error.error_code);
  return 0;
}

/// A little under a sixtieth of a second, so that the display sets the pace where it can.
constexpr milliseconds kMovingFrame{15};
/// Still often enough for the count-downs, and to notice a signal.
constexpr milliseconds kStillFrame{100};

}  // namespace

DisplayWatch::DisplayWatch(Application& application, const Window& window) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
  library_ = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (library_ == nullptr) return;
  set_.lost = reinterpret_cast<decltype(set_.lost)>(dlsym(library_, "XSetIOErrorHandler"));
  set_.error = reinterpret_cast<decltype(set_.error)>(dlsym(library_, "XSetErrorHandler"));
  Watch(application, window.XWindows());
}

DisplayWatch::DisplayWatch(Application& application, std::span<const unsigned long> windows,
                           Setters set)
    : set_(set) {
  Watch(application, windows);
}

void DisplayWatch::Watch(Application& application, std::span<const unsigned long> windows) {
  if (set_.lost == nullptr || set_.error == nullptr) return;
  for (std::size_t i = 0; i < own_windows.size(); ++i) {
    own_windows[i] = i < windows.size() ? windows[i] : 0;
  }
  application_on_display = &application;
  previous_lost_ = set_.lost(&OnDisplayLost);
  previous_error_ = set_.error(&OnDisplayError);
}

DisplayWatch::~DisplayWatch() {
  if (set_.lost != nullptr && set_.error != nullptr) {
    set_.lost(previous_lost_);
    set_.error(previous_error_);
  }
  application_on_display = nullptr;
  for (auto& id : own_windows) id = 0;
  if (library_ != nullptr) dlclose(library_);
}

bool MainLoop::Run(const QuitSignals& signals) {
  const DisplayWatch watch(application_, window_);
  try {
    RunUntilQuit(signals);
  } catch (...) {
    application_.Quit();
    throw;
  }
  if (!quit_on_close_) saved_ = application_.Quit();
  return saved_;
}

void MainLoop::RunUntilQuit(const QuitSignals& signals) {
  RunFrame();
  window_.Show(stage_);
  music_.Start();
  while (!closed_) {
    // Asked first, so that taps made before the signal still count.
    closed_ = signals.Received();
    WaitForInput();
    RunFrame();
    window_.Show(stage_);
  }
}

void MainLoop::WaitForInput() {
  const bool moving = (stage_.animating() || window_.ReadingAhead()) && !paused_;
  const auto due = last_frame_ + (moving ? kMovingFrame : kStillFrame);
  const auto wait = std::chrono::ceil<milliseconds>(due - Clock::now()).count();
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<milliseconds::rep>(wait, 0))) == 0) {
    return;
  }
  do {
    Handle(event);
  } while (SDL_PollEvent(&event) != 0);
}

void MainLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: Close(); break;
    case SDL_APP_TERMINATING: closed_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_RENDER_DEVICE_RESET:
      window_.ForgetTextures();
      window_.Invalidate();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // Not every desktop gives the focus back to a window that is clicked.
      SetPaused(false);
      pointer_.Press(window_.ToDesignUnits(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      pointer_.Move(window_.ToDesignUnits(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // The frame before keeps the time spent waiting out of a clip that the tap starts. The one
      // after lets the frame routine lock its buttons before another tap can land.
      RunFrame();
      pointer_.Release(window_.ToDesignUnits(event.button.x, event.button.y));
      RunFrame();
      break;
    default: break;
  }
}

void MainLoop::Close() {
  // Told here, while a failed save can still be said in the window, if the application asks.
  RunFrame();
  saved_ = application_.Quit();
  // SDL tells of a Wayland compositor that went away as a quit, and there is no window left.
  const bool display_lost = window_.DisplayLost();
  if (display_lost) std::fputs("error: the display has gone away; saved and quitting\n", stderr);
  closed_ = saved_ || display_lost || !application_.KeepsWindowOpen();
  saved_ = saved_ && !display_lost;
  quit_on_close_ = closed_;
}

void MainLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
    case SDL_WINDOWEVENT_CLOSE: Close(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: window_.Invalidate(); break;
    default: break;
  }
}

void MainLoop::RunFrame() {
  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> elapsed = now - std::exchange(last_frame_, now);
  if (!paused_) application_.Frame(elapsed.count());
}

void MainLoop::SetPaused(bool paused) {
  if (paused == paused_) return;
  RunFrame();
  paused_ = paused;
  pointer_.Cancel();
  music_.SetPaused(paused);
  application_.Pause(paused);
}

}  // namespace velmora::sdl
