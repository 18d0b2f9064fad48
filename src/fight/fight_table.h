#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "app/condition.h"
#include "app/routine.h"

namespace velmora {

inline constexpr int kSignCount = 12;
inline constexpr float kMusicVolume = 0.3F;
inline constexpr float kMusicVolumeDuringVideo = 0.15F;

/// One fight that can be judged, or one cut-scene shown in place of a fight's result.
struct FightRow {
  std::string_view player;
  std::string_view enemy;
  CounterTest bout;  ///< Tells the bouts of a series apart.
  int signs;         ///< How many must be right; 0 for a cut-scene.
  /// An outcome without a video goes back to its scene at once. A cut-scene has only the first.
  std::string_view win_video;
  std::string_view lose_video;
  Routine scene;                      ///< Takes over afterwards.
  Routine scene_after_win = nullptr;  ///< In place of `scene`, if a win leads elsewhere.
  bool outcome_matters = true;        ///< If not, the scene is told "end" either way.

  bool is_cut_scene() const { return signs == 0; }
  std::string_view video(bool won) const { return won ? win_video : lose_video; }
};

std::span<const FightRow> FightTable();

/// The slot of the combination that tap number `tap` (from 1) of a fight of `signs` signs is judged
/// by; none past the fight's last tap, or for a fight of any other size.
std::optional<std::size_t> SlotOfTap(int signs, int tap);

/// The fight of the current character against `enemy`; null if there is none.
const FightRow* FindFight(const Save& state, std::string_view enemy);

}  // namespace velmora
