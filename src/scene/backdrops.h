#pragma once

#include <string>
#include <string_view>

#include "scene/screen_builder.h"

namespace velmora {

/// The picture of a place. Those that are visited in both periods have one for each.
std::string BackdropOf(Place place, std::string_view period);

/// Starts a hub or a dialogue screen, whose opening clip shows the place as it is in the period.
ScreenBuilder BuildAt(const SceneContext& context, Place place, Screen screen);

}  // namespace velmora
