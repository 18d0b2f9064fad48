#pragma once

// The shots that videos are cut together from. Each takes the time that it needs.

#include <string_view>

#include "app/grid.h"
#include "scene/videos/moves.h"

namespace velmora::video {

using Shot = void (*)(Take& take);

// How the two sides arrive.
void SlideIn(Take& take);
void PopUp(Take& take);
void PanAcross(Take& take);

// How the hero weathers the rival's first attack.
void Duck(Take& take);
void Vanish(Take& take);
void Parry(Take& take);
void Clash(Take& take);
void DodgeHeron(Take& take);

/// The signs that the hero has just made light up over him in a row. If all are right they fly
/// into his hands; if not, each wrong one drops out of the row.
void MakeSigns(Take& take);
/// The hero's attack comes out tiny, and goes up in smoke.
void Fizzle(Take& take, const Attack& attack);
/// The lead's face fills the screen, beside what he attacks with.
void CutIn(Side& side, const Prop& prop, Color color);
/// The attack, from its close-up to the fall of its victims.
void Strike(Side& side, const Attack& attack);

/// Where a fight is fought, and when.
struct Setting {
  Place place;
  std::string_view period = "present";
};

// The last shot: the medal in the light of the place, or the cloud in its weather. `bout` counts
// the fights fought here before, so that no two end alike.
void Triumph(Take& take, const Emblem& emblem, const Setting& setting, std::size_t bout = 0);
void Defeat(Take& take, const Emblem& emblem, const Setting& setting, std::size_t bout = 0);

}  // namespace velmora::video
