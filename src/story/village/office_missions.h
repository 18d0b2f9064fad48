#pragma once

#include <optional>

#include "story/episode.h"

namespace velmora {

/// Grown-up dorvan is sent to escort the builder, once his pupils have passed their test.
std::optional<Episode> DorvanAtOffice(const Save& state);

/// Feldor is sent behind the enemy's lines, once he has beaten hobrand.
Episode FeldorAtOffice(const Save& state);

}  // namespace velmora
