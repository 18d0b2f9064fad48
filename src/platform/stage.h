#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "platform/node.h"
#include "platform/placement.h"
#include "platform/video.h"

namespace velmora {

struct Camera {
  Vec2 position;
};

/// Everything there is to see: screens side by side on one plane, the camera that looks at one of
/// them, and the clips, videos and pictures that belong to them.
class Stage {
 public:
  Stage() = default;
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  /// A screen's children are laid out in design units from its top left corner.
  Node& AddScreen(Vec2 position) { return plane_.Add(position, kScreenSize); }
  ClipPlayer& AddClipPlayer(const std::string& name);
  void AddPicture(const Picture& picture) { pictures_.emplace(picture.name, picture); }

  /// These two throw SceneError if the scene has nothing of that name.
  ClipPlayer& clip_player(std::string_view name);
  const Picture& picture(std::string_view name) const;

  /// Runs the clips and the video, wherever the camera is.
  void Advance(float seconds);
  bool animating() const;

  /// What is on show, in drawing order: the overlay while it is shown, else the camera's screen;
  /// then the notice while it is shown.
  std::vector<PlacedNode> View() const;
  /// The topmost button on show at that point, enabled or not; null if there is none. While the
  /// notice is shown, only its buttons count.
  Button* ButtonAt(Vec2 point) const;

  /// Its children are the screens.
  const Node& plane() const { return plane_; }
  const auto& pictures() const { return pictures_; }

  Camera camera;
  /// The screens that a tap may bring on next, nearest first, for the front end to ready their
  /// pictures while the player looks; with `videos.Expect`, the rules keep it up to date.
  std::vector<Vec2> screens_ahead;
  VideoPlayer videos;
  /// Covers and blocks the whole game while it is shown and has children.
  Node overlay;
  /// Laid out like a screen, over whatever is on show, and blocks it while shown with children.
  Node notice;
  ClipPlayer::Listener on_clip_played;

 private:
  bool ShowsNotice() const;

  Node plane_;
  std::map<std::string, ClipPlayer, std::less<>> clip_players_;
  std::map<std::string, Picture, std::less<>> pictures_;
};

/// The name of one entry of a list: "text_map0[3]".
std::string EntryName(std::string_view list, std::size_t index);

}  // namespace velmora
