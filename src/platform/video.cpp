#include "platform/video.h"

#include "platform/scene_error.h"

namespace velmora {

void VideoPlayer::Add(std::string name, Composer composer) {
  videos_.emplace(std::move(name), std::move(composer));
}

void VideoPlayer::Require(std::string_view name) const {
  if (screen_.canvas == nullptr || !videos_.contains(name)) {
    throw SceneError("the scene has no video " + std::string(name));
  }
}

void VideoPlayer::Play(std::string_view name) {
  Require(name);
  Stop(current_);
  current_ = name;
  clip_ = videos_.find(name)->second(*screen_.canvas);
  if (screen_.on_start) screen_.on_start(clip_);
  playhead_.Start(clip_);
}

void VideoPlayer::Stop(std::string_view name) {
  if (name != current_) return;
  playhead_.Stop();
  clip_ = Clip();
  screen_.canvas->RemoveChildren();
  current_.clear();
}

void VideoPlayer::Advance(float seconds) {
  if (!playing()) return;
  playhead_.Advance(seconds);
  if (!playing() && screen_.on_end) screen_.on_end();
}

}  // namespace velmora
