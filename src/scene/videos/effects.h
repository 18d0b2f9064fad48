#pragma once

// Light, smoke and debris. None of it takes any of the take's time.

#include <span>

#include "scene/videos/take.h"

namespace velmora::video {

/// Stands in for chance, so that a video is the same every time: evenly strewn between -1 and 1.
float Strewn(float index);
/// 1 for an even index, -1 for an odd one.
float Alternating(float index);
Vec2 Heading(float degrees);

/// Sparks drawn into a growing light.
void Gather(Side& side, Vec2 at, Color color, float seconds);
/// Slowly turning rays.
void Radiate(Side& side, Color color, const Cue& cue, float seconds);
void Ripple(Side& side, Color color, const Cue& cue);
/// The star of a blow.
void Smack(Side& side, Color color, const Cue& cue);
/// Smoke that hides a figure for a moment.
void Poof(Side& side, Color color, const Cue& cue);
/// Throws pieces of the cue's extent in all directions, or within `spread` degrees of the heading
/// `towards` (0 is straight ahead, -90 straight up).
void Scatter(Side& side, const Prop& piece, float count, const Cue& cue, float spread = 360,
             float towards = 0);
/// Leaves pieces along the way of something that speeds up from `from` to `to`.
void Trail(Side& side, const Prop& piece, Vec2 from, Vec2 to, float seconds);
void SpeedLines(Side& side, float seconds, Depth depth = Depth::kBehind);
/// An exclamation mark over the side's lead.
void Startle(Side& side, float delay = 0);
/// Pieces that tumble down all over the screen, in each of the colours in turn.
void Shower(Side& side, const Prop& piece, std::span<const Color> colours, float seconds);

/// What a cloud lets fall.
struct Rain {
  Prop piece = kDrop;
  float speed = 800;  ///< Units a second.
  Prop cloud = kRaincloud;
};

/// A small cloud that rains on one spot.
void Drizzle(Side& side, Vec2 at, float seconds, const Rain& rain = {});

}  // namespace velmora::video
