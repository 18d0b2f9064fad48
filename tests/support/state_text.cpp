/*
 * Turns game state into words of the form key=value and back, with a JSON object of all fields in
 * between. Assign lays its words over the present fields and writes the result back, while
 * Differences compares two such objects.
 */
#include "support/state_text.h"

#include <fmt/format.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace velmora {
namespace {

using nlohmann::json;

// Shared by reading and writing, so a field added here reaches both Assign and Differences.
void VisitUnsavedFields(auto& state, const auto& visit) {
  visit("next", state.next);
  visit("story", state.story);
  visit("enemy", state.enemy);
  visit("combo", state.combo);
  visit("garrow_box", state.garrow_box);
  visit("mirela_flower", state.mirela_flower);
}

json Fields(const GameState& state) {
  json fields = json::parse(ToJson(state));
  VisitUnsavedFields(state, [&](const char* key, const auto& value) { fields[key] = value; });
  return fields;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream words{std::string(text)};
  return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

// The state is written after the last word has been read, so an unknown key throws with the state
// unchanged.
void Assign(GameState& state, std::string_view settings) {
  json fields = Fields(state);
  for (const std::string& setting : Words(settings)) {
    const std::size_t equals = setting.find('=');
    const std::string value = setting.substr(equals + 1);
    json& field = fields.at(setting.substr(0, equals));
    // The field's present type decides: "tavor" is taken as it stands for a text, while "4" is
    // parsed into a number.
    field = field.is_string() ? json(value) : json::parse(value);
  }
  static_cast<Save&>(state) = FromJson(fields.dump());
  VisitUnsavedFields(state, [&](const char* key, auto& value) { fields[key].get_to(value); });
}

std::string Differences(const GameState& before, const GameState& after) {
  const json old_fields = Fields(before);
  const json new_fields = Fields(after);
  std::string settings;
  for (const auto& [key, value] : new_fields.items()) {
    if (value == old_fields[key]) continue;
    settings += key + '=' + (value.is_string() ? value.get<std::string>() : value.dump()) + ' ';
  }
  return Sorted(settings);
}

std::string Sorted(std::string_view settings) {
  const std::vector<std::string> words = Words(settings);
  // The set also drops repeats: "b=1 a=2 a=2" becomes "a=2 b=1".
  return fmt::to_string(fmt::join(std::set(words.begin(), words.end()), " "));
}

}  // namespace velmora
