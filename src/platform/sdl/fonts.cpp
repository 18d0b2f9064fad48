#include "platform/sdl/fonts.h"

#include <array>

#include "platform/file_storage.h"

namespace velmora::sdl {
namespace {

/// Large enough that rounding to pixels does not show in a measured width.
constexpr int kMeasuringSize = 200;
/// Dragging a window's corner passes through many sizes that are never needed again.
constexpr std::size_t kMostOpenFonts = 12;

}  // namespace

Fonts::Fonts(const Assets& assets) {
  constexpr std::array kWeights{FontWeight::kMedium, FontWeight::kBold};
  for (const FontWeight weight : kWeights) files_[weight] = ReadFile(assets.FontFile(weight));
  // Each face is opened now, so that one that is damaged stops the game before play, not at the
  // first line drawn in it.
  for (const FontWeight weight : kWeights) {
    if (OpenFace(weight, kMeasuringSize) == nullptr) {
      throw Assets::Incomplete("cannot open " + assets.FontFile(weight).string() +
                               " as a typeface (" + TTF_GetError() + ")");
    }
  }
}

Fonts::Library::Library() {
  if (TTF_Init() != 0) throw Error("cannot start the font library");
}

float Fonts::Width(const std::string& line, FontWeight weight) {
  int width = 0;
  TTF_SizeUTF8(Open(weight, kMeasuringSize), line.c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSize;
}

Surface Fonts::Render(const std::string& line, FontWeight weight, int pixel_size) {
  return Surface(
      Checked(TTF_RenderUTF8_Blended(Open(weight, pixel_size), line.c_str(), {255, 255, 255, 255}),
              "cannot draw text"));
}

TTF_Font* Fonts::Open(FontWeight weight, int pixel_size) {
  const std::pair key(weight, pixel_size);
  if (const auto found = open_.find(key); found != open_.end()) return found->second.get();

  if (open_.size() >= kMostOpenFonts) open_.clear();
  return Checked(OpenFace(weight, pixel_size), "cannot make the typeface");
}

TTF_Font* Fonts::OpenFace(FontWeight weight, int pixel_size) {
  const std::string& file = files_.at(weight);
  TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())),
                                  /*freesrc=*/1, pixel_size);
  if (font == nullptr) return nullptr;
  open_[{weight, pixel_size}].reset(font);
  // Glyphs placed between pixels keep a drawn line as wide as it was measured.
  if (pixel_size != kMeasuringSize) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
  return font;
}

}  // namespace velmora::sdl
