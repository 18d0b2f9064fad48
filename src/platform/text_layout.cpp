#include "platform/text_layout.h"

#include <algorithm>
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

/// Where each character of UTF-8 `text` starts, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U) starts.push_back(at);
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

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, FontMetrics& font) {
  TextLayout layout = Wrap(text, style.size, style.weight, box, font);
  while (!layout.fits && layout.size - 1 >= style.smallest_size) {
    layout = Wrap(text, layout.size - 1, style.weight, box, font);
  }
  if (layout.fits || !style.is_path) return layout;

  // The folders lose their middle, as few characters as will do; the file's own name stays whole.
  const std::string_view folders = text.substr(0, std::min(text.rfind('/'), text.size()));
  const std::vector<std::size_t> starts = CharacterStarts(folders);
  const std::size_t characters = starts.size() - 1;
  if (characters == 0) return layout;
  const auto cut = [&](std::size_t kept) {
    const std::size_t head = starts[(kept + 1) / 2];
    const std::size_t tail = starts[characters - kept / 2];
    return std::string(folders.substr(0, head))
        .append("…")
        .append(folders.substr(tail))
        .append(text.substr(folders.size()));
  };
  const float size = layout.size;
  const std::size_t kept = LastThatHolds(0, characters - 1, [&](std::size_t count) {
    return Wrap(cut(count), size, style.weight, box, font).fits;
  });
  return Wrap(cut(kept), size, style.weight, box, font);
}

}  // namespace velmora
