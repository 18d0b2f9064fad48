/*
 * Turns the save record into JSON text and back, with one table of keys and member pointers
 * driving both directions. Writing visits each row and copies the member out; reading starts from
 * a new game's values and overwrites those whose keys are present. Bad input ends in
 * std::runtime_error, which SaveFile takes as a sign of damage, so the library's own exceptions
 * must not come out of reading.
 */
#include "app/save.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <variant>

namespace velmora {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "the file's numbers have 32 bits");

using Json = nlohmann::ordered_json;

// The variant keeps the member's type, so std::visit picks the matching Holds overload and
// conversion.
struct Field {
  const char* key;
  std::variant<std::string Save::*, int Save::*, bool Save::*> member;
};

// The row order is the key order in the file, because ordered_json keeps insertion order. A member
// of Save without a row here would be neither written nor read back.
constexpr auto kFields = std::to_array<Field>({
    {"lang", &Save::lang},
    {"level", &Save::level},
    {"player", &Save::player},
    {"money", &Save::money},
    {"money_bank", &Save::money_bank},
    {"bingo_pelham", &Save::bingo_pelham},
    {"bingo_trevik", &Save::bingo_trevik},
    {"bingo_cassel", &Save::bingo_cassel},
    {"bingo_brumm", &Save::bingo_brumm},
    {"bingo_brondel", &Save::bingo_brondel},
    {"bingo_grendo", &Save::bingo_grendo},
    {"quest_tavor", &Save::quest_tavor},
    {"quest_belvin", &Save::quest_belvin},
    {"quest_mirela", &Save::quest_mirela},
    {"quest_dorvan", &Save::quest_dorvan},
    {"quest_feldor", &Save::quest_feldor},
    {"quest_garrow", &Save::quest_garrow},
    {"quest_thulbor", &Save::quest_thulbor},
    {"quest_voskar", &Save::quest_voskar},
    {"status_tavor", &Save::status_tavor},
    {"status_belvin", &Save::status_belvin},
    {"status_mirela", &Save::status_mirela},
    {"status_dorvan", &Save::status_dorvan},
    {"status_garrow", &Save::status_garrow},
    {"status_feldor", &Save::status_feldor},
    {"status_thulbor", &Save::status_thulbor},
    {"status_voskar", &Save::status_voskar},
    {"power_tavor", &Save::power_tavor},
    {"power_belvin", &Save::power_belvin},
    {"power_mirela", &Save::power_mirela},
    {"power_dorvan", &Save::power_dorvan},
    {"power_feldor", &Save::power_feldor},
    {"power_garrow", &Save::power_garrow},
    {"power_thulbor", &Save::power_thulbor},
    {"power_voskar", &Save::power_voskar},
    {"period", &Save::period},
});

bool Holds(const Json& value, std::string Save::* /*member*/) { return value.is_string(); }

bool Holds(const Json& value, bool Save::* /*member*/) { return value.is_boolean(); }

// Unsigned values are tested first, as is_number_integer accepts them too and a huge one would
// wrap when read as signed. 3000000000 is refused rather than cut down to an int, and so is 1.5.
bool Holds(const Json& value, int Save::* /*member*/) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

std::string ToJson(const Save& save) {
  Json json;
  for (const Field& field : kFields) {
    std::visit([&](auto member) { json[field.key] = save.*member; }, field.member);
  }
  return json.dump();
}

Save FromJson(std::string_view text) {
  // Nothing nested is ever read, and copying a deeply nested value could exhaust the stack.
  const auto skip_nested = [](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
    return depth <= 1;
  };
  // With exceptions off, a syntax error yields a discarded value, which is no object and so meets
  // the same throw below.
  const Json json = Json::parse(text, skip_nested, /*allow_exceptions=*/false);
  // The parser takes a zero byte for the end of the text, whatever follows it.
  if (!json.is_object() || text.find('\0') != std::string_view::npos) {
    throw std::runtime_error("it is not a JSON object");
  }

  Save save;
  for (const Field& field : kFields) {
    const auto value = json.find(field.key);
    if (value == json.end()) continue;
    const auto read = [&](auto member) {
      // The check comes before the conversion because get_to would quietly turn true into 1 for an
      // int member.
      if (!Holds(*value, member)) {
        throw std::runtime_error(std::string(field.key) + " has a value of the wrong type");
      }
      value->get_to(save.*member);
    };
    std::visit(read, field.member);
  }
  return save;
}

}  // namespace velmora
