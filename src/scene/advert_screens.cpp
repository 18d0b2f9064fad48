// The two screens that open when no advertisement can be shown.

#include "scene/screens.h"

namespace velmora {
namespace {

void BuildNotice(const SceneContext& context) {
  ScreenBuilder screen(context, ActionScreen(5), "screens/notice");
  // Narrow enough to leave the backdrop's lantern and house in view on either side.
  Node& panel = AddPanel(screen.root, {kScreenCentre.x, 310}, {780, 460});
  AddPicture(panel, "icons/offline", {0, -112}, {190, 190});
  AddLabel(panel, screen.Caption(1), {0, 96}, {720, 200}, style::kBodyText);
  screen.AddCaptionButton("Map_handler", 0, {kScreenCentre.x, 630}, style::kBackButtonSize);
  screen.FadeIn(screen.opening);
  screen.clips.Add(std::move(screen.opening));
}

void BuildPromotion(const SceneContext& context, script::Action7& promotion) {
  ScreenBuilder screen(context, ActionScreen(7), "screens/promotion");
  Button& banner =
      AddPictureButton(screen.root, {"Button_ads", [&promotion] { promotion.Button_ads(); }},
                       {640, 290}, {880, 440});
  banner.name = banner.image->name = "ads";
  AddTextButton(screen.root, context.Calls("RewardAdRus"), "text_skip", {640, 630}, {480, 88},
                style::kEmber)
      .name = "skip";

  screen.opening.At(0, [&promotion] { promotion.Ads_start(); });
  screen.FadeIn(screen.opening);
  screen.clips.Add(std::move(screen.opening));
}

}  // namespace

void BuildAdvertScreens(const SceneContext& context, script::Action7& promotion) {
  BuildNotice(context);
  BuildPromotion(context, promotion);
}

}  // namespace velmora
