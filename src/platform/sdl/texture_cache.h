#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>

#include "platform/sdl/handles.h"

namespace velmora::sdl {

/// Textures made when first needed, and dropped again, longest unused first, to stay in a budget.
class TextureCache {
 public:
  struct Entry {
    Texture texture;  ///< Null if the surface could not be made.
    SDL_Point size{};
    bool opaque = false;
    std::uint64_t last_used = 0;  ///< The frame that drew it or was told to keep it.
    std::uint64_t last_drawn = std::numeric_limits<std::uint64_t>::max();
    std::chrono::steady_clock::time_point added;
    int failures = 0;  ///< Times in a row that the surface could not be made.

    std::size_t bytes() const { return std::size_t{4} * static_cast<std::size_t>(size.x * size.y); }
  };

  explicit TextureCache(SDL_Renderer& renderer) : renderer_(&renderer) {}

  /// These four are valid until the end of the frame, and keep the entry for the frame.
  /// Null if there is no such entry.
  const Entry* Find(const std::string& key);
  /// A null surface stands for one that could not be made. Find says there is no such entry again
  /// a while later, so that it is tried again: the cause may pass, as a full file table does.
  const Entry& Add(const std::string& key, Surface surface);
  const Entry& Get(const std::string& key, const std::function<Surface()>& make);
  /// As Find, but for what a later frame may draw rather than what this one does.
  const Entry* Hold(const std::string& key);
  /// Whether the last frame lacks something that is due to be tried again: a frame that is
  /// otherwise unchanged is worth drawing again then.
  bool RetryDue() const;
  /// What the frame has used stays, even beyond the budget.
  void EndFrame(std::size_t budget_bytes);
  /// Between frames: lets go of what neither the last frame nor the next has used, down to the
  /// budget.
  void Trim(std::size_t budget_bytes);
  /// The bytes of what the last frame drew.
  std::size_t drawn_bytes() const { return drawn_bytes_; }
  void Clear();
  /// Makes textures with another renderer from now on. Clear first.
  void UseRenderer(SDL_Renderer& renderer) { renderer_ = &renderer; }

 private:
  void Draw(Entry& entry);
  void Evict(std::size_t budget_bytes, std::uint64_t keep_from);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::size_t bytes_ = 0;
  std::size_t frame_bytes_ = 0;  ///< Of what this frame has drawn so far.
  std::size_t drawn_bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace velmora::sdl
