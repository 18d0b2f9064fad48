// Takes a picture of every notice about the save, in every language, at three window shapes:
//
//   notices FOLDER [PATH_LENGTH]
//
// The save's path is made PATH_LENGTH characters long (67 by default), as on a network home folder.

#include <fmt/core.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <system_error>

#include "platform/sdl/canvas.h"
#include "platform/sdl/fonts.h"
#include "scene/notices.h"
#include "support/memory_services.h"
#include "support/session.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// A save that is anywhere at all, and fails as it is told to.
struct PretendStorage : Storage {
  fs::path DataFolder() const override { return folder; }
  // Says yes for every path, so what becomes of the save is left to Read.
  bool Exists(const fs::path& /*file*/) const override { return true; }
  std::string Read(const fs::path& file, std::size_t /*limit*/) const override {
    if (unreadable != 0)
      throw std::system_error(unreadable, std::generic_category(), file.string());
    return text;
  }
  // The text is dropped even when the write succeeds, so a later Read still gives what the case
  // set up.
  void Write(const fs::path& file, std::string_view /*text*/) override {
    if (full) throw std::system_error(ENOSPC, std::generic_category(), file.string());
  }
  // Moves nothing and only gives the new name, VKD.json.damaged-1 for VKD.json, the same ending
  // that FolderOfLength counts on.
  fs::path MoveAside(const fs::path& file) override {
    if (stuck) throw std::system_error(EBUSY, std::generic_category(), file.string());
    return file.string() + ".damaged-1";
  }

  fs::path folder;
  std::string text;
  // An errno value for Read to throw; 0 lets it return the text.
  int unreadable = 0;
  bool full = false;
  bool stuck = false;
};

/// A folder below / whose save's path is `length` characters long.
fs::path FolderOfLength(std::size_t length) {
  // What follows the made-up part of the path, 40 characters in all. The length asked for is thus
  // that of the save once moved aside.
  const std::string tail = "/.local/share/velmora/VKD.json.damaged-1";
  std::string folder = "/home";
  for (int part = 0; folder.size() + tail.size() < length; ++part) {
    folder += part % 2 == 0 ? "/marguerite-delacroix" : "/shared-network-home";
  }
  // For 67, the loop grows the folder from 5 to 26 and then 46 characters, and this cuts it back
  // to 67 - 40 = 27.
  folder.resize(std::max(length, tail.size() + 6) - tail.size());
  // At 27 the cut falls right after a slash. Joining ".local" to that would add no second slash,
  // and the path would come out one character short.
  if (folder.back() == '/') folder.back() = 'x';
  return fs::path(folder) / ".local" / "share" / "velmora";
}

// One notice to provoke: `given` prepares the storage before the launch, `then` acts on the
// running session.
struct Case {
  std::string name;
  std::function<void(PretendStorage&)> given;
  // Does nothing by default, since calling an empty std::function would throw.
  std::function<void(Session&)> then = [](Session& /*session*/) {};
};

// Takes 8 pictures, one for each of the 7 cases and one of the notice built by hand, in 6
// languages and 3 sizes: 144 files, named like moved_aside.fra.900x1400.png.
void TakeAll(const fs::path& out, std::size_t path_length) {
  fs::create_directories(out);
  ConsoleLog log;
  const Assets assets = Assets::OfThisProgram();
  const std::vector<Case> cases{
      {"in_the_way", [](PretendStorage& storage) { storage.unreadable = EISDIR; }},
      {"unreadable", [](PretendStorage& storage) { storage.unreadable = EIO; }},
      {"moved_aside", [](PretendStorage& storage) { storage.text += "damaged"; }},
      {"damaged_in_place",
       [](PretendStorage& storage) {
         // Added after the closing brace, this leaves a text such as {}damaged, which is not valid
         // JSON.
         storage.text += "damaged";
         storage.stuck = true;
       }},
      {"save_failed", [](PretendStorage& storage) { storage.full = true; },
       [](Session& session) { session.Pause(); }},
      {"save_failed_on_closing", [](PretendStorage& storage) { storage.full = true; },
       [](Session& session) { session.app().Quit(); }},
      {"unguarded", [](PretendStorage& /*storage*/) {},
       [path_length](Session& session) {
         // No failure leads to this notice here; it is asked for directly.
         session.app().game().TellUnguarded(FolderOfLength(path_length));
       }},
  };
  const std::vector<SDL_Point> sizes{{1280, 720}, {900, 1400}, {2400, 720}};
  for (const std::string lang : {"none", "eng", "fra", "rus", "spa", "portu"}) {
    for (const SDL_Point size : sizes) {
      sdl::Canvas canvas(assets, log, size);
      const auto take = [&](const std::string& name, const Stage& stage) {
        canvas.SavePng(stage, out / fmt::format("{}.{}.{}x{}.png", name, lang, size.x, size.y));
      };
      for (const Case& each : cases) {
        // New for each case, so that no failure carries over to the next.
        PretendStorage storage;
        storage.folder = FolderOfLength(path_length);
        storage.text =
            lang == "none" ? "{}" : fmt::format(R"({{"lang":"{}","quest_tavor":9}})", lang);
        // Must follow the setting of the text, which the damaged cases append to, and precede the
        // session, which is handed the storage.
        each.given(storage);
        Session session(storage, log, {});
        each.then(session);
        session.Wait(1);
        take(each.name, session.stage());
      }
      // This notice needs neither a save nor a session, so it is built on a bare stage and
      // advanced by the same second as the others.
      Stage stage;
      sdl::Fonts fonts(assets);
      BuildAlreadyRunning(stage, lang, fonts, [] {});
      stage.Advance(1);
      take("already_running", stage);
    }
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: notices FOLDER [PATH_LENGTH]\n";
    return EXIT_FAILURE;
  }
  try {
    // A length that is not a number makes stoul throw, which the handler below reports.
    velmora::TakeAll(argv[1], argc == 3 ? std::stoul(argv[2]) : 67);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
