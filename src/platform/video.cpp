/*
 * Runs one named video at a time on a shared canvas, and composes others ahead of time on canvases
 * of their own. Play needs a canvas from ShowOn first; it clears the video before, lets the
 * composer fill the canvas and starts the clip it returns, which Advance then moves on. The
 * previews made by Expect are a separate list that Play neither reads nor changes.
 */
#include "platform/video.h"

#include <algorithm>

#include "platform/scene_error.h"

namespace velmora {

void VideoPlayer::Add(std::string name, Composer composer) {
  // A name added twice keeps its first composer, since emplace leaves an existing entry alone.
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
  // The callback gets the clip before the playhead starts it, so that events it adds at time 0 are
  // already there.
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

void VideoPlayer::Expect(std::span<const std::string_view> names) {
  std::vector<Preview> kept;
  for (const std::string_view name : names) {
    // A preview kept already has been moved out of the old list, and left an empty name there.
    if (name.empty() || std::ranges::find(kept, name, &Preview::name) != kept.end()) continue;
    const auto composed = std::ranges::find(previews_, name, &Preview::name);
    if (composed != previews_.end()) {
      kept.push_back(std::move(*composed));
      continue;
    }
    const auto video = videos_.find(name);
    if (video == videos_.end() || screen_.canvas == nullptr) continue;
    auto canvas = std::make_unique<Node>();
    canvas->position = screen_.canvas->position;
    canvas->size = screen_.canvas->size;
    // Only the nodes count: the clip that would move them is dropped.
    video->second(*canvas);
    kept.push_back({std::string(name), std::move(canvas)});
  }
  // Previews that were not moved into the new list are destroyed here, along with their nodes.
  previews_ = std::move(kept);
}

std::vector<const Node*> VideoPlayer::expected() const {
  std::vector<const Node*> canvases;
  for (const Preview& preview : previews_) canvases.push_back(preview.canvas.get());
  return canvases;
}

void VideoPlayer::Advance(float seconds) {
  if (!playing()) return;
  playhead_.Advance(seconds);
  if (!playing() && screen_.on_end) screen_.on_end();
}

}  // namespace velmora
