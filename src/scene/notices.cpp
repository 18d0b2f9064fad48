#include "scene/notices.h"

#include <utility>

#include "app/save_notices.h"
#include "scene/widgets.h"

namespace velmora {
namespace {

constexpr TextStyle kFileText{.size = 20,
                              .smallest_size = 12,
                              .weight = FontWeight::kMedium,
                              .color = style::kPlum,
                              .is_path = true};

/// A file's path on a shaded strip of its own. Hidden while there is no file to show.
void AddFileStrip(Node& panel, const std::string& name, Vec2 centre, Vec2 size) {
  Node& strip = panel.Add(centre, size);
  strip.name = "strip_" + name;
  AddShape(strip, {}, size, {.fill = style::kPaperShade, .radius = 14}).pose.opacity = 0.55F;
  AddLabel(strip, name, {}, size - Vec2{30, 10}, kFileText);
}

Button& AddCloseButton(Node& panel, const std::string& name, float y,
                       const std::function<void()>& close) {
  Button& button = AddIconButton(panel, {"CloseNotice", close}, "check", {0, y},
                                 style::kIconButtonSize, style::kEmber);
  button.name = "button_" + name;
  return button;
}

/// A title on a ribbon across the panel's top edge, the text, and the file under it.
void AddPanelInOneLanguage(Node& layer, const std::function<void()>& close) {
  constexpr Vec2 kSize{980, 520};
  Node& panel = AddPanel(layer, kScreenCentre + Vec2{0, 10}, kSize);
  panel.name = "notice_one";
  AddPlate(panel, {0, -kSize.y / 2}, {560, 76}, style::kPlum);
  AddLabel(panel, "title_notice_one[0]", {0, -kSize.y / 2}, {520, 64},
           {.size = 34, .smallest_size = 24, .weight = FontWeight::kBold, .color = style::kPaper});
  Node& body = panel.Add();
  body.name = "body_notice_one";
  AddLabel(body, "text_notice_one[0]", {0, -100}, {860, 190},
           {.size = 30, .smallest_size = 22, .color = style::kInk});
  AddFileStrip(panel, "file_notice_one", {0, 52}, {880, 96});
  AddCloseButton(panel, "notice_one", kSize.y / 2 - 84, close);
}

/// A row for each language, its title beside its text, over the file and the button. Each row is
/// as tall as what it says, and so they are stacked only once it is known (`NoticeRefs::Show`).
void AddPanelInAllLanguages(Node& layer, const std::function<void()>& close) {
  Node& panel = AddPanel(layer, kScreenCentre, {1220, 700});
  panel.name = "notice_all";
  Node& body = panel.Add();
  body.name = "body_notice_all";
  for (std::size_t row = 0; row < NoticeRefs::kRows.size(); ++row) {
    Node& line = body.Add();
    line.name = EntryName("row_notice_all", row);
    // Its top edge, which the row above ends on.
    if (row > 0) AddShape(line, {}, {1140, 2}, {.fill = style::kPaperShade});
    AddLabel(line, EntryName("title_notice_all", row), {-445, 0}, {250, 0},
             {.size = 23,
              .smallest_size = 16,
              .weight = FontWeight::kBold,
              .align = TextAlign::kTopLeft,
              .color = style::kPlum});
    AddLabel(line, EntryName("text_notice_all", row), {140, 0}, {860, 0},
             {.size = 20, .smallest_size = 14, .align = TextAlign::kTopLeft, .color = style::kInk});
  }
  AddFileStrip(body, "file_notice_all", {}, {1140, 84});
  AddCloseButton(body, "notice_all", 0, close);
}

}  // namespace

void BuildNotice(Stage& stage, const std::function<void()>& close) {
  AddVeil(stage.notice, style::kInk).pose.opacity = 0.6F;
  AddPanelInOneLanguage(stage.notice, close);
  AddPanelInAllLanguages(stage.notice, close);
  stage.notice.shown = false;
}

void BuildAlreadyRunning(Stage& stage, std::string_view lang, FontMetrics& text,
                         const std::function<void()>& close) {
  // A backdrop with no lettering of its own, which would show round the panel.
  AddBackdrop(stage.AddScreen(stage.camera.position), "screens/notice");
  BuildNotice(stage, close);
  NoticeRefs(stage, NodeIndex(stage)).Show(FindLanguage(lang), kAlreadyRunning, "", text);
}

}  // namespace velmora
