#include "app/save_notices.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

/// The panel called `name`, with `rows` titles and texts, each row a node of its own where
/// `stacked`.
NoticeRefs::Panel BindPanel(const NodeIndex& nodes, const std::string& name, std::size_t rows,
                            bool stacked) {
  return {.panel = nodes.One<Node>(name),
          .titles = nodes.List<Label>("title_" + name, rows),
          .body = nodes.One<Node>("body_" + name),
          .texts = nodes.List<Label>("text_" + name, rows),
          .strip = nodes.One<Node>("strip_file_" + name),
          .file = nodes.One<Label>("file_" + name),
          .rows = nodes.List<Node>("row_" + name, stacked ? rows : 0),
          .button = nodes.One<Node>("button_" + name)};
}

/// Stacks the rows, each as tall as its title or its text, then the file if there is one and the
/// button, and fits the panel round all of it.
void Stack(const NoticeRefs::Panel& panel, FontMetrics& text) {
  // Above and below each row's text, and between the rows, the file and the button.
  constexpr float kPadding = 9;
  constexpr float kGap = 14;
  // Round it all, as room allows: the panel is never taller than the screen leaves it.
  constexpr float kMargin = 40;
  constexpr float kTallest = 700;
  constexpr float kUnbounded = 10'000;
  float y = 0;
  for (std::size_t row = 0; row < panel.rows.size(); ++row) {
    const std::array<Label*, 2> labels{panel.titles[row], panel.texts[row]};
    float height = 0;
    for (Label* label : labels) {
      // A hair over, so that rounding never takes a line away.
      label->size.y =
          LayOutText(label->text, label->style, {label->size.x, kUnbounded}, text).height() + 1;
      label->pose.y = kPadding + label->size.y / 2;
      height = std::max(height, label->size.y);
    }
    panel.rows[row]->pose.y = y;
    y += height + 2 * kPadding;
  }
  if (panel.strip->shown) {
    panel.strip->pose.y = y + kGap + panel.strip->size.y / 2;
    y += kGap + panel.strip->size.y;
  }
  panel.button->pose.y = y + kGap + panel.button->size.y / 2;
  y += kGap + panel.button->size.y;
  panel.body->pose.y = -y / 2;

  // The shapes that draw the panel, under what it holds, grow or shrink with it.
  const float change = std::min(kTallest, y + 2 * kMargin) - panel.panel->size.y;
  panel.panel->size.y += change;
  for (const auto& shape : panel.panel->children()) {
    if (shape.get() != panel.body) shape->size.y += change;
  }
}

}  // namespace

NoticeRefs::NoticeRefs(Stage& stage, const NodeIndex& nodes)
    : layer(&stage.notice),
      one(BindPanel(nodes, "notice_one", 1, false)),
      all(BindPanel(nodes, "notice_all", kRows.size(), true)) {}

void NoticeRefs::Show(std::optional<Language> language, const Notice& notice,
                      const std::string& file, FontMetrics& text) const {
  const Panel& shown = language ? one : all;
  one.panel->shown = language.has_value();
  all.panel->shown = !language;
  for (std::size_t row = 0; row < shown.titles.size(); ++row) {
    const Language each = language.value_or(kRows.at(row));
    shown.titles[row]->text = notice.title.In(each);
    shown.texts[row]->text = notice.text.In(each);
  }
  shown.file->text = file;
  shown.strip->shown = !file.empty();
  if (!shown.rows.empty()) {
    Stack(shown, text);
  } else {
    // The text moves down into the room that no file takes.
    shown.body->pose.y = file.empty() ? shown.strip->size.y / 2 : 0;
  }
  layer->shown = true;
}

}  // namespace velmora
