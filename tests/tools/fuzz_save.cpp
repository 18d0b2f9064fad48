// Reads whatever bytes libFuzzer makes up as the save file. A file that reads gives a save with
// known settings that is written and read back unchanged; any other is moved aside, with an error
// logged.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/roster.h"
#include "app/save_file.h"
#include "app/text.h"
#include "support/memory_services.h"

namespace velmora {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsOneOf(std::string_view value, const auto& keys) {
  return std::ranges::find(keys, value) != keys.end();
}

void Check(std::string_view file) {
  MemoryStorage storage;
  storage.text = file;
  RecordingLog log;
  SaveFile save_file(storage, log);
  const std::optional<Save> save = save_file.Read();
  if (!save) {
    Require(!storage.text.has_value() && !log.errors.empty());
    return;
  }
  Require(storage.text == file);
  Require(save->lang == "none" || FindLanguage(save->lang));
  Require(IsOneOf(save->level, kLevelKeys));
  Require(IsOneOf(save->period, kPeriodKeys));
  Require(FindPlayable(save->player) != nullptr);

  save_file.Write(*save);
  Require(FromJson(storage.text.value()) == *save);
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer hands over raw bytes.
  velmora::Check({reinterpret_cast<const char*>(data), size});
  return 0;
}
