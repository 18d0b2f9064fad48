#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "scene/videos/actor.h"
#include "scene/videos/videos.h"

namespace velmora::video {

class Take;

/// What each side's layers are called, so that a picture can be told apart from the other side's.
inline constexpr std::string_view kHeroSide = "video.hero";
inline constexpr std::string_view kRivalSide = "video.rival";

/// From the back to the front. The camera does not move the close-up.
enum class Depth { kBehind, kCast, kFront, kCloseUp };

/// Where, when and how large a prop appears.
struct Cue {
  Vec2 at{};
  float extent = 0;  ///< Of its longer side at scale 1; 0 for the prop's own.
  float delay = 0;
  Depth depth = Depth::kFront;
  Vec2 pivot{};  ///< The point that is `at` and that it turns about; {0, 0.5} is its foot.
};

/// One party to a fight. It sees itself on the left, facing right, with x = 0 in the middle of the
/// screen; the rival's view is the mirror image, so whatever is written once serves both.
class Side {
 public:
  Side(Take& owner, float facing) : take(owner), facing_(facing) {}

  /// Lines the team up, with its first member in front.
  void Field(std::span<const Character> characters);
  /// A figure that is not one of the team.
  Actor AddExtra(const Character& character, float mark, float size = 1, Depth depth = Depth::kCast,
                 Color tint = {});
  Motion Spawn(const Prop& prop, const Cue& cue);
  Motion SpawnPlate(Color color, Vec2 centre, Vec2 size, Depth depth);

  /// Moves the camera as near to `focus` as the backdrop allows.
  void Frame(Vec2 focus, float zoom, float seconds, Ease ease = Ease::kInOut);

  Actor& lead() { return team.at(0); }
  Side& enemy();
  /// Where blows land on the enemy's lead: the chest, below the chin.
  Vec2 target();

  Take& take;
  std::deque<Actor> team;

 private:
  friend class Take;

  Node& layer(Depth depth) { return *layers_.at(static_cast<std::size_t>(depth)); }

  float facing_;
  std::array<Node*, 4> layers_{};
};

/// One video in the making: the place, the camera, the light and the two sides.
class Take {
 public:
  Take(Node& canvas, std::string backdrop);
  Take(const Take&) = delete;
  Take& operator=(const Take&) = delete;

  /// Moves on. Everything else happens at the present moment and takes none of the take's time.
  void Wait(float seconds) { reel_.now += seconds; }
  float now() const { return reel_.now; }
  /// Ends the video at the present moment.
  Clip Finish();

  void FrameAll(float seconds) { hero.Frame({}, 1, seconds, Ease::kOut); }
  /// `strength` is 1 at most.
  void Shake(float strength, float seconds);
  /// Once in a video is enough: repeated flashes hurt some eyes.
  void Flash();
  /// The brightness of the place; the figures keep theirs.
  void Light(float brightness, float seconds);
  /// Takes the scene away for a while, for a close-up that covers it.
  void CutAway(float seconds);

  Side hero{*this, 1};
  Side rival{*this, -1};
  /// What the hero's hands have just made, if the video follows a fight.
  std::vector<SignMade> signs_made;

 private:
  friend class Side;

  Reel reel_;
  Node& shaker_;
  Node& lens_;
  Node& world_;
  Node& backdrop_;
  Node* flash_;
};

}  // namespace velmora::video
