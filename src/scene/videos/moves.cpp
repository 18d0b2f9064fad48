#include "scene/videos/moves.h"

#include "scene/videos/effects.h"

namespace velmora::video {

void WindUp(Side& side, Color color, float seconds) {
  // A team coils where it stands, as one, so that the last of them stays clear of the edge of
  // the picture and the others clear of each other's faces.
  Stance coiled = kCoiled;
  if (side.team.size() > 1) coiled.forward = 0;
  for (Actor& actor : side.team) actor.Move(coiled, seconds);
  Gather(side, side.lead().hand(), color, seconds);
  side.Frame(side.lead().hand(), 1.2F, seconds);
  side.take.Wait(seconds);
}

void Release(Side& side, float seconds) {
  for (Actor& actor : side.team) actor.Move(kThrust, 0.14F);
  side.take.FrameAll(0.25F);
  SpeedLines(side, seconds + kHitStop);
}

void Flinch(Side& side, float delay) {
  for (Actor& actor : side.team) {
    actor.Show(&Faces::beaten, delay)
        .Move({.forward = -45, .lean = -10, .stretch = 0.94F}, 0.04F, Ease::kOut, delay)
        .Move({.forward = -15, .lean = -3}, 0.1F, Ease::kInOut, delay + 0.04F);
  }
}

void Cower(Side& side) {
  Startle(side);
  // A team shrinks back where it stands, as it coils.
  Stance cowering = kCowering;
  if (side.team.size() > 1) cowering.forward = 0;
  for (Actor& actor : side.team) actor.Move(cowering, 0.25F);
}

}  // namespace velmora::video
