#pragma once

#include <string_view>

#include "app/routine.h"

namespace velmora {

/// The controller's routine of that name. Throws SceneError if no control may call such a one.
Routine FindRoutine(std::string_view name);

}  // namespace velmora
