#pragma once

#include "platform/node.h"

namespace velmora::style {

inline constexpr Color kInk = Rgb(0x2b2135);
inline constexpr Color kPaper = Rgb(0xfbf3e0);
inline constexpr Color kPaperShade = Rgb(0xe2cfa4);
inline constexpr Color kPlum = Rgb(0x7b3f61);
/// The main action of a screen. A shade deeper than the pictures' ember, to carry paper lettering.
inline constexpr Color kEmber = Rgb(0xc94f2c);
inline constexpr Color kGold = Rgb(0xf4c45a);

inline constexpr float kOutline = 4;

inline constexpr TextStyle kButtonText{.size = 30, .weight = FontWeight::kBold, .color = kPaper};
inline constexpr TextStyle kHeading{.size = 34, .weight = FontWeight::kBold, .color = kInk};
inline constexpr TextStyle kBodyText{.size = 30, .color = kInk};

inline constexpr Vec2 kButtonSize{360, 88};
inline constexpr Vec2 kBackButtonSize{280, 80};
inline constexpr Vec2 kIconButtonSize{88, 88};
/// The canvas of every picture of the cast, who all face right.
inline constexpr Vec2 kFigureSize{480, 640};

inline constexpr float kOpeningSeconds = 0.25F;

}  // namespace velmora::style
