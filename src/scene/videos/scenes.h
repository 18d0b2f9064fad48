#pragma once

// The videos that are not a plain fight.

#include "scene/videos/take.h"

namespace velmora::video {

/// Jessivar shows Orvel the disguise that Tavor has taught him.
void DisguiseFoolsOrvel(Take& take);
void DisguiseAngersOrvel(Take& take);
/// Belvin's first fire ball.
void FirePractice(Take& take);
void SelvekFellsBarrik(Take& take);
void HeronAwakens(Take& take);
/// At the memorial stone, the light that a friend left him wakes in Dorvan's eye.
void EyeLightAwakens(Take& take);

}  // namespace velmora::video
