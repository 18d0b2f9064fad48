#pragma once

#include <map>
#include <string>

#include "scene/videos/cast.h"
#include "scene/videos/reel.h"

namespace velmora::video {

/// The line of the figures' cut edges: below the screen even while the camera shakes.
inline constexpr float kFloor = 748;

/// How a figure stands, against standing upright on its mark.
struct Stance {
  float forward = 0;
  float lean = 0;     ///< Degrees, forwards.
  float stretch = 1;  ///< Less is squat and wide, more is tall and thin.
  float sink = 0;
  bool turned = false;  ///< With its back to the enemy.
};

inline constexpr Stance kUpright{};
inline constexpr Stance kCoiled{.forward = -40, .lean = -9, .stretch = 0.93F};
inline constexpr Stance kThrust{.forward = 60, .lean = 11, .stretch = 1.04F};
inline constexpr Stance kCowering{.forward = -40, .lean = -8, .stretch = 0.9F};
inline constexpr Stance kBelowScreen{.stretch = 1.1F, .sink = 700};
inline constexpr Stance kInTheWings{.forward = -720, .lean = 8};

std::string PictureOf(const Character& character, Mood mood);

/// A half figure, worked from below like a glove puppet: it has no legs, so it cannot jump.
class Actor {
 public:
  /// Stands on `mark`, and is not seen until it is shown.
  Actor(Reel& reel, Node& layer, const Character& character, float mark, float size, Color tint);

  Actor& Show(Mood mood, float delay = 0);
  Actor& Hide(float delay = 0);
  /// Takes effect when it is next shown.
  Actor& Become(const Character& character);
  Actor& Move(const Stance& stance, float seconds, Ease ease = Ease::kOut, float delay = 0);
  /// For its opacity and brightness.
  Motion Animate(float delay = 0) { return reel_.Animate(node_, delay); }

  const Character& character() const { return character_; }
  /// Whether it is shown and stands where it can be seen, as last moved.
  bool on_stage() const;
  /// How far across its middle is, as last moved: leaning takes the head and shoulders along.
  float place() const;
  float mark() const { return mark_; }
  float size() const { return size_; }
  /// These two as it stands upright on its mark.
  Vec2 face() const;
  /// In front of the chest, below the chin: where what the figure makes leaves from, clear of its
  /// own face.
  Vec2 hand() const { return face() + Vec2{240, 200} * size_; }
  /// The hand in which the drawings hold a weapon, raised in front of the shoulder.
  Vec2 grip() const { return Vec2{mark_, kFloor} + Vec2{150, -240} * size_; }

 private:
  Reel& reel_;
  Node& node_;
  Character character_;
  float mark_;
  float size_;
  Color tint_;
  std::map<std::string, Image*> pictures_;
  Image* shown_ = nullptr;
  Stance stance_;  ///< As last moved.
};

}  // namespace velmora::video
