#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/save.h"
#include "platform/services.h"

namespace velmora {

/// What the player is to be told about their save after launch.
struct SaveTrouble {
  enum Kind {
    kMovedAside,      ///< It was damaged, and is kept under another name: a new game begins.
    kInTheWay,        ///< A folder or another thing that is no file is in its place.
    kUnreadable,      ///< It could not be read, so it is left alone and nothing is saved.
    kDamagedInPlace,  ///< It was damaged and could not be moved aside: nothing is saved.
  };
  Kind kind;
  std::filesystem::path file;
};

/// The one file that holds the player's progress. Failures are logged and never lose what it holds.
class SaveFile {
 public:
  enum class Outcome { kSaved, kFailed, kSwitchedOff };

  SaveFile(Storage& storage, Log& log) : storage_(storage), log_(log), path_(PathIn(storage)) {}

  /// Where the save of `storage` is kept.
  static std::filesystem::path PathIn(const Storage& storage) {
    return storage.DataFolder() / "VKD.json";
  }

  /// Nothing on a first run, or if the file is damaged or cannot be read. Only a file whose text
  /// was read and found damaged is moved aside; one that cannot be read is left as it is, and this
  /// run saves nothing over it. Where the save is a link, what it leads to is moved aside, and the
  /// link then leads to the new save.
  std::optional<Save> Read();
  Outcome Write(const Save& save);

  /// What went wrong in `Read`, if anything did.
  const std::optional<SaveTrouble>& trouble() const { return trouble_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  void MoveAside(std::string_view reason);
  void ReplaceUnknownKeys(Save& save);

  Storage& storage_;
  Log& log_;
  std::filesystem::path path_;
  std::optional<SaveTrouble> trouble_;
};

/// The language of the save in `storage`, read without changing anything; "none" when it is
/// unknown or cannot be read.
std::string LanguageOfSave(const Storage& storage);

}  // namespace velmora
