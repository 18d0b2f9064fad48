#pragma once

#include <sys/types.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/services.h"

namespace velmora {

/// Writes to standard error.
class ConsoleLog : public Log {
 public:
  void Info(std::string_view line) override;
  void Error(std::string_view line) override;
};

/// The same seed gives the same numbers with every standard library.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Range(int low, int high) override;

 private:
  std::mt19937 engine_;
};

/// Online when a network interface other than loopback is up. Sends nothing.
class InterfaceReachability : public Reachability {
 public:
  bool IsOnline() const override;
};

/// Hands http and https addresses, and no others, to the desktop's opener. No shell is involved.
class BrowserLinks : public Links {
 public:
  explicit BrowserLinks(Log& log, std::string opener = "xdg-open")
      : log_(log), opener_(std::move(opener)) {}
  void Open(std::string_view url) override;

 private:
  Log& log_;
  std::string opener_;
  std::vector<pid_t> children_;
};

}  // namespace velmora
