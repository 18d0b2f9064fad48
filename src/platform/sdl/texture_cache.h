#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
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
    std::uint64_t last_used = 0;
    std::chrono::steady_clock::time_point added;
    int failures = 0;  ///< Times in a row that the surface could not be made.

    std::size_t bytes() const { return std::size_t{4} * static_cast<std::size_t>(size.x * size.y); }
  };

  explicit TextureCache(SDL_Renderer& renderer) : renderer_(&renderer) {}

  /// These three are valid until the end of the frame, and keep the entry for the frame.
  /// Null if there is no such entry.
  const Entry* Find(const std::string& key);
  /// A null surface stands for one that could not be made. Find says there is no such entry again
  /// a while later, so that it is tried again: the cause may pass, as a full file table does.
  const Entry& Add(const std::string& key, Surface surface);
  const Entry& Get(const std::string& key, const std::function<Surface()>& make);
  /// Whether the last frame lacks something that is due to be tried again: a frame that is
  /// otherwise unchanged is worth drawing again then.
  bool RetryDue() const;
  /// What the frame has used stays, even beyond the budget.
  void EndFrame(std::size_t budget_bytes);
  void Clear();
  /// Makes textures with another renderer from now on. Clear first.
  void UseRenderer(SDL_Renderer& renderer) { renderer_ = &renderer; }

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace velmora::sdl
