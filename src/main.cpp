#include <cstdlib>
#include <exception>
#include <random>

#include "platform/file_storage.h"
#include "platform/quit_signals.h"
#include "platform/sdl/main_loop.h"
#include "platform/system_services.h"
#include "scene/house_adverts.h"
#include "scene/velmora_app.h"

namespace velmora {
namespace {

void Play(Log& log) {
  const QuitSignals signals;
  const Assets assets = Assets::OfThisProgram();
  sdl::Window window("Velmora", "icons/app", assets, log);
  sdl::MusicLoop music(assets.MusicFile(), log);

  Stage stage;
  FileStorage storage(UserDataFolder("velmora"));
  BrowserLinks links(log);
  SeededRandom random(std::random_device{}());
  InterfaceReachability reachability;
  HouseAdverts ads(stage);
  VelmoraApp app(stage, {log, storage, links, random, reachability, music, ads});

  sdl::MainLoop(app, stage, window, music).Run(signals);
}

}  // namespace
}  // namespace velmora

int main() {
  velmora::ConsoleLog log;
  try {
    velmora::Play(log);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    log.Error(error.what());
    return EXIT_FAILURE;
  }
}
