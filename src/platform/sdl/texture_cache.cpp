/*
 * Keeps textures by key, each stamped with the frame that last used it, and drops the longest
 * unused while their bytes exceed a budget. Ending a frame evicts first and then moves the frame
 * number on, so what the frame used is spared. Failures are entries without a texture, which
 * lookups miss once they are due for another try.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <limits>

#include "platform/sdl/surfaces.h"

namespace velmora::sdl {
namespace {

/// Often enough for a notice's button to get its icon soon after a failure, and seldom enough that
/// a damaged picture costs nothing to speak of. Counted in time, not frames: a still screen draws
/// none.
constexpr std::chrono::seconds kTimeBeforeRetrying{1};

bool IsDue(const TextureCache::Entry& entry) {
  return !entry.texture && std::chrono::steady_clock::now() - entry.added >= kTimeBeforeRetrying;
}

}  // namespace

const TextureCache::Entry* TextureCache::Find(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || IsDue(found->second)) return nullptr;
  Draw(found->second);
  return &found->second;
}

const TextureCache::Entry* TextureCache::Hold(const std::string& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || IsDue(found->second)) return nullptr;
  // Leaves last_drawn alone: the entry outlives this frame's eviction without counting as drawn.
  found->second.last_used = frame_;
  return &found->second;
}

void TextureCache::Draw(Entry& entry) {
  if (entry.last_drawn != frame_) frame_bytes_ += entry.bytes();
  entry.last_used = frame_;
  entry.last_drawn = frame_;
}

const TextureCache::Entry& TextureCache::Add(const std::string& key, Surface surface) {
  Entry& entry = entries_[key];
  // The old bytes go before the entry is reset, and the size is set after the texture exists, so a
  // throw in between leaves the total right.
  bytes_ -= entry.bytes();
  const int failures = entry.texture ? 0 : entry.failures;
  entry = Entry{};
  entry.last_used = frame_;
  entry.added = std::chrono::steady_clock::now();
  if (!surface) entry.failures = failures + 1;
  if (surface) {
    entry.texture.reset(
        Checked(SDL_CreateTextureFromSurface(renderer_, surface.get()), "cannot make a texture"));
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.size = {surface->w, surface->h};
    entry.opaque = IsOpaque(*surface);
    bytes_ += entry.bytes();
  }
  return entry;
}

const TextureCache::Entry& TextureCache::Get(const std::string& key,
                                             const std::function<Surface()>& make) {
  if (const Entry* entry = Find(key)) return *entry;
  Add(key, make());
  // Find, unlike Add, counts the entry as drawn. It finds even a failure here, which is not due
  // until a second has passed.
  return *Find(key);
}

bool TextureCache::RetryDue() const {
  // Failures are few: a damaged file or two, or a moment without file handles.
  return std::ranges::any_of(entries_, [this](const auto& entry) {
    // EndFrame has moved frame_ on by then: what frame 7 drew matches while frame_ is 8.
    return entry.second.last_drawn + 1 == frame_ && IsDue(entry.second);
  });
}

void TextureCache::EndFrame(std::size_t budget_bytes) {
  Evict(budget_bytes, frame_);
  drawn_bytes_ = frame_bytes_;
  frame_bytes_ = 0;
  ++frame_;
}

void TextureCache::Trim(std::size_t budget_bytes) {
  // At frame 0 the subtraction would wrap to the largest number and protect nothing.
  Evict(budget_bytes, frame_ == 0 ? 0 : frame_ - 1);
}

void TextureCache::Evict(std::size_t budget_bytes, std::uint64_t keep_from) {
  while (bytes_ > budget_bytes) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.last_used; });
    // If the oldest is protected, so are all the others, and the total may stay above the budget.
    if (oldest->second.last_used >= keep_from) break;
    bytes_ -= oldest->second.bytes();
    entries_.erase(oldest);
  }
}

void TextureCache::Clear() {
  entries_.clear();
  bytes_ = 0;
  frame_bytes_ = 0;
  drawn_bytes_ = 0;
}

}  // namespace velmora::sdl
