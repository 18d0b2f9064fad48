/*
 * Owns the game and the promotion, and joins them to the stage. The constructor starts the boot
 * scene; loading the main scene builds the screens, then binds and launches the rules. After that,
 * Frame passes the time on to each part in turn.
 */
#include "scene/velmora_app.h"

#include "app/scripts.h"
#include "platform/scene_error.h"
#include "scene/look_ahead.h"
#include "scene/notices.h"
#include "scene/screens.h"

namespace velmora {

VelmoraApp::VelmoraApp(Stage& stage, const Services& services)
    : stage_(stage),
      services_(services),
      game_(services),
      promotion_(services.random, services.links) {
  // Has to wait for the constructor's body, because loading the main scene uses the game and the
  // promotion.
  LoadScene(kBootScene);
}

void VelmoraApp::Frame(float seconds) {
  // A notice about the save holds the game still, as a pause does, until it is closed.
  if (game_.shows_notice()) return;
  // Advert events come before the game's tick, so their effects count in the same frame.
  services_.ads.DeliverEvents(seconds);
  game_.Tick(seconds);
  promotion_.Tick(seconds);
  stage_.Advance(seconds);
  LookAhead(stage_, game_);
}

void VelmoraApp::LoadScene(int index) {
  switch (index) {
    case kBootScene: script::Loading::Launch(*this); break;
    case kMainScene: LoadMainScene(); break;
    default: throw SceneError("there is no scene " + std::to_string(index));
  }
}

void VelmoraApp::LoadMainScene() {
  const SceneContext context{stage_, game_, services_.random};
  AddPictureLists(stage_);
  BuildHubs(context);
  BuildDialogueScreens(context);
  BuildMaps(context);
  BuildSettingsScreens(context);
  BuildShopScreens(context);
  BuildFightScreens(context);
  BuildProgressScreens(context);
  BuildFlowerSearch(context);
  BuildAdvertScreens(context, promotion_);
  BuildNotice(stage_, [this] { game_.CloseNotice(); });

  // Binding comes after the last builder, when all the screens are on the stage.
  game_.Bind(stage_);
  promotion_.Launch(stage_);
  game_.Launch();
}

}  // namespace velmora
