#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "app/text.h"

namespace velmora {

/// Someone who can speak or stand on stage, in one of their looks.
struct Actor {
  std::string_view list;  ///< Their picture list; empty for a voice without a face.
  std::size_t look;       ///< 1, 2 or 3.
  Text name;

  constexpr std::size_t listening_picture() const { return 2 * look - 1; }
  constexpr std::size_t speaking_picture() const { return 2 * look; }
  constexpr Actor InLook(std::size_t other) const { return {list, other, name}; }
};

struct Standing {
  std::size_t slot;
  Actor actor;
};

/// Who stands in which portrait slot. The other slots stay blank.
using Lineup = std::vector<Standing>;

/// A portrait that breaks the rule: this entry of the list of whoever stands in the slot.
struct OddPortrait {
  std::size_t slot;
  std::size_t picture;
};

/// What happens with a line, besides its being said.
struct Cue {
  std::optional<Lineup> stage{};         ///< The new lineup, from this line on.
  std::string_view clip{};               ///< Not on a first line, which plays the opening clip.
  std::vector<OddPortrait> portraits{};  ///< For this line only.
  bool shows_box = false;
};

/// The speaker is lit and everyone else listens; a voice without a face leaves the light where it
/// was. "{0}" in the text stands for the address of the game's update page.
struct Line {
  Actor speaker;
  Text text;
  Cue cue{};
};

struct Dialogue {
  Lineup stage;
  std::vector<Line> lines;

  /// Only its first lines.
  Dialogue First(std::size_t count) const;
  /// With more lines at its end.
  Dialogue Then(const std::vector<Line>& more) const;
  /// The same lines with another lineup.
  Dialogue WithStage(Lineup other) const { return {std::move(other), lines}; }
};

struct ShownPortrait {
  std::size_t slot;
  std::string_view list;
  std::size_t picture;
};

std::vector<ShownPortrait> PortraitsAt(const Dialogue& dialogue, std::size_t line);

}  // namespace velmora
