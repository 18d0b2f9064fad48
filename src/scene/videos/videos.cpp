#include "scene/videos/videos.h"

#include "fight/fight_table.h"

namespace velmora {

void AddVideos(VideoPlayer& player) {
  for (const FightRow& row : FightTable()) {
    for (const std::string_view name : {row.win_video, row.lose_video}) {
      if (!name.empty()) player.Add(std::string(name), [](Node&) { return Clip().LastFor(5); });
    }
  }
}

}  // namespace velmora
