#pragma once

#include <filesystem>
#include <optional>

#include "app/save.h"
#include "platform/services.h"

namespace velmora {

/// The one file that holds the player's progress. Failures are logged and never lose what it holds.
class SaveFile {
 public:
  SaveFile(Storage& storage, Log& log)
      : storage_(storage), log_(log), path_(storage.DataFolder() / "VKD.json") {}

  /// Nothing on a first run, or if the file is damaged; a damaged file is moved aside.
  std::optional<Save> Read();
  void Write(const Save& save);

 private:
  void MoveAside(std::string_view reason);
  void ReplaceUnknownKeys(Save& save);

  Storage& storage_;
  Log& log_;
  std::filesystem::path path_;
  bool damaged_file_in_place_ = false;
};

}  // namespace velmora
