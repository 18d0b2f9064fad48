#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "platform/assets.h"
#include "platform/sdl/handles.h"
#include "platform/text_layout.h"

namespace velmora::sdl {

/// The game's typeface at every size in use. Its files are read whole at the start, so that no size
/// needs a file opened later: with every descriptor in use, text is still drawn.
class Fonts : public FontMetrics {
 public:
  /// Throws std::system_error if a font file cannot be read, and std::runtime_error if one cannot
  /// be opened as a typeface.
  explicit Fonts(const Assets& assets);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts() override = default;

  float Width(const std::string& line, FontWeight weight) override;
  /// One line that is not empty, in white.
  Surface Render(const std::string& line, FontWeight weight, int pixel_size);

 private:
  /// The face at that size, from those open or else opened now.
  TTF_Font* Open(FontWeight weight, int pixel_size);
  /// Opens the face at that size and keeps it open, or returns null.
  TTF_Font* OpenFace(FontWeight weight, int pixel_size);

  /// The font library, started for as long as any face may be open.
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  Library library_;
  std::map<FontWeight, std::string> files_;
  std::map<std::pair<FontWeight, int>, Handle<TTF_Font, TTF_CloseFont>> open_;
};

}  // namespace velmora::sdl
