#include "app/save_notices.h"

namespace velmora {
namespace {

NoticeRefs::Panel BindPanel(const NodeIndex& nodes, const std::string& name, std::size_t rows) {
  return {.panel = nodes.One<Node>(name),
          .titles = nodes.List<Label>("title_" + name, rows),
          .body = nodes.One<Node>("body_" + name),
          .texts = nodes.List<Label>("text_" + name, rows),
          .strip = nodes.One<Node>("strip_file_" + name),
          .file = nodes.One<Label>("file_" + name)};
}

}  // namespace

NoticeRefs::NoticeRefs(Stage& stage, const NodeIndex& nodes)
    : layer(&stage.notice),
      one(BindPanel(nodes, "notice_one", 1)),
      all(BindPanel(nodes, "notice_all", kRows.size())) {}

void NoticeRefs::Show(std::optional<Language> language, const Notice& notice,
                      const std::string& file) const {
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
  // The text moves down into the room that no file takes.
  shown.body->pose.y = file.empty() ? shown.strip->size.y / 2 : 0;
  layer->shown = true;
}

}  // namespace velmora
