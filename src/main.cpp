#include <cstdlib>
#include <exception>
#include <random>

#include "app/save_file.h"
#include "platform/file_storage.h"
#include "platform/quit_signals.h"
#include "platform/sdl/main_loop.h"
#include "platform/system_services.h"
#include "scene/house_adverts.h"
#include "scene/notices.h"
#include "scene/velmora_app.h"

namespace velmora {
namespace {

/// What a second copy runs: a notice, until the player closes it.
class NoticeOnly : public Application {
 public:
  explicit NoticeOnly(Stage& stage) : stage_(stage) {}
  void Frame(float seconds) override { stage_.Advance(seconds); }
  void Pause(bool /*paused*/) override {}
  bool Quit() override { return true; }

 private:
  Stage& stage_;
};

/// Says that the game is already running, and touches no file.
void ShowAlreadyRunning(const Storage& storage, sdl::Window& window, FontMetrics& text, Log& log,
                        const QuitSignals& signals) {
  Stage stage;
  NoticeOnly notice(stage);
  // The first copy plays the music.
  sdl::MusicLoop silence({}, log);
  sdl::MainLoop loop(notice, stage, window, silence);
  BuildAlreadyRunning(stage, LanguageOfSave(storage), text, [&loop] { loop.End(); });
  loop.Run(signals);
}

int Play(Log& log) {
  const QuitSignals signals;
  const std::filesystem::path folder = UserDataFolder("velmora");
  const Assets assets = Assets::OfThisProgram();
  sdl::Window window("Velmora", "icons/app", assets, log);
  FontMetrics& fonts = window.font_metrics();
  FileStorage storage(folder);

  const FolderLock lock = FolderLock::Take(folder);
  if (lock.outcome() == FolderLock::Outcome::kHeldElsewhere) {
    log.Error("the game is already running on " + folder.string());
    ShowAlreadyRunning(storage, window, fonts, log, signals);
    return EXIT_FAILURE;
  }
  // Saves are written as ever; only nothing stops a second copy from writing over this one's.
  const bool unguarded = lock.outcome() == FolderLock::Outcome::kUnavailable;
  if (unguarded) {
    log.Error("cannot lock " + folder.string() +
              ": nothing keeps a second copy of the game off its save");
  }

  sdl::MusicLoop music(assets.MusicFile(), log);
  Stage stage;
  BrowserLinks links(log);
  SeededRandom random(std::random_device{}());
  InterfaceReachability reachability;
  HouseAdverts ads(stage);
  VelmoraApp app(stage, {log, storage, links, random, reachability, music, ads, fonts});
  if (unguarded) app.game().TellUnguarded(folder);

  return sdl::MainLoop(app, stage, window, music).Run(signals) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace velmora

int main() {
  velmora::ConsoleLog log;
  try {
    return velmora::Play(log);
  } catch (const std::exception& error) {
    log.Error(error.what());
    return EXIT_FAILURE;
  }
}
