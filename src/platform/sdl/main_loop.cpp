#include "platform/sdl/main_loop.h"

#include <algorithm>
#include <utility>

namespace velmora::sdl {
namespace {

using std::chrono::milliseconds;

/// A little under a sixtieth of a second, so that the display sets the pace where it can.
constexpr milliseconds kMovingFrame{15};
/// Still often enough for the count-downs, and to notice a signal.
constexpr milliseconds kStillFrame{100};

}  // namespace

void MainLoop::Run(const QuitSignals& signals) {
  try {
    RunUntilQuit(signals);
  } catch (...) {
    application_.Quit();
    throw;
  }
  application_.Quit();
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
  const auto due = last_frame_ + (stage_.animating() && !paused_ ? kMovingFrame : kStillFrame);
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
    case SDL_QUIT:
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

void MainLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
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
