#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace velmora {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  /// The width of one line of UTF-8 at font size 1.
  virtual float Width(const std::string& line, FontWeight weight) = 0;
};

struct TextLayout {
  std::vector<std::string> lines;
  float size = 0;
  bool fits = true;

  float line_height() const { return size * 1.22F; }
  float height() const { return line_height() * static_cast<float>(lines.size()); }
};

/// Wraps at blanks and line breaks, at the largest size of the style that fits the box. All in
/// design units, so a text breaks the same way in a window of any size.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& font);

}  // namespace velmora
