/*
 * Builds short-lived light, smoke and debris by spawning props on a Side and chaining timed steps
 * onto each one. Nothing here draws a random number: positions, angles and delays come from the
 * loop index through Strewn, Heading and the golden angle, so the same arguments lay out the same
 * picture. Loop counters are floats because they feed straight into that arithmetic. Delays are
 * counted in seconds, and y grows downwards.
 */
#include "scene/videos/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::video {
namespace {

/// Successive multiples of this angle never line up.
constexpr float kGoldenAngle = 137.5F;

}  // namespace

float Alternating(float index) { return std::fmod(index, 2.F) == 0 ? 1 : -1; }

// Takes the fractional part of a multiple of the golden ratio and stretches it to -1 up to, but
// not including, 1. Index 0 gives about 0.24, 1 gives -0.53 and 2 gives 0.71. Without the + 1,
// index 0 would land on the very edge, -1. Callers pass i * 2, i * 3 or i * 5 to vary a second
// trait separately from the first.
float Strewn(float index) {
  return std::fmod((index + 1) * std::numbers::phi_v<float>, 1.F) * 2 - 1;
}

Vec2 Heading(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

void Gather(Side& side, Vec2 at, Color color, float seconds) {
  side.Spawn(kGlow.In(color), {at + Vec2{30, 0}, 260, 0, Depth::kCast})
      .Scale(0.2F)
      .Over(seconds)
      .Scale(1)
      .Vanish(0.05F);
  constexpr float kSparks = 10;
  constexpr float kFlight = 0.25F;
  for (float i = 0; i < kSparks; ++i) {
    // From in front and below, never across the gatherer's own face.
    const Vec2 from = at + Heading(std::fmod(i * kGoldenAngle, 150.F) - 60) * 240;
    // Starts are spread so that the sparks land before the light goes: over 1 second the last one
    // leaves at 0.675 and arrives at 0.925. `seconds` must not be below kFlight, or the delays
    // turn negative.
    side.Spawn(kSpark.In(color), {from, 64, (seconds - kFlight) * i / kSparks})
        .Over(kFlight, Ease::kIn)
        .Move(at)
        .Scale(0.4F)
        .Vanish(0);
  }
}

void Radiate(Side& side, Color color, const Cue& cue, float seconds) {
  Motion rays = side.Spawn(kRays.In(color), cue).Scale(0.2F);
  // The growth is laid out on a copy, and `rays` itself carries the turn.
  Motion(rays).Over(0.3F).Scale(1);
  rays.Over(seconds, Ease::kLinear).Turn(seconds * 18);
  // A close-up ends on a cut.
  if (cue.depth == Depth::kCloseUp) rays.Vanish(0);
}

void Ripple(Side& side, Color color, const Cue& cue) {
  side.Spawn(kRing.In(color), cue).Scale(0.2F).Over(0.35F).Scale(1).Eased(Ease::kIn).Fade(0);
}

// The turn comes from the blow's own position, so blows in different places differ without chance.
// At x 100 the coloured star is turned by 140 degrees and the white one by 122.
void Smack(Side& side, Color color, const Cue& cue) {
  for (const auto& [tint, scale] : {std::pair{color, 1.F}, {kWhite, 0.55F}}) {
    side.Spawn(kBurst.In(tint), cue)
        .Turn(cue.at.x + scale * 40)
        .Scale(scale * 0.6F)
        .Over(0.14F)
        .Scale(scale)
        .Over(0.1F, Ease::kIn)
        .Scale(0)
        .Vanish(0);
  }
}

void Poof(Side& side, Color color, const Cue& cue) {
  for (float i = 0; i < 4; ++i) {
    // Four puffs a quarter turn apart, on an oval taller than it is wide, to suit a standing
    // figure.
    const Vec2 away = Heading(i * 90 + 20) * Vec2{0.2F, 0.3F} * cue.extent;
    side.Spawn(kPuff.In(color), {cue.at + away * 0.5F, cue.extent * 0.65F, cue.delay, cue.depth})
        .Scale(0.5F)
        .Over(0.16F)
        .Scale(1)
        .Move(cue.at + away)
        .Over(0.22F, Ease::kIn)
        .Scale(0)
        .Move(cue.at + away * 2)
        .Turn(40 * Strewn(i))
        .Vanish(0);
  }
}

void Scatter(Side& side, const Prop& piece, float count, const Cue& cue, float spread,
             float towards) {
  for (float i = 0; i < count; ++i) {
    // Fans the pieces evenly about `towards`. With a spread of 100 around -75 the first three head
    // for -125, -87.5 and -50. The spread must not be 0, since fmod would then give no number.
    const float heading = towards + std::fmod(i * kGoldenAngle, spread) - spread / 2;
    const Vec2 away = Heading(heading) * (280 + 90 * Strewn(i * 2));
    side.Spawn(piece, cue)
        .Scale(0.85F + 0.25F * Strewn(i))
        .Over(0.4F)
        .Move(cue.at + away)
        .Turn(piece.spin * 0.4F + 40 * Strewn(i))
        .Over(0.25F, Ease::kIn)
        .Y(cue.at.y + away.y + 70)
        .Scale(0)
        .Vanish(0);
  }
}

void Trail(Side& side, const Prop& piece, Vec2 from, Vec2 to, float seconds) {
  constexpr float kPieces = 9;
  for (float i = 0; i < kPieces; ++i) {
    // Stops short of `to`: the last piece lies at eight ninths of the way.
    const float way = i / kPieces;
    const Vec2 at = from + (to - from) * way + Vec2{0, 50 * Strewn(i)};
    // Behind the figures, whoever passes through them.
    side.Spawn(piece, {at, 70, seconds * std::sqrt(way), Depth::kBehind})
        .Over(0.45F, Ease::kIn)
        .Move(at + Vec2{-40, 70 * Strewn(i)})
        .Scale(0)
        .Vanish(0);
  }
}

void SpeedLines(Side& side, float seconds, Depth depth) {
  constexpr float kCrossing = 0.22F;
  constexpr float kInterval = 0.02F;
  // A streak starts only if it can still cross in time, so below 0.22 seconds there are none.
  for (float i = 0; i * kInterval <= seconds - kCrossing; ++i) {
    side.Spawn(kStreak, {{800, 360 + 290 * Strewn(i)}, 520, i * kInterval, depth})
        .Fade(0.7F)
        .Scale(-1, 1)
        .Over(kCrossing, Ease::kLinear)
        .X(-900)
        .Vanish(0);
  }
}

void Startle(Side& side, float delay) {
  side.Spawn(kAlarm,
             {.at = side.lead().face() + Vec2{130, -90}, .delay = delay, .pivot = {0, 0.5F}})
      .Scale(0)
      .Over(0.18F, Ease::kOvershoot)
      .Scale(0.9F)
      .Turn(14)
      .Wait(0.25F)
      .Vanish(0.08F);
}

void Shower(Side& side, const Prop& piece, std::span<const Color> colours, float seconds) {
  constexpr float kPieces = 34;
  // A feather sails down, slower than a petal.
  const float extent = piece.thin() ? 70 : 34;
  const float speed = piece.thin() ? 240 : 360;
  for (float i = 0; i < kPieces; ++i) {
    const float x = -200 + 440 * Strewn(i);
    const float delay = seconds * 0.6F * i / kPieces;
    // `colours` must not be empty, as its size is the divisor here.
    const Color colour = colours[static_cast<std::size_t>(i) % colours.size()];
    // However late a piece starts, its fall ends at `seconds`, so the shower lasts to the end and
    // needs no Vanish.
    side.Spawn(piece.In(colour), {{x, -30}, extent, delay, Depth::kBehind})
        .Over(seconds - delay, Ease::kLinear)
        .Move({x + 70 * Strewn(i * 3), (seconds - delay) * (speed + 90 * Strewn(i * 2))})
        .Turn((piece.spin > 0 ? 400.F : 50.F) * Strewn(i * 5));
  }
}

void Drizzle(Side& side, Vec2 at, float seconds, const Rain& rain) {
  constexpr float kInterval = 0.05F;
  const float fall = 320 / rain.speed;
  const float extent = rain.piece.thin() ? 56 : 30;
  // Starting at 5 holds the first piece back for 0.25 seconds, while the cloud is still growing.
  for (float i = 5; i * kInterval < seconds; ++i) {
    const float left = std::min(fall, seconds - i * kInterval);
    const Vec2 from = at + Vec2{125 * Strewn(i), 40};
    Motion piece = side.Spawn(rain.piece, {from, extent, i * kInterval});
    // What is lighter than a drop flutters on its way down.
    if (rain.piece.file != kDrop.file) piece.Turn(60 * Strewn(i * 3));
    piece.Over(left, Ease::kLinear).Y(from.y + left * rain.speed);
    if (rain.piece.file != kDrop.file) piece.X(from.x + 40 * Strewn(i * 5)).Turn(-60 * Strewn(i));
    // The exact comparison works because std::min returns one of its two arguments unchanged. A
    // drop at speed 800 needs 0.4 seconds; one that starts later than that before the end is cut
    // short in mid-air and is not made to vanish.
    if (left == fall) piece.Vanish(0);
  }
  side.Spawn(rain.cloud, {at}).Scale(0).Over(0.3F, Ease::kOvershoot).Scale(1);
}

}  // namespace velmora::video
