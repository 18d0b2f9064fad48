#pragma once

namespace velmora {

/// What a front end runs: the window, or a driver without one.
class Application {
 public:
  virtual ~Application() = default;
  virtual void Frame(float seconds) = 0;
  /// True on going to the background, false on coming back.
  virtual void Pause(bool paused) = 0;
  /// False if it could not save.
  virtual bool Quit() = 0;
  /// After a Quit that could not save on closing the window: whether the window is to stay open,
  /// to say so, until it is closed again.
  virtual bool KeepsWindowOpen() const { return false; }
};

class SceneLoader {
 public:
  static constexpr int kBootScene = 0;
  static constexpr int kMainScene = 1;

  virtual ~SceneLoader() = default;
  virtual void LoadScene(int index) = 0;
};

}  // namespace velmora
