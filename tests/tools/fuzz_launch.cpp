// Launches the game from whatever bytes libFuzzer makes up for the save file, plays a little and
// quits. Whatever the file held, the game must start, and read back what it then saved as it was,
// with nothing to complain of.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/save_file.h"
#include "support/memory_services.h"
#include "support/session.h"

namespace velmora {
namespace {

void Check(std::string_view file) {
  MemoryStorage storage;
  storage.text = file;
  RecordingLog log;
  Save saved;
  {
    Session session(storage, log, {});
    session.Tap({640, 360});
    session.Wait(1);
    session.app().Quit();
    saved = session.app().game().sv();
  }
  RecordingLog relaunch_log;
  const std::optional<Save> reread = SaveFile(storage, relaunch_log).Read();
  if (reread != saved || !relaunch_log.errors.empty()) std::abort();
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer hands over raw bytes.
  velmora::Check({reinterpret_cast<const char*>(data), size});
  return 0;
}
