/*
 * Turns keyframes into node poses and fires timed events as a clip plays. Building a clip keeps
 * its keys and events sorted by time, which both the key search and the event cursor rely on. An
 * advance moves the time on, poses the nodes, then calls the events now due, and stops the
 * playhead once the clip's length is reached.
 */
#include "platform/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_error.h"

namespace velmora {
namespace {

float Eased(Ease ease, float t) {
  const float rest = 1 - t;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kIn: return t * t;
    case Ease::kOut: return 1 - rest * rest * rest;
    case Ease::kInOut: return t * t * (3 - 2 * t);
    // Runs past 1 and settles back: at t = 0.6 it gives about 1.1, at t = 1 exactly 1.
    case Ease::kOvershoot: return 1 - rest * rest * (2.7F * rest - 1.7F);
    case Ease::kJump: return 0;
  }
  return t;
}

float ValueAt(const std::vector<Key>& keys, float time) {
  // A key at exactly `time` already counts as passed, so the span divided by below is never zero,
  // and the last of several keys at one moment wins.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from.value;
  return std::lerp(from.value, to->value,
                   Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

/// Inserts in order of time, after whatever is there for the same moment.
template <typename Timed>
void InsertInOrder(std::vector<Timed>& timeline, Timed item) {
  const auto place = std::ranges::upper_bound(timeline, item.time, {}, &Timed::time);
  timeline.insert(place, std::move(item));
}

}  // namespace

Clip& Clip::Animate(Node& node, Channel channel, const std::vector<Key>& keys) {
  // ValueAt reads a key without asking whether there is one, so no track may be empty.
  if (keys.empty()) return *this;
  auto track = std::ranges::find_if(
      tracks_, [&](const Track& t) { return t.node == &node && t.channel == channel; });
  if (track == tracks_.end()) track = tracks_.insert(track, {&node, channel, {}});
  for (const Key& key : keys) InsertInOrder(track->keys, key);
  return LastFor(track->keys.back().time);
}

Clip& Clip::Hold(Node& node, Channel channel, float value) {
  return Animate(node, channel, {{0, value}});
}

Clip& Clip::At(float time, std::function<void()> event) {
  InsertInOrder(events_, {time, std::move(event)});
  return LastFor(time);
}

Clip& Clip::LastFor(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

void Clip::Apply(float time) const {
  for (const Track& track : tracks_) track.node->pose.*track.channel = ValueAt(track.keys, time);
}

void Playhead::Start(const Clip& clip) {
  Stop();
  clip_ = &clip;
  Advance(0);
}

void Playhead::Stop() {
  clip_ = nullptr;
  time_ = 0;
  next_event_ = 0;
  ++run_;
}

void Playhead::Advance(float seconds) {
  if (clip_ == nullptr) return;
  const Clip& clip = *clip_;
  const unsigned run = run_;

  time_ += seconds;
  const auto now = static_cast<float>(time_);
  clip.Apply(now);
  while (next_event_ < clip.events_.size() && clip.events_[next_event_].time <= now) {
    clip.events_[next_event_++].call();
    // Time and index now belong to another run, and the length check below could stop it.
    if (run_ != run) return;
  }
  if (now >= clip.length()) Stop();
}

const Clip& ClipPlayer::Require(std::string_view name) const {
  const auto clip = std::ranges::find(clips_, name, &Clip::name);
  if (clip == clips_.end()) throw SceneError("the scene has no clip " + std::string(name));
  return *clip;
}

void ClipPlayer::Play(std::string_view name) {
  const Clip& clip = Require(name);
  // An unknown name throws before this and leaves the running clip alone. The listener hears of
  // the clip before its events at time 0 fire.
  if (on_play_) on_play_(clip.name());
  playhead_.Start(clip);
}

void ClipPlayer::Stop(std::string_view name) {
  if (playing() && playhead_.running()->name() == name) playhead_.Stop();
}

}  // namespace velmora
