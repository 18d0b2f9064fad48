#pragma once

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "platform/assets.h"
#include "platform/sdl/handles.h"
#include "platform/text_layout.h"

namespace velmora::sdl {

/// The game's typeface at every size in use.
class Fonts : public FontMetrics {
 public:
  explicit Fonts(Assets assets);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts() override;

  float Width(const std::string& line, FontWeight weight) override;
  /// One line that is not empty, in white.
  Surface Render(const std::string& line, FontWeight weight, int pixel_size);

 private:
  TTF_Font* Open(FontWeight weight, int pixel_size);

  Assets assets_;
  std::map<std::pair<FontWeight, int>, Handle<TTF_Font, TTF_CloseFont>> open_;
};

}  // namespace velmora::sdl
