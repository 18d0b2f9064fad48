#pragma once

// The ways to attack. A move runs from the wind-up to the instant of the blow, in two seconds at
// most, and tells how its victims fall.

#include "scene/videos/take.h"

namespace velmora::video {

/// How long everything stands still when a blow lands.
inline constexpr float kHitStop = 0.16F;

enum class Fall { kKnockedBack, kFlattened, kSpun, kBlownAway };

/// A move, and what it is made with.
struct Attack {
  Fall (*move)(Side& attacker, const Attack& attack) = nullptr;
  Prop prop;
  Color color;
  Prop debris;
};

/// The lead leans back and gathers power in one hand, while the camera closes in.
void WindUp(Side& side, Color color, float seconds);
/// The lead lunges and the camera pulls back, for something that takes `seconds` to arrive.
void Release(Side& side, float seconds);
/// The side's team reels from one of several hits, and recovers.
void Flinch(Side& side, float delay = 0);
void Cower(Side& side);

// From afar.
Fall Hurl(Side& side, const Attack& attack);
Fall Volley(Side& side, const Attack& attack);
Fall Lob(Side& side, const Attack& attack);
Fall Roll(Side& side, const Attack& attack);
Fall Whirl(Side& side, const Attack& attack);

// Out of the ground and the sky.
Fall Erupt(Side& side, const Attack& attack);
Fall Quake(Side& side, const Attack& attack);
Fall Storm(Side& side, const Attack& attack);
Fall Bind(Side& side, const Attack& attack);

// Hand to hand.
Fall Swing(Side& side, const Attack& attack);
Fall Rush(Side& side, const Attack& attack);
Fall CutThrough(Side& side, const Attack& attack);
Fall Blink(Side& side, const Attack& attack);
Fall Dive(Side& side, const Attack& attack);
Fall Tower(Side& side, const Attack& attack);

// In numbers.
Fall Shadows(Side& side, const Attack& attack);
Fall Surround(Side& side, const Attack& attack);
Fall Flurry(Side& side, const Attack& attack);
Fall PileOn(Side& side, const Attack& attack);

// With creatures.
Fall Stampede(Side& side, const Attack& attack);
Fall Charge(Side& side, const Attack& attack);
Fall Loom(Side& side, const Attack& attack);
Fall Eclipse(Side& side, const Attack& attack);
Fall Breach(Side& side, const Attack& attack);

/// A beast that is cut off at the bottom rises behind the side, which takes `seconds`.
Motion Raise(Side& side, const Prop& beast, float x, float seconds);

}  // namespace velmora::video
