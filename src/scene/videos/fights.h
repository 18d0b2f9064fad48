#pragma once

// The fights that have videos: who meets whom and where, and with what.

#include <string_view>
#include <vector>

#include "scene/videos/cast.h"
#include "scene/videos/shots.h"

namespace velmora::video {

/// Who meets whom, and where.
struct Match {
  Setting setting;
  Emblem emblem;
  std::vector<Character> heroes;
  std::vector<Character> rivals;
};

/// A fight and its two videos.
struct Fight {
  std::string_view won;
  std::string_view lost;
  Match match;
  Shot skirmish;
  Attack technique;  ///< Wins the fight, or fizzles...
  Attack answer;     ///< ...and then this loses it.
};

/// The bouts of a series follow each other.
std::vector<Fight> Fights();

}  // namespace velmora::video
