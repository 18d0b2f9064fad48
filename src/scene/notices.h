#pragma once

#include <functional>
#include <string_view>

#include "platform/stage.h"
#include "platform/text_layout.h"

namespace velmora {

/// The panel that tells the player about their save, in the stage's notice layer, hidden until the
/// rules show it. Its button calls `close`.
void BuildNotice(Stage& stage, const std::function<void()>& close);

/// All that a second copy of the game shows: that the first is running, in the language of the
/// save, or in all five.
void BuildAlreadyRunning(Stage& stage, std::string_view lang, FontMetrics& text,
                         const std::function<void()>& close);

}  // namespace velmora
