#pragma once

#include "platform/video.h"

namespace velmora {

/// The result videos of all fights, and the story's cut-scenes.
void AddVideos(VideoPlayer& player);

}  // namespace velmora
