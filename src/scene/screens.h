#pragma once

// What lies where, and which control calls which routine. Each function builds a group of screens.

#include "ads/promotion.h"
#include "scene/screen_builder.h"

namespace velmora {

/// The picture lists that the rules choose from.
void AddPictureLists(Stage& stage);

void BuildHubs(const SceneContext& context);
void BuildDialogueScreens(const SceneContext& context);
void BuildMaps(const SceneContext& context);
/// The language choice and the settings.
void BuildSettingsScreens(const SceneContext& context);
/// The character selection, the shop, the get-coins screen and the piggy bank.
void BuildShopScreens(const SceneContext& context);
/// The sign input and the result video.
void BuildFightScreens(const SceneContext& context);
/// The wanted book and the techniques.
void BuildProgressScreens(const SceneContext& context);
void BuildFlowerSearch(const SceneContext& context);
/// The no-internet notice and the promotion.
void BuildAdvertScreens(const SceneContext& context, script::Action7& promotion);

}  // namespace velmora
