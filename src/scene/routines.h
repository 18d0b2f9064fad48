#pragma once

#include <optional>
#include <string_view>

#include "app/grid.h"
#include "app/routine.h"

namespace velmora {

/// The controller's routine of that name. Throws SceneError if no control may call such a one.
Routine FindRoutine(std::string_view name);
/// The same, but none where FindRoutine throws.
std::optional<Routine> RoutineNamed(std::string_view name);

/// The place whose dialogue screen the routine opens; none for any other routine.
std::optional<Place> PlaceOpenedBy(Routine routine);

}  // namespace velmora
