#pragma once

#include <stdexcept>

namespace velmora {

/// The scene lacks something that the rules ask for: a mistake in the program, never in play.
struct SceneError : std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace velmora
