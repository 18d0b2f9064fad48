// The game's own files, as the sound and the type use them.

#include <gmock/gmock.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/fonts.h"
#include "platform/sdl/music_loop.h"
#include "support/memory_services.h"

namespace velmora {
namespace {

using testing::IsEmpty;

/// A sound device that plays into nothing, so that the music is loaded as on a desktop.
void UseSilentSoundDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

TEST(OwnFiles, AreNeverLeftOpenToAProgramThatTheGameStarts) {
  UseSilentSoundDevice();
  const Assets assets = Assets::OfThisProgram();
  RecordingLog log;
  sdl::Fonts fonts(assets);
  for (const FontWeight weight : {FontWeight::kMedium, FontWeight::kBold}) {
    EXPECT_NE(fonts.Render("Velmora", weight, 37), nullptr);
  }
  {
    sdl::MusicLoop music(assets.MusicFile(), log);
    music.Start();
    ASSERT_THAT(log.infos, IsEmpty());

    const std::filesystem::path folder = assets.MusicFile().parent_path().parent_path();
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code gone;
      const std::filesystem::path file = std::filesystem::read_symlink(entry.path(), gone);
      if (gone || !file.string().starts_with(folder.string())) continue;
      const int descriptor = std::stoi(entry.path().filename());
      EXPECT_NE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0) << file;
    }
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(OwnFiles, ASecondCopyWithNoMusicOpensNoSoundDevice) {
  UseSilentSoundDevice();
  RecordingLog log;
  sdl::MusicLoop silence({}, log);
  silence.Start();
  silence.SetVolume(0.5F);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  EXPECT_THAT(log.infos, IsEmpty());
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace velmora
