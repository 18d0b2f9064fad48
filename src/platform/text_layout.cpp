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
    for (const std::string& word : Words(paragraph)) {
      // A long path breaks after a slash rather than run out of its box.
      if (word.find('/') == std::string::npos || is_narrow_enough(word)) {
        add(word, " ");
        continue;
      }
      std::string_view separator = " ";
      for (const std::string& piece : AfterEachSlash(word))
        add(piece, std::exchange(separator, ""));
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
  return layout;
}

}  // namespace velmora
