#pragma once

#include "app/game.h"
#include "platform/stage.h"
#include "scene/widgets.h"

namespace velmora {

/// What the screens are built on and bound to.
struct SceneContext {
  Stage& stage;
  Game& game;
  Random& random;

  Action Calls(std::string_view routine) const;
};

/// One screen of the grid while it is being built.
class ScreenBuilder {
 public:
  ScreenBuilder(const SceneContext& context, Screen screen, std::string backdrop_file);

  /// The names of the screen's own figure slots and captions.
  std::string Figure(std::size_t entry) const { return EntryName(screen_.FigureList(), entry); }
  std::string Caption(std::size_t entry) const { return EntryName(screen_.CaptionList(), entry); }

  /// A button with one of the screen's captions.
  Button& AddCaptionButton(std::string_view routine, std::size_t caption, Vec2 centre, Vec2 size,
                           Color fill = style::kPlum) const;

  /// Arrows on either side that call the screen's "_left" and "_right" routines. They stay enabled
  /// through the opening clip, so that no tap is lost while leafing quickly.
  void AddArrows(float from_centre, float y);

  /// Has a clip bring the whole screen up from the dark. Call it once all else is in place.
  void FadeIn(Clip& clip) const;

  Node& root;
  Image& backdrop;
  ClipPlayer& clips;
  /// Named like the screen's routine. Fill it, then add it to `clips`.
  Clip opening;

 private:
  SceneContext context_;
  Screen screen_;
};

}  // namespace velmora
