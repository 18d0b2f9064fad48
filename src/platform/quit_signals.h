#pragma once

#include <csignal>
#include <ctime>
#include <initializer_list>

namespace velmora {

/// Holds SIGTERM, SIGINT and SIGHUP back until the main loop asks for them, so that the game always
/// gets to save. Make it before any thread starts: threads inherit what is held back.
class QuitSignals {
 public:
  QuitSignals() {
    sigemptyset(&signals_);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals_, signal);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    // A closed terminal or pipe must not end the game in the middle of a log line.
    std::signal(SIGPIPE, SIG_IGN);
    // Nor must a limit on file sizes: the write then fails, and is logged like any other.
    std::signal(SIGXFSZ, SIG_IGN);
  }

  bool Received() const {
    const timespec no_wait{};
    return sigtimedwait(&signals_, nullptr, &no_wait) > 0;
  }

 private:
  sigset_t signals_{};
};

}  // namespace velmora
