#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"

namespace velmora {

/// Plays full-screen videos. A video is not footage but a clip over nodes of its own, which exist
/// only while it is on show.
class VideoPlayer {
 public:
  /// Fills the empty canvas with a video's nodes and returns the clip that moves them.
  using Composer = std::function<Clip(Node& canvas)>;

  struct Screen {
    Node* canvas = nullptr;
    std::function<void(Clip&)> on_start{};  ///< May add events to the clip that is about to run.
    std::function<void()> on_end{};         ///< The video ran to its end without being stopped.
  };

  void ShowOn(Screen screen) { screen_ = std::move(screen); }
  void Add(std::string name, Composer composer);
  /// Throws SceneError if there is no such video.
  void Require(std::string_view name) const;

  void Play(std::string_view name);
  /// Does nothing unless that video is the one on show.
  void Stop(std::string_view name);
  void Advance(float seconds);

  /// Composes each video that may play next, as at its start, so that its pictures can be readied
  /// before it does; lets go of those no longer expected. Unknown and empty names are passed over.
  void Expect(std::span<const std::string_view> names);
  /// A canvas for each video expected, holding its nodes as they are at its start.
  std::vector<const Node*> expected() const;

  /// The video on show, which keeps its last frame until it is stopped; empty if there is none.
  const std::string& current() const { return current_; }
  const Node* canvas() const { return screen_.canvas; }
  bool playing() const { return playhead_.running() != nullptr; }
  const auto& catalogue() const { return videos_; }

 private:
  struct Preview {
    std::string name;
    std::unique_ptr<Node> canvas;
  };

  Screen screen_;
  std::map<std::string, Composer, std::less<>> videos_;
  std::vector<Preview> previews_;
  std::string current_;
  Clip clip_;
  Playhead playhead_;
};

}  // namespace velmora
