/*
 * Reads one music file into memory and repeats it through SDL_mixer; if opening the device,
 * reading or decoding fails, the reason is logged and play goes on in silence.
 */
#include "platform/sdl/music_loop.h"

#include <cmath>
#include <string>
#include <system_error>

#include "platform/file_storage.h"

namespace velmora::sdl {

MusicLoop::~MusicLoop() {
  // Freed by hand, since the member itself would be destroyed only after the mixer has shut down.
  music_.reset();
  if (device_open_) Mix_CloseAudio();
  Mix_Quit();
}

void MusicLoop::Start() {
  // There are no sound effects to keep in step, so a long buffer only saves wake-ups.
  constexpr int kBufferSamples = 4096;
  constexpr int kForever = -1;

  if (file_.empty()) return;
  device_open_ = Mix_OpenAudio(44'100, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  if (device_open_) {
    try {
      encoded_ = ReadFile(file_);
      music_.reset(Mix_LoadMUS_RW(
          SDL_RWFromConstMem(encoded_.data(), static_cast<int>(encoded_.size())), /*freesrc=*/1));
    } catch (const std::system_error& error) {
      log_.Info(std::string("playing without sound: ") + error.what());
      return;
    }
  }
  // Applies a volume set before there was any music, which SetVolume could only remember.
  SetVolume(volume_);
  // A device that did not open also ends up here, with music_ still null.
  if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) {
    log_.Info(Error("playing without sound").what());
  }
}

void MusicLoop::SetPaused(bool paused) {
  if (!music_) return;
  if (paused) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

void MusicLoop::SetVolume(float volume) {
  volume_ = volume;
  if (music_) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace velmora::sdl
