#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_state.h"
#include "platform/video.h"

namespace velmora {

/// The signs of the fight just fought, in the order made; none if no fight led to the video.
using SignsMade = std::function<std::vector<SignMade>()>;

/// The result videos of all fights, and the story's cut-scenes. A fight's video shows the signs
/// that `signs_made` tells of when it starts.
void AddVideos(VideoPlayer& player, SignsMade signs_made = {});

/// The pictures of those who stand on either side in a fight's videos, each side's lead first.
struct Lineup {
  std::vector<std::string> heroes;
  std::vector<std::string> rivals;
};

/// None for a video that is not of a fight between two sides.
std::optional<Lineup> LineupOf(std::string_view video);

}  // namespace velmora
