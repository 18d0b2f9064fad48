#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <string>

#include "platform/sdl/handles.h"
#include "platform/services.h"

namespace velmora::sdl {

/// One piece of music, over and over. Without a sound device it stays silent, and without a file
/// it opens none.
class MusicLoop : public Music {
 public:
  MusicLoop(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {}
  MusicLoop(const MusicLoop&) = delete;
  MusicLoop& operator=(const MusicLoop&) = delete;
  ~MusicLoop() override;

  /// Opens the sound device, which can take a while: call it once the first picture is up.
  void Start();
  void SetPaused(bool paused);
  void SetVolume(float volume) override;

 private:
  std::filesystem::path file_;
  std::string encoded_;  ///< The file, read whole: the music is decoded from it as it plays.
  Log& log_;
  float volume_ = 1;
  bool device_open_ = false;
  Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace velmora::sdl
