#include "app/save_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <system_error>

#include "app/roster.h"
#include "app/text.h"

namespace velmora {
namespace {

/// About a hundred times the size of a real save.
constexpr std::size_t kLargestFile = std::size_t{64} * 1024;

bool IsOneOf(std::string_view value, const auto& keys) {
  return std::ranges::find(keys, value) != keys.end();
}

/// Throws std::system_error if the file cannot be read, and std::runtime_error if what it holds
/// is damaged.
Save ReadFrom(const Storage& storage, const std::filesystem::path& file) {
  const std::string text = storage.Read(file, kLargestFile);
  if (text.size() > kLargestFile) throw std::runtime_error("it is far too long");
  return FromJson(text);
}

}  // namespace

std::optional<Save> SaveFile::Read() {
  if (!storage_.Exists(path_)) return std::nullopt;
  try {
    Save save = ReadFrom(storage_, path_);
    ReplaceUnknownKeys(save);
    return save;
  } catch (const std::system_error& error) {
    // Nothing says that what it holds is damaged: it may well read on the next launch.
    log_.Error(fmt::format("cannot read the save file ({}); leaving it as it is, and not saving",
                           error.what()));
    // The storage refuses to read anything but a plain file with these.
    const bool in_the_way =
        error.code() == std::errc::is_a_directory || error.code() == std::errc::invalid_argument;
    trouble_ = {in_the_way ? SaveTrouble::kInTheWay : SaveTrouble::kUnreadable, path_};
  } catch (const std::runtime_error& error) {
    MoveAside(error.what());
  }
  return std::nullopt;
}

SaveFile::Outcome SaveFile::Write(const Save& save) {
  // The file that could not be read, or not moved aside, is still in the save's place.
  if (trouble_ && trouble_->kind != SaveTrouble::kMovedAside) {
    log_.Error(fmt::format(
        "not saving, so as not to overwrite the {} {}",
        trouble_->kind == SaveTrouble::kDamagedInPlace ? "damaged" : "unreadable", path_.string()));
    return Outcome::kSwitchedOff;
  }
  try {
    storage_.Write(path_, ToJson(save));
    return Outcome::kSaved;
  } catch (const std::runtime_error& error) {
    log_.Error(fmt::format("cannot save: {}", error.what()));
    return Outcome::kFailed;
  }
}

void SaveFile::MoveAside(std::string_view reason) {
  log_.Error(fmt::format("cannot read the save file ({}); starting a new game", reason));
  try {
    const std::filesystem::path aside = storage_.MoveAside(path_);
    log_.Error(fmt::format("the damaged file is kept as {}", aside.string()));
    trouble_ = {SaveTrouble::kMovedAside, aside};
  } catch (const std::runtime_error& error) {
    trouble_ = {SaveTrouble::kDamagedInPlace, path_};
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

std::string LanguageOfSave(const Storage& storage) {
  try {
    const std::string lang = ReadFrom(storage, SaveFile::PathIn(storage)).lang;
    return FindLanguage(lang) ? lang : "none";
  } catch (const std::runtime_error&) {
    return "none";
  }
}

}  // namespace velmora
