#include "platform/file_storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

std::string FileStorage::Read(const fs::path& file, std::size_t limit) const {
  // Without O_NONBLOCK, a pipe in the file's place would hang the game.
  const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in.is_open()) Fail(file);

  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t count = read(in.get(), buffer.data(), buffer.size());
    if (count == 0) return text;
    if (count < 0 && errno != EINTR) Fail(file);
    if (count > 0) text.append(buffer.data(), static_cast<std::size_t>(count));
    if (text.size() > limit) Fail(file, EFBIG);
  }
}

void FileStorage::Write(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  const std::string temporary_stem = file.string() + ".tmp-";
  RemoveLeftovers(temporary_stem);

  std::string temporary = temporary_stem + "XXXXXX";
  const Descriptor out(mkostemp(temporary.data(), O_CLOEXEC));
  if (!out.is_open()) Fail(file);
  if (!WriteAll(out, text) || fsync(out.get()) != 0 ||
      std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail(file, error);
  }
  SyncFolder(file.parent_path());
}

fs::path FileStorage::MoveAside(const fs::path& file) {
  constexpr int kMostNames = 10'000;
  for (int number = 1; number <= kMostNames; ++number) {
    fs::path aside = file.string() + ".damaged-" + std::to_string(number);
    if (Exists(aside)) continue;
    fs::rename(file, aside);
    return aside;
  }
  Fail(file, EEXIST);
}

fs::path UserDataFolder(std::string_view application) {
  // A relative or empty XDG_DATA_HOME is to be ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return fs::path(data) / application;
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    if (user == nullptr) throw std::runtime_error("cannot find the home folder: set HOME");
    home = user->pw_dir;
  }
  return fs::path(home) / ".local" / "share" / application;
}

}  // namespace velmora
