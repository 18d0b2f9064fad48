/*
 * Steps the app by hand in frames of one sixtieth of a second, with taps fed in through a pointer
 * on the stage.
 */
#include "support/session.h"

#include <cmath>

namespace velmora {

Session::Session(Storage& storage, Log& log, const SessionOptions& options)
    : outside_(options.online),
      random_(options.seed),
      house_adverts_(stage_, options.stock),
      fonts_(Assets::OfThisProgram()),
      app_(RecordingStage(), {log, storage, outside_, random_, outside_, outside_,
                              options.ads != nullptr ? *options.ads : house_adverts_, fonts_}) {
  app_.Frame(kFrameSeconds);
}

// Runs while app_ is being built, so clips are recorded from the start; stage_ and outside_ are
// declared before app_ and exist by then.
Stage& Session::RecordingStage() {
  stage_.on_clip_played = [this](const std::string& clip) { outside_.clips.push_back(clip); };
  return stage_;
}

void Session::Tap(Vec2 point) {
  Pointer finger(stage_);
  finger.Press(point);
  finger.Release(point);
  app_.Frame(kFrameSeconds);
}

void Session::Wait(double seconds) {
  // Rounds to whole frames: 0.2 seconds runs 12, and less than half a frame runs none.
  for (auto frames = std::llround(seconds * 60); frames > 0; --frames) app_.Frame(kFrameSeconds);
}

void Session::Pause() {
  app_.Pause(true);
  app_.Pause(false);
}

}  // namespace velmora
