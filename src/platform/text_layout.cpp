#include "platform/text_layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace velmora {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

/// Punctuation set off by a blank, as in French, never starts a line.
bool ClingsToWordBefore(std::string_view word) {
  return word.find_first_not_of("!?:;.)") == std::string_view::npos;
}

std::vector<std::string> Words(std::string_view paragraph) {
  std::vector<std::string> words;
  for (const std::string_view word : Split(paragraph, ' ')) {
    if (word.empty()) continue;
    if (!words.empty() && ClingsToWordBefore(word)) {
      words.back().append(" ").append(word);
    } else {
      words.emplace_back(word);
    }
  }
  return words;
}

/// A path's folders, each with the slash after it.
std::vector<std::string> AfterEachSlash(const std::string& word) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < word.size();) {
    const std::size_t end = std::min(word.find('/', start), word.size() - 1) + 1;
    pieces.push_back(word.substr(start, end - start));
    start = end;
  }
  return pieces;
}

/// Where each character of UTF-8 `text` starts, and its end. A stray continuation byte belongs to
/// the character before it, or is one of its own at the start.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (at == 0 || (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U) starts.push_back(at);
  }
  starts.push_back(text.size());
  return starts;
}

/// The largest number in [low, high] for which `holds` is true, where it is true of `low` and of
/// every number below one for which it is.
std::size_t LastThatHolds(std::size_t low, std::size_t high, const auto& holds) {
  while (low < high) {
    const std::size_t middle = low + (high - low + 1) / 2;
    if (holds(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

TextLayout Wrap(std::string_view text, float size, FontWeight weight, Vec2 box, FontMetrics& font) {
  const auto is_narrow_enough = [&](const std::string& line) {
    return font.Width(line, weight) * size <= box.x;
  };

  TextLayout layout{.lines = {}, .size = size};
  for (const std::string_view paragraph : Split(text, '\n')) {
    std::string line;
    const auto add = [&](const std::string& piece, std::string_view separator) {
      if (line.empty()) {
        line = piece;
      } else if (std::string longer = std::string(line).append(separator).append(piece);
                 is_narrow_enough(longer)) {
        line = std::move(longer);
      } else {
        layout.lines.push_back(std::exchange(line, piece));
      }
    };
    // A name too long for a line of its own breaks where the line is full.
    const auto add_broken = [&](std::string_view name, std::string_view separator) {
      if (!line.empty()) line.append(separator);
      while (!name.empty()) {
        const std::vector<std::size_t> starts = CharacterStarts(name);
        const auto fits_on_line = [&](std::size_t characters) {
          return is_narrow_enough(std::string(line).append(name.substr(0, starts[characters])));
        };
        if (!line.empty() && !fits_on_line(1)) {
          layout.lines.push_back(std::exchange(line, ""));
          continue;
        }
        const std::size_t count = LastThatHolds(1, starts.size() - 1, fits_on_line);
        line.append(name.substr(0, starts[count]));
        name.remove_prefix(starts[count]);
        if (!name.empty()) layout.lines.push_back(std::exchange(line, ""));
      }
    };
    for (const std::string& word : Words(paragraph)) {
      // A long path breaks after a slash rather than run out of its box.
      if (word.find('/') == std::string::npos || is_narrow_enough(word)) {
        add(word, " ");
        continue;
      }
      std::string_view separator = " ";
      for (const std::string& piece : AfterEachSlash(word)) {
        if (is_narrow_enough(piece)) {
          add(piece, std::exchange(separator, ""));
        } else {
          add_broken(piece, std::exchange(separator, ""));
        }
      }
    }
    layout.lines.push_back(std::move(line));
  }
  layout.fits = layout.height() <= box.y && std::ranges::all_of(layout.lines, is_narrow_enough);
  return layout;
}

/// The largest size of the style at which the text fits, or else the smallest.
TextLayout Shrink(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& font) {
  TextLayout layout = Wrap(text, style.size, style.weight, box, font);
  while (!layout.fits && layout.size - 1 >= style.smallest_size) {
    layout = Wrap(text, layout.size - 1, style.weight, box, font);
  }
  return layout;
}

/// Widths as the sum of each character's own, measured once: near enough to choose how a long
/// path is laid out, where measuring each line it might have would take a frame's time or more.
class CharacterSums : public FontMetrics {
 public:
  explicit CharacterSums(FontMetrics& font) : font_(font) {}
  float Width(const std::string& line, FontWeight weight) override {
    Widths& widths = widths_[weight];
    const std::vector<std::size_t> starts = CharacterStarts(line);
    float sum = 0;
    for (std::size_t at = 0; at + 1 < starts.size(); ++at) {
      const std::string_view character =
          std::string_view(line).substr(starts[at], starts[at + 1] - starts[at]);
      sum += character.size() == 1
                 ? Known(widths.ascii[static_cast<unsigned char>(character[0])], character, weight)
                 : Known(widths.others[std::string(character)], character, weight);
    }
    return sum;
  }

 private:
  struct Widths {
    std::array<std::optional<float>, 256> ascii;
    std::unordered_map<std::string, std::optional<float>> others;
  };

  float Known(std::optional<float>& width, std::string_view character, FontWeight weight) {
    if (!width) width = font_.Width(std::string(character), weight);
    return *width;
  }

  FontMetrics& font_;
  std::map<FontWeight, Widths> widths_;
};

/// Whether the font itself finds each line of a layout narrow enough.
bool Confirmed(const TextLayout& layout, FontWeight weight, Vec2 box, FontMetrics& font) {
  return layout.fits && std::ranges::all_of(layout.lines, [&](const std::string& line) {
           return font.Width(line, weight) * layout.size <= box.x;
         });
}

/// As the text, where it fits at a size of the style; else with the middle of its folders cut to
/// as few characters as will do, keeping the file's own name whole. The sums choose; the font's
/// own widths confirm.
TextLayout LayOutPath(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& font) {
  CharacterSums sums(font);
  if (TextLayout whole = Shrink(text, style, box, sums); whole.fits) {
    return Confirmed(whole, style.weight, box, font) ? whole : Shrink(text, style, box, font);
  }

  const std::string_view folders = text.substr(0, std::min(text.rfind('/'), text.size()));
  const std::vector<std::size_t> starts = CharacterStarts(folders);
  const std::size_t characters = starts.size() - 1;
  if (characters == 0) return Shrink(text, style, box, font);
  const auto cut = [&](std::size_t kept) {
    const std::size_t head = starts[(kept + 1) / 2];
    const std::size_t tail = starts[characters - kept / 2];
    return std::string(folders.substr(0, head))
        .append("…")
        .append(folders.substr(tail))
        .append(text.substr(folders.size()));
  };
  const float size = style.smallest_size;
  std::size_t kept = LastThatHolds(0, characters - 1, [&](std::size_t count) {
    return Wrap(cut(count), size, style.weight, box, sums).fits;
  });
  TextLayout layout = Wrap(cut(kept), size, style.weight, box, sums);
  while (!Confirmed(layout, style.weight, box, font) && kept > 0) {
    kept -= std::max<std::size_t>(1, kept / 32);
    layout = Wrap(cut(kept), size, style.weight, box, sums);
  }
  layout.fits = Confirmed(layout, style.weight, box, font);
  return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& font) {
  return style.is_path ? LayOutPath(text, style, box, font) : Shrink(text, style, box, font);
}

}  // namespace velmora
