#include "app/save_file.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/roster.h"
#include "app/text.h"

namespace velmora {
namespace {

/// About a hundred times the size of a real save.
constexpr std::size_t kLargestFile = std::size_t{64} * 1024;

bool IsOneOf(std::string_view value, const auto& keys) {
  return std::ranges::find(keys, value) != keys.end();
}

}  // namespace

std::optional<Save> SaveFile::Read() {
  if (!storage_.Exists(path_)) return std::nullopt;
  try {
    Save save = FromJson(storage_.Read(path_, kLargestFile));
    ReplaceUnknownKeys(save);
    return save;
  } catch (const std::runtime_error& error) {
    MoveAside(error.what());
    return std::nullopt;
  }
}

void SaveFile::Write(const Save& save) {
  if (damaged_file_in_place_) {
    log_.Error(fmt::format("not saving, so as not to overwrite the damaged {}", path_.string()));
    return;
  }
  try {
    storage_.Write(path_, ToJson(save));
  } catch (const std::runtime_error& error) {
    log_.Error(fmt::format("cannot save: {}", error.what()));
  }
}

void SaveFile::MoveAside(std::string_view reason) {
  log_.Error(fmt::format("cannot read the save file ({}); starting a new game", reason));
  try {
    log_.Error(fmt::format("the damaged file is kept as {}", storage_.MoveAside(path_).string()));
  } catch (const std::runtime_error& error) {
    damaged_file_in_place_ = true;
    log_.Error(fmt::format("cannot move the damaged file aside: {}", error.what()));
  }
}

void SaveFile::ReplaceUnknownKeys(Save& save) {
  const auto check = [this](std::string_view field, std::string& value, bool is_known,
                            std::string_view replacement) {
    if (is_known) return;
    log_.Error(fmt::format("the save file's {} is unknown; using {}", field, replacement));
    value = replacement;
  };
  const Save defaults;
  // Not the default language: that would lead to the first-run buttons, which restart the story.
  check("lang", save.lang, save.lang == defaults.lang || FindLanguage(save.lang), "eng");
  check("level", save.level, IsOneOf(save.level, kLevelKeys), defaults.level);
  check("player", save.player, FindPlayable(save.player) != nullptr, defaults.player);
  check("period", save.period, IsOneOf(save.period, kPeriodKeys), defaults.period);
}

}  // namespace velmora
