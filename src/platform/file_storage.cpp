#include "platform/file_storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& file, int error = errno) {
  throw std::system_error(error, std::generic_category(), file.string());
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (is_open()) close(fd_);
  }

  bool is_open() const { return fd_ >= 0; }
  int get() const { return fd_; }

 private:
  int fd_;
};

/// A system call made again for as long as a signal interrupts it.
int Uninterrupted(const auto& call) {
  int result = -1;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

bool WriteAll(const Descriptor& out, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(out.get(), text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Makes a rename outlast a power cut. The new text is in place either way, so this cannot fail.
void SyncFolder(const fs::path& folder) {
  const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.is_open()) fsync(directory.get());
}

/// Where a chain of symbolic links ends: the file to replace.
fs::path FinalTarget(fs::path file) {
  constexpr int kMostLinks = 40;
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
    const fs::path target = fs::read_symlink(file);
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  Fail(file, ELOOP);
}

/// `file`, made empty if need be and open for writing, where it is a plain file and not a link.
int OpenPlainFile(const fs::path& file) {
  const int descriptor =
      open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  struct stat status {};
  if (descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)))
    return descriptor;
  close(descriptor);
  errno = EINVAL;
  return -1;
}

/// What a game that was killed while writing has left behind.
void RemoveLeftovers(const fs::path& temporary_stem) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(temporary_stem.parent_path(), ignored)) {
    if (entry.path().string().starts_with(temporary_stem.string())) fs::remove(entry, ignored);
  }
}

}  // namespace

bool FileStorage::Exists(const fs::path& file) const {
  struct stat status {};
  return lstat(file.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

ReadCalls ReadCalls::OfTheSystem() {
  return {.open = [](const char* file, int flags) { return ::open(file, flags); },
          .read = [](int descriptor, void* buffer,
                     std::size_t size) { return ::read(descriptor, buffer, size); }};
}

std::string FileStorage::Read(const fs::path& file, std::size_t limit) const {
  return ReadFile(file, limit, calls_);
}

std::string ReadFile(const fs::path& file, std::size_t limit, const ReadCalls& calls) {
  // Without O_NONBLOCK, a pipe in the file's place would hang the game.
  const Descriptor in(
      Uninterrupted([&] { return calls.open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }));
  if (!in.is_open()) Fail(file);
  struct stat status {};
  if (fstat(in.get(), &status) != 0) Fail(file);
  if (!S_ISREG(status.st_mode)) Fail(file, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);

  std::string text;
  std::array<char, 4096> buffer{};
  while (text.size() <= limit) {
    const ssize_t count = calls.read(in.get(), buffer.data(), buffer.size());
    if (count == 0) break;
    if (count < 0 && errno != EINTR) Fail(file);
    if (count > 0) text.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return text;
}

void FileStorage::Write(const fs::path& link_or_file, std::string_view text) {
  const fs::path file = FinalTarget(link_or_file);
  // Where a link leads is the player's choice, and nothing there is made for them.
  if (file == link_or_file) fs::create_directories(file.parent_path());
  const std::string temporary_stem = file.string() + ".tmp-";
  RemoveLeftovers(temporary_stem);

  std::string temporary = temporary_stem + "XXXXXX";
  const Descriptor out(mkostemp(temporary.data(), O_CLOEXEC));
  if (!out.is_open()) Fail(file);
  // The new file is made private; one that the player has opened to others stays so.
  struct stat old {};
  const bool keeps_mode = stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (!WriteAll(out, text) || (keeps_mode && fchmod(out.get(), old.st_mode & 0777) != 0) ||
      fsync(out.get()) != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail(file, error);
  }
  SyncFolder(file.parent_path());
}

fs::path FileStorage::MoveAside(const fs::path& link_or_file) {
  // A link stays where it is, to lead to the new save.
  const fs::path file = FinalTarget(link_or_file);
  constexpr int kMostNames = 10'000;
  for (int number = 1; number <= kMostNames; ++number) {
    fs::path aside = file.string() + ".damaged-" + std::to_string(number);
    if (Exists(aside)) continue;
    fs::rename(file, aside);
    return aside;
  }
  Fail(file, EEXIST);
}

FolderLock FolderLock::Take(const fs::path& folder, const LockCall& lock) {
  std::error_code unmade;
  fs::create_directories(folder, unmade);
  // The folder itself serves wherever its file system locks folders: any copy that may read it can
  // lock it, whatever lies in it and whoever left it there. Network file systems lock only files
  // open for writing, and there a plain file of the folder's own serves, never one a link leads to.
  const std::array<std::function<int()>, 2> ways{
      [&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); },
      [&] { return OpenPlainFile(FileIn(folder)); }};
  for (const auto& opening : ways) {
    const int descriptor = Uninterrupted(opening);
    if (descriptor < 0) continue;
    if (Uninterrupted([&] { return lock(descriptor, LOCK_EX | LOCK_NB); }) == 0) {
      return {Outcome::kHeld, descriptor};
    }
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) return {Outcome::kHeldElsewhere, -1};
  }
  return {Outcome::kUnavailable, -1};
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

fs::path UserDataFolder(std::string_view application) {
  // Relative paths would give each starting folder a save of its own.
  const auto is_full_path = [](const char* path) { return path != nullptr && path[0] == '/'; };
  if (const char* data = std::getenv("XDG_DATA_HOME"); is_full_path(data)) {
    return fs::path(data) / application;
  }
  const char* home = std::getenv("HOME");
  if (!is_full_path(home)) {
    const passwd* user = getpwuid(getuid());
    if (user == nullptr || !is_full_path(user->pw_dir)) {
      throw std::runtime_error(
          "cannot find your home folder, where the game keeps its save: set HOME to its full path");
    }
    home = user->pw_dir;
  }
  return fs::path(home) / ".local" / "share" / application;
}

}  // namespace velmora
