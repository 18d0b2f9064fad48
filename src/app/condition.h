#pragma once

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "app/roster.h"

namespace velmora {

/// A counter between two bounds, both included. With no counter it always holds.
struct CounterTest {
  Counter counter = nullptr;
  int low = std::numeric_limits<int>::min();
  int high = std::numeric_limits<int>::max();

  constexpr bool HoldsIn(const Save& state) const {
    return counter == nullptr || (low <= state.*counter && state.*counter <= high);
  }
};

constexpr CounterTest Is(Counter counter, int value) { return {counter, value, value}; }
constexpr CounterTest AtMost(Counter counter, int high) {
  return {.counter = counter, .high = high};
}
constexpr CounterTest AtLeast(Counter counter, int low) { return {.counter = counter, .low = low}; }

inline constexpr std::string_view kAnyPeriod;

/// When a row of a navigation, hub or map table applies. Whatever is left empty is not tested.
struct Condition {
  std::vector<std::string_view> players{};
  std::string_view period{};
  CounterTest test{};

  bool HoldsIn(const Save& state) const {
    return (players.empty() || std::ranges::find(players, state.player) != players.end()) &&
           (period.empty() || period == state.period) && test.HoldsIn(state);
  }
};

/// The first row whose `when` holds; null if there is none.
template <typename Row>
const Row* FirstMatch(const std::vector<Row>& rows, const Save& state) {
  const auto row = std::ranges::find_if(rows, [&](const Row& r) { return r.when.HoldsIn(state); });
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace velmora
