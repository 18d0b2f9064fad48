#include "scene/notices.h"

#include <utility>

#include "app/save_notices.h"
#include "scene/widgets.h"

namespace velmora {
namespace {

/// A notice in the player's language, or in all five, which need more room and a smaller size.
struct NoticeLook {
  std::string panel;
  Vec2 size;
  TextStyle text;
};

const NoticeLook kInOneLanguage{
    "notice_one", {960, 440}, {.size = 32, .smallest_size = 22, .color = style::kInk}};
const NoticeLook kInAllLanguages{
    "notice_all", {1160, 660}, {.size = 26, .smallest_size = 16, .color = style::kInk}};

Label& AddNoticePanel(Node& layer, const NoticeLook& look, const std::function<void()>& close) {
  Node& panel = AddPanel(layer, kScreenCentre, look.size);
  panel.name = look.panel;
  Label& text =
      AddLabel(panel, "text_" + look.panel, {0, -50}, look.size - Vec2{90, 190}, look.text);
  AddIconButton(panel, {"CloseNotice", close}, "check", {0, look.size.y / 2 - 80},
                style::kIconButtonSize, style::kEmber);
  return text;
}

}  // namespace

void BuildNotice(Stage& stage, const std::function<void()>& close) {
  AddVeil(stage.notice, style::kInk).pose.opacity = 0.6F;
  for (const NoticeLook* look : {&kInOneLanguage, &kInAllLanguages}) {
    AddNoticePanel(stage.notice, *look, close);
  }
  stage.notice.shown = false;
}

void BuildAlreadyRunning(Stage& stage, std::string_view lang, const std::function<void()>& close) {
  AddBackdrop(stage.AddScreen(stage.camera.position), "screens/language");
  AddVeil(stage.notice, style::kInk).pose.opacity = 0.6F;
  const bool known = FindLanguage(lang).has_value();
  AddNoticePanel(stage.notice, known ? kInOneLanguage : kInAllLanguages, close).text =
      NoticeIn(lang, kAlreadyRunning, "");
}

}  // namespace velmora
