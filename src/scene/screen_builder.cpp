/*
 * Gives the screen files their common ground: a new screen with its backdrop, clip player and
 * opening clip, and controls already bound to routines of the game. Calls resolves a routine's
 * name at once and keeps the function for the tap. The other methods add to the root or to a clip,
 * and the caller hands the clips over when done.
 */
#include "scene/screen_builder.h"

#include "app/scripts.h"
#include "scene/routines.h"

namespace velmora {

Action SceneContext::Calls(std::string_view routine) const {
  // The action refers to the game and does not copy it, so the game must outlive every control
  // made this way.
  return {std::string(routine), [&game = game, call = FindRoutine(routine)] { (game.*call)(); }};
}

ScreenBuilder::ScreenBuilder(const SceneContext& context, Screen screen, std::string backdrop_file)
    : root(context.stage.AddScreen(screen.position)),
      backdrop(AddBackdrop(root, std::move(backdrop_file))),
      clips(context.stage.AddClipPlayer(screen.fade)),
      opening(screen.routine),
      context_(context),
      screen_(std::move(screen)) {}

Button& ScreenBuilder::AddCaptionButton(std::string_view routine, std::size_t caption, Vec2 centre,
                                        Vec2 size, Color fill) const {
  return AddTextButton(root, context_.Calls(routine), Caption(caption), centre, size, fill);
}

void ScreenBuilder::AddArrows(float from_centre, float y) {
  const auto add = [&](const std::string& side, float x) {
    return &AddIconButton(root, context_.Calls(screen_.routine + side), "arrow", {x, y}, {96, 120});
  };
  const script::ArrowLock arrows{add("_left", kScreenCentre.x - from_centre),
                                 add("_right", kScreenCentre.x + from_centre)};
  // Both arrows use one picture, so the left one is mirrored.
  arrows.button_left->image->pose.scale_x = -1;
  opening.At(0, [arrows] { arrows.ButtonTrue(); });
}

void ScreenBuilder::FadeIn(Clip& clip) const {
  Plate& veil = AddVeil(root, style::kInk);
  veil.pose.opacity = 0;
  clip.Animate(veil, &Pose::opacity, {{0, 0.5F}, {style::kOpeningSeconds, 0}});
}

}  // namespace velmora
