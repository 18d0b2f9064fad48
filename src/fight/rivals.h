#pragma once

#include <array>
#include <string_view>

#include "app/save.h"
#include "app/text.h"

namespace velmora {

/// An opponent of the wanted book, who is fought in a series of bouts.
struct Rival {
  std::string_view key;  ///< The value of `enemy`, and the name of the picture list.
  Text name;
  Counter bouts_won;  ///< One more than `bouts` once the bounty is claimed.
  int bouts;
  int bounty;
  Counter power;  ///< The challenger's.
  /// The power needed from the second bout on: at least that, but for the last bout exactly that.
  std::array<int, 3> gates;
};

// clang-format off
inline constexpr Rival kPelhamSeries {"pelham",  ByAlphabet("Пелхам Винн", "Pelham Wynn"),         &Save::bingo_pelham,  3, 1000, &Save::power_tavor,   {5, 7}};
inline constexpr Rival kTrevikSeries {"trevik",  ByAlphabet("Тревик Ардвин", "Trevik Ardwyn"),     &Save::bingo_trevik,  3, 1500, &Save::power_belvin,  {5, 7}};
inline constexpr Rival kBrummSeries  {"brumm",   ByAlphabet("Фенвик Брумм", "Fenwick Brumm"),      &Save::bingo_brumm,   4, 2000, &Save::power_dorvan,  {7, 10, 13}};
inline constexpr Rival kBrondelSeries{"brondel", ByAlphabet("Брондел", "Brondel"),                 &Save::bingo_brondel, 4, 2500, &Save::power_feldor,  {7, 10, 13}};
inline constexpr Rival kGrendoSeries {"grendo",  ByAlphabet("Грендо Линдквар", "Grendo Lindqvar"), &Save::bingo_grendo,  4, 2000, &Save::power_thulbor, {7, 10, 13}};
// clang-format on

/// In the order of the wanted book's pages.
inline constexpr std::array kRivals{kPelhamSeries, kTrevikSeries, kBrummSeries, kBrondelSeries,
                                    kGrendoSeries};

}  // namespace velmora
