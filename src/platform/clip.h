#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace velmora {

/// How a value travels from the key before to this one.
enum class Ease { kLinear, kIn, kOut, kInOut, kOvershoot, kJump };

struct Key {
  float time = 0;
  float value = 0;
  Ease ease = Ease::kOut;
};

using Channel = float Pose::*;

/// Keyframes that move nodes and events that call routines, on one timeline in seconds.
class Clip {
 public:
  explicit Clip(std::string name = {}) : name_(std::move(name)) {}

  /// Adds keys to a channel of a node, in any order and in any number of calls. The channel holds
  /// its first key's value from the clip's start, and its last key's value for good.
  Clip& Animate(Node& node, Channel channel, const std::vector<Key>& keys);
  /// Sets a channel for the whole clip.
  Clip& Hold(Node& node, Channel channel, float value);
  /// Calls `event` when the clip reaches `time`. Events at time 0 fire as the clip is started.
  Clip& At(float time, std::function<void()> event);
  /// Makes the clip last at least `seconds`; otherwise it ends with its last key or event.
  Clip& LastFor(float seconds);

  /// Poses the nodes as they are at `time`.
  void Apply(float time) const;

  const std::string& name() const { return name_; }
  float length() const { return length_; }

 private:
  friend class Playhead;

  struct Track {
    Node* node;
    Channel channel;
    std::vector<Key> keys;
  };
  struct Event {
    float time;
    std::function<void()> call;
  };

  std::string name_;
  float length_ = 0;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
};

/// Runs one clip at a time. An event may start or stop a clip on the playhead that fired it.
class Playhead {
 public:
  /// Replaces the running clip, whose remaining events never fire. `clip` must outlive the run.
  void Start(const Clip& clip);
  /// Leaves the nodes as they are.
  void Stop();
  void Advance(float seconds);

  /// Null when no clip runs.
  const Clip* running() const { return clip_; }

 private:
  const Clip* clip_ = nullptr;
  double time_ = 0;
  std::size_t next_event_ = 0;
  unsigned run_ = 0;  ///< Tells a restart of the same clip from the run it replaced.
};

/// The named clips of one screen.
class ClipPlayer {
 public:
  using Listener = std::function<void(const std::string& clip)>;

  explicit ClipPlayer(Listener on_play = {}) : on_play_(std::move(on_play)) {}

  /// Only while the scene is being built.
  void Add(Clip clip) { clips_.push_back(std::move(clip)); }

  /// These two throw SceneError if there is no such clip.
  const Clip& Require(std::string_view name) const;
  void Play(std::string_view name);
  /// Does nothing unless that clip is the one running.
  void Stop(std::string_view name);
  void Advance(float seconds) { playhead_.Advance(seconds); }

  bool playing() const { return playhead_.running() != nullptr; }

 private:
  std::vector<Clip> clips_;
  Playhead playhead_;
  Listener on_play_;
};

}  // namespace velmora
