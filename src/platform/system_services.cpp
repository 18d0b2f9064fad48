/*
 * Backs the game's service interfaces with standard error, a seeded generator, the system's list
 * of network interfaces and a spawned opener program. Opening an address first collects openers
 * that have ended, then checks the address, and only then starts a new process and remembers its
 * id.
 */
#include "platform/system_services.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <iostream>
#include <memory>
#include <system_error>

namespace velmora {
namespace {

bool IsWebAddress(std::string_view url) {
  // Taken as unsigned, bytes from 0x80 up pass; as negative chars they would count as control
  // characters.
  const auto is_blank_or_control = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  return (url.starts_with("https://") || url.starts_with("http://")) &&
         std::ranges::none_of(url, is_blank_or_control);
}

/// Starts `program argument` with no signals blocked or ignored, whatever the game does for itself.
std::error_code Spawn(std::string program, std::string argument, pid_t& child) {
  sigset_t none;
  sigemptyset(&none);
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  // The mask and default signals set above take effect only with their flags; a session of its own
  // detaches the child from the game's terminal.
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  const int error =
      posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  // posix_spawnp returns its error number, and 0 makes a code that tests false.
  return {error, std::generic_category()};
}

}  // namespace

void ConsoleLog::Info(std::string_view line) { std::cerr << "info: " << line << '\n'; }

void ConsoleLog::Error(std::string_view line) { std::cerr << "error: " << line << '\n'; }

int SeededRandom::Range(int low, int high) {
  // Widened first, as high - low may overflow an int. An empty range would make the span 0 and the
  // remainder below a division by zero.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  const std::uint64_t outcomes = std::uint64_t{std::mt19937::max()} + 1;
  // Draws past the last whole multiple of span are redrawn, or low results would come up more
  // often. With a span of 10, 4294967296 outcomes leave 6 over, so draws from 4294967290 up are
  // rejected.
  std::uint64_t draw = engine_();
  while (draw >= outcomes - outcomes % span) draw = engine_();
  return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

bool InterfaceReachability::IsOnline() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0) return true;
  }
  return false;
}

void BrowserLinks::Open(std::string_view url) {
  // waitpid gives 0 only for a child still running, which stays listed; WNOHANG keeps the game
  // from waiting for it.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  const std::string address(url);
  if (!IsWebAddress(address)) {
    log_.Error("not opening " + address + ": not a web address");
    return;
  }
  pid_t child = 0;
  if (const std::error_code error = Spawn(opener_, address, child)) {
    log_.Error("cannot open " + address + " with " + opener_ + ": " + error.message());
    return;
  }
  children_.push_back(child);
}

}  // namespace velmora
