#pragma once

#include <sys/file.h>
#include <sys/types.h>

#include <functional>
#include <limits>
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

/// As `Storage::Read`, and close-on-exec for as long as it is open.
std::string ReadFile(const std::filesystem::path& file,
                     std::size_t limit = std::numeric_limits<std::size_t>::max(),
                     const ReadCalls& calls = ReadCalls::OfTheSystem());

/// Storage in a folder of the file system. The game makes the folder at the start, as it takes its
/// lock, and a write makes it again if it has gone since. A file that is rewritten keeps its mode,
/// and one that is a symbolic link stays one: what it leads to is replaced.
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

/// The call that locks a file, so that its refusals can be brought about.
using LockCall = std::function<int(int descriptor, int operation)>;

/// A lock on a folder, which keeps a second copy of the game off it. It is held on the folder
/// itself, or where the file system locks only files open for writing, on an empty file in it. The
/// system lets go of it when the process ends, however it ends.
class FolderLock {
 public:
  enum class Outcome {
    kHeld,           ///< This copy holds the lock.
    kHeldElsewhere,  ///< Another copy is running on the folder.
    kUnavailable,    ///< No lock can be had there: nothing keeps a second copy off.
  };

  /// The file in `folder` that holds the lock where the folder itself cannot.
  static std::filesystem::path FileIn(const std::filesystem::path& folder) {
    return folder / "velmora.lock";
  }

  /// Makes the folder if need be. Whatever stands in the file's place is left as it is.
  static FolderLock Take(const std::filesystem::path& folder, const LockCall& lock = ::flock);

  FolderLock(FolderLock&& other) noexcept
      : outcome_(other.outcome_), descriptor_(std::exchange(other.descriptor_, -1)) {}
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock& operator=(FolderLock&& other) noexcept {
    std::swap(outcome_, other.outcome_);
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FolderLock();

  Outcome outcome() const { return outcome_; }

 private:
  FolderLock(Outcome outcome, int descriptor) : outcome_(outcome), descriptor_(descriptor) {}

  Outcome outcome_;
  int descriptor_;
};

/// `application` below $XDG_DATA_HOME, or below ~/.local/share. Only full paths count: a relative
/// or empty HOME is taken from the password database instead, and with neither this throws
/// std::runtime_error.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace velmora
