#include "platform/sdl/picture_loader.h"

#include <algorithm>
#include <atomic>

#include "platform/sdl/surfaces.h"

namespace velmora::sdl {

LoadedPicture ReadPicture(const Assets& assets, const std::string& picture, SDL_Point size,
                          Assets::Detail detail) {
  LoadedPicture loaded;
  const auto read = [&](Assets::Detail from) -> Surface {
    try {
      return LoadPicture(assets.PictureFile(picture, from), size);
    } catch (const Error& error) {
      loaded.errors.emplace_back(error.what());
      return nullptr;
    }
  };
  const Assets::Detail other =
      detail == Assets::Detail::k720 ? Assets::Detail::k1080 : Assets::Detail::k720;
  loaded.surface = read(detail);
  // The coarser file loads in half the time and memory, but a close-up may outgrow it.
  if (detail == Assets::Detail::k720 && loaded.surface && loaded.surface->w < size.x) {
    if (Surface finer = read(other)) loaded.surface = std::move(finer);
  } else if (!loaded.surface) {
    loaded.surface = read(other);
  }
  return loaded;
}

/// A job that runs once, whichever thread gets to it first.
class PictureLoader::Task {
 public:
  explicit Task(Job job) : work_(std::move(job)) {}

  std::future<LoadedPicture> Result() { return work_.get_future(); }
  void Run() {
    if (!taken_.test_and_set()) work_();
  }

 private:
  std::packaged_task<LoadedPicture()> work_;
  std::atomic_flag taken_;
};

PictureLoader::PictureLoader() {
  // Decoding is bound by memory more than by the processor: a few threads get all there is.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
  for (unsigned i = 0; i < count; ++i) {
    workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

PictureLoader::~PictureLoader() {
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();
}

void PictureLoader::Prefetch(const std::string& key, Job job) { Start(key, std::move(job), false); }

void PictureLoader::Hurry(const std::string& key, Job job) { Start(key, std::move(job), true); }

void PictureLoader::Start(const std::string& key, Job job, bool first) {
  auto [place, is_new] = pending_.try_emplace(key);
  // A prefetched job still waiting is hurried too; whoever takes it the second time skips it.
  if (!is_new && !first) return;
  if (is_new) {
    place->second.task = std::make_shared<Task>(std::move(job));
    place->second.result = place->second.task->Result();
  }
  {
    const std::scoped_lock lock(mutex_);
    (first ? hurried_ : prefetched_).push_back(place->second.task);
  }
  queued_.notify_one();
}

LoadedPicture PictureLoader::Wait(const std::string& key) {
  const auto found = pending_.find(key);
  if (found == pending_.end()) return {};
  std::future<LoadedPicture>& result = found->second.result;
  while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    // Only with what the frame needs: a prefetched picture could keep it waiting longer.
    if (const std::shared_ptr<Task> task = TakeHurried()) {
      task->Run();
    } else {
      result.wait();
    }
  }
  LoadedPicture loaded = result.get();
  pending_.erase(found);
  return loaded;
}

std::vector<std::pair<std::string, LoadedPicture>> PictureLoader::TakeFinished() {
  std::vector<std::pair<std::string, LoadedPicture>> finished;
  for (auto pending = pending_.begin(); pending != pending_.end();) {
    if (pending->second.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      finished.emplace_back(pending->first, pending->second.result.get());
      pending = pending_.erase(pending);
    } else {
      ++pending;
    }
  }
  return finished;
}

std::shared_ptr<PictureLoader::Task> PictureLoader::TakeHurried() {
  const std::scoped_lock lock(mutex_);
  if (hurried_.empty()) return nullptr;
  std::shared_ptr<Task> task = std::move(hurried_.front());
  hurried_.pop_front();
  return task;
}

std::shared_ptr<PictureLoader::Task> PictureLoader::TakeAny(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  const bool any =
      queued_.wait(lock, stop, [this] { return !hurried_.empty() || !prefetched_.empty(); });
  if (!any) return nullptr;
  auto& queue = hurried_.empty() ? prefetched_ : hurried_;
  std::shared_ptr<Task> task = std::move(queue.front());
  queue.pop_front();
  return task;
}

void PictureLoader::Work(const std::stop_token& stop) {
  while (const std::shared_ptr<Task> task = TakeAny(stop)) task->Run();
  // SDL keeps a failed load's message for the thread, and frees it only for threads of its own.
  SDL_TLSCleanup();
}

}  // namespace velmora::sdl
