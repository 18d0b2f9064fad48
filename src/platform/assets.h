#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/node.h"

namespace velmora {

/// The folder of rendered pictures, fonts and music.
class Assets {
 public:
  /// Every picture is there twice, sharp in a window of this many lines.
  enum class Detail { k720, k1080 };

  /// Throws std::runtime_error if a file that the folder's manifest lists is missing.
  explicit Assets(std::filesystem::path folder);

  /// The assets of the running program: beside it in a build folder, or where it was installed.
  static Assets OfThisProgram();

  std::filesystem::path PictureFile(std::string_view picture, Detail detail = Detail::k1080) const;
  std::filesystem::path FontFile(FontWeight weight) const;
  std::filesystem::path MusicFile() const;

  /// What to throw when one of the folder's files is missing or cannot be used, as `problem` says.
  static std::runtime_error Incomplete(const std::string& problem);

 private:
  std::filesystem::path folder_;
};

}  // namespace velmora
