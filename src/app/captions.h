#pragma once

#include "app/text.h"

namespace velmora {

/// The back button of the shops and the techniques screen.
inline constexpr Text kBack{"Назад", "Back", "Voltar", "Atrás", "Dos"};
/// The back button of the settings and the no-internet notice.
inline constexpr Text kBackward{"Назад", "Back", "Atrás", "Atrás", "En arrière"};

}  // namespace velmora
