#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <utility>

#include "platform/services.h"

namespace velmora {

/// The system calls through which the storage reads, so that their failures can be brought about.
struct ReadCalls {
  std::function<int(const char* file, int flags)> open;
  std::function<ssize_t(int descriptor, void* buffer, std::size_t size)> read;

  static ReadCalls OfTheSystem();
};

/// Storage in a folder of the file system, which is made when it is first written to. A save that
/// is a symbolic link stays one: what it leads to is replaced.
class FileStorage : public Storage {
 public:
  explicit FileStorage(std::filesystem::path folder, ReadCalls calls = ReadCalls::OfTheSystem())
      : folder_(std::move(folder)), calls_(std::move(calls)) {}

  std::filesystem::path DataFolder() const override { return folder_; }
  bool Exists(const std::filesystem::path& file) const override;
  std::string Read(const std::filesystem::path& file, std::size_t limit) const override;
  void Write(const std::filesystem::path& file, std::string_view text) override;
  std::filesystem::path MoveAside(const std::filesystem::path& file) override;

 private:
  std::filesystem::path folder_;
  ReadCalls calls_;
};

/// A lock on a folder, which keeps a second copy of the game off it. The system lets go of it when
/// the process ends, however it ends.
class FolderLock {
 public:
  /// Makes the folder if need be. Nothing if another process holds the lock; throws
  /// std::system_error if the folder cannot be made or opened.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock& operator=(FolderLock&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

/// `application` below $XDG_DATA_HOME, or below ~/.local/share. Only full paths count: a relative
/// or empty HOME is taken from the password database instead, and with neither this throws
/// std::runtime_error.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace velmora
