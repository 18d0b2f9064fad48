/*
 * Derives a screen's position and the names of its scene objects from its kind and number, so that
 * no table of screens is needed. InColumn builds the common form, a column's x with a row's y, and
 * the public functions adjust it where a kind departs from that. The name functions use the same
 * stems and numbers.
 */
#include "app/grid.h"

#include <fmt/core.h>

#include <cctype>
#include <string_view>

#include "platform/stage.h"

namespace velmora {
namespace {

struct Column {
  std::string_view stem;
  float x;
};

// Indexed by the value of Area, as is kLabelStems, so both must keep the enum's order. The gaps of
// 5000 leave room for the dialogue screens, 2000 to the right of their hubs.
constexpr std::array<Column, 4> kAreas{
    {{"Velmora", 0}, {"Gate", 5000}, {"Morvane", 10'000}, {"Event", 15'000}}};
// Labels shorten "Morvane" to "Mor", hence a list apart from the column stems.
constexpr std::array<std::string_view, 4> kLabelStems{"Velmora", "Gate", "Mor", "Event"};

std::size_t Index(Area area) { return static_cast<std::size_t>(area); }

float RowY(std::size_t row) { return 0 - 1000 * static_cast<float>(row); }

std::string Lowercase(std::string_view name) {
  std::string lower(name);
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

Screen InColumn(const Column& column, std::size_t number, std::size_t fade_entry) {
  return {.routine = fmt::format("{}{}", column.stem, number),
          .position = {column.x, RowY(number)},
          .fade = EntryName("fade_" + Lowercase(column.stem), fade_entry)};
}

}  // namespace

std::string Screen::FigureList() const { return "character_" + Lowercase(routine); }

std::string Screen::CaptionList() const { return "text_" + Lowercase(routine); }

Screen HubScreen(Place place) {
  // Hubs take the even fade entries and dialogues the odd ones: Gate 3 has its hub at (5000,
  // -3000) with entry 6, and its dialogue at (7000, -3000) with entry 7.
  return InColumn(kAreas.at(Index(place.area)), place.number, 2 * place.number);
}

Screen DialogueScreen(Place place) {
  const Column& column = kAreas.at(Index(place.area));
  // Events have no hub to share with, so they keep the plain number, name and column.
  if (place.area == Area::kEvent) return InColumn(column, place.number, place.number);

  Screen screen = InColumn(column, place.number, 2 * place.number + 1);
  screen.routine += "_quest";
  screen.position.x += 2000;
  return screen;
}

Screen MapScreen(std::size_t number) {
  Screen screen = InColumn({"Map", number % 2 == 0 ? -10'000.F : -8000.F}, number, number);
  // Two maps share a row, even numbers on the left: Map5 lies at (-8000, -2000), yet keeps fade
  // entry 5.
  screen.position.y = RowY(number / 2);
  return screen;
}

Screen ActionScreen(std::size_t number) { return InColumn({"Action", -5000}, number, number); }

Screen ShopScreen(std::size_t number) { return InColumn({"Shop", -3000}, number, number); }

Screen FightScreen() {
  return {.routine = "Fight", .position = {0, 2000}, .fade = "fade_fight[0]"};
}

std::string SpeakerLabelName(Place place) {
  return EntryName(fmt::format("name{}", kLabelStems.at(Index(place.area))), place.number);
}

std::string LineLabelName(Place place) {
  return EntryName(fmt::format("dialog{}", kLabelStems.at(Index(place.area))), place.number);
}

// Built from the dialogue's routine, so Gate 3 gives "exit_gate3_quest" but event 0 gives
// "exit_event0".
std::string WayOutName(Place place) { return "exit_" + Lowercase(DialogueScreen(place).routine); }

}  // namespace velmora
