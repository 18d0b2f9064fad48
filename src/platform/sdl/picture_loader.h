#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/sdl/handles.h"

namespace velmora::sdl {

/// A picture decoded at the size it is drawn at, and what went wrong on the way.
struct LoadedPicture {
  Surface surface;  ///< Null if no file of the picture could be read.
  std::vector<std::string> errors;
};

/// Reads a picture for `size` pixels, from the file of `detail` first. Either file serves where the
/// other is damaged or missing: a picture a little soft is better than a black screen.
LoadedPicture ReadPicture(const Assets& assets, const std::string& picture, SDL_Point size,
                          Assets::Detail detail);

/// Decodes pictures on threads of its own, so that no frame waits for the disk: ahead of time what
/// a clip may bring on at any moment, and side by side what the next frame cannot do without.
/// Used from one thread; the jobs run on any.
class PictureLoader {
 public:
  using Job = std::function<LoadedPicture()>;

  PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;
  ~PictureLoader();

  /// Starts a job, unless the key has one under way already.
  void Prefetch(const std::string& key, Job job);
  /// The same, but ahead of every job still waiting.
  void Hurry(const std::string& key, Job job);
  /// Waits for the key's job, started with one of the two above, and lends a hand meanwhile.
  LoadedPicture Wait(const std::string& key);
  /// The jobs finished and not yet waited for.
  std::vector<std::pair<std::string, LoadedPicture>> TakeFinished();

 private:
  class Task;
  struct Pending {
    std::shared_ptr<Task> task;
    std::future<LoadedPicture> result;
  };

  void Start(const std::string& key, Job job, bool first);
  /// Null if there is none, or once stopped.
  std::shared_ptr<Task> TakeHurried();
  std::shared_ptr<Task> TakeAny(const std::stop_token& stop);
  void Work(const std::stop_token& stop);

  std::unordered_map<std::string, Pending> pending_;
  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::shared_ptr<Task>> hurried_;
  std::deque<std::shared_ptr<Task>> prefetched_;
  std::vector<std::jthread> workers_;
};

}  // namespace velmora::sdl
