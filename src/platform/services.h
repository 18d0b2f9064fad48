#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text_layout.h"

namespace velmora {

class AdService;

class Log {
 public:
  virtual ~Log() = default;
  virtual void Info(std::string_view line) = 0;
  virtual void Error(std::string_view line) = 0;
};

/// The player's private data folder. Whatever fails throws std::system_error.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::filesystem::path DataFolder() const = 0;
  /// False only when it is certain that nothing is there.
  virtual bool Exists(const std::filesystem::path& file) const = 0;
  /// Reads the whole file, or of a longer one enough to tell: more than `limit` bytes from its
  /// start, which may run a few kilobytes past the limit, never to the end of a huge file. Failing
  /// to open or read it, or finding anything but a plain file, throws std::system_error.
  virtual std::string Read(const std::filesystem::path& file, std::size_t limit) const = 0;
  /// All or nothing: whatever happens, the file holds either its old text or the new one.
  virtual void Write(const std::filesystem::path& file, std::string_view text) = 0;
  /// Renames the file without overwriting another, and returns its new path.
  virtual std::filesystem::path MoveAside(const std::filesystem::path& file) = 0;
};

class Links {
 public:
  virtual ~Links() = default;
  /// Opens a web address outside the game.
  virtual void Open(std::string_view url) = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  /// A uniform integer in [low, high).
  virtual int Range(int low, int high) = 0;
};

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsOnline() const = 0;
};

class Music {
 public:
  virtual ~Music() = default;
  /// From 0 to 1.
  virtual void SetVolume(float volume) = 0;
};

/// Everything that the game is handed from outside, besides taps and time.
struct Services {
  Log& log;
  Storage& storage;
  Links& links;
  Random& random;
  Reachability& reachability;
  Music& music;
  AdService& ads;
  FontMetrics& text;  ///< For what is laid out by the room its text takes.
};

}  // namespace velmora
