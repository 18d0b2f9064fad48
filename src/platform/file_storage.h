#pragma once

#include "platform/services.h"

namespace velmora {

/// Storage in a folder of the file system, which is made when it is first written to.
class FileStorage : public Storage {
 public:
  explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path DataFolder() const override { return folder_; }
  bool Exists(const std::filesystem::path& file) const override;
  std::string Read(const std::filesystem::path& file, std::size_t limit) const override;
  void Write(const std::filesystem::path& file, std::string_view text) override;
  std::filesystem::path MoveAside(const std::filesystem::path& file) override;

 private:
  std::filesystem::path folder_;
};

/// `application` below $XDG_DATA_HOME, or below ~/.local/share.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace velmora
