/*
 * Locates the game's data folder and builds the paths of pictures, fonts and music in it. The
 * constructor checks every file the manifest lists, so a gap shows at the start and not in play.
 * The path methods only join names and look nothing up.
 */
#include "platform/assets.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifest = "manifest.txt";

[[noreturn]] void ReportMissing(const fs::path& file) {
  throw Assets::Incomplete("cannot find " + file.string());
}

}  // namespace

Assets::Assets(fs::path folder) : folder_(std::move(folder)) {
  std::ifstream manifest(folder_ / kManifest);
  if (!manifest) ReportMissing(folder_ / kManifest);
  // A blank line fails too, since it names the folder itself, which is no regular file.
  for (std::string file; std::getline(manifest, file);) {
    if (!fs::is_regular_file(folder_ / file)) ReportMissing(folder_ / file);
  }
}

Assets Assets::OfThisProgram() {
  // The link leads to the running program, whatever the working directory is.
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path built = programs / "assets";
  // A manifest beside the program wins over the installed folder.
  return Assets(fs::exists(built / kManifest)
                    ? built
                    : (programs / VELMORA_INSTALLED_ASSETS).lexically_normal());
}

fs::path Assets::PictureFile(std::string_view picture, Detail detail) const {
  return folder_ / "pictures" / (detail == Detail::k720 ? "720" : "1080") /
         (std::string(picture) + ".qoi");
}

fs::path Assets::FontFile(FontWeight weight) const {
  return folder_ / "fonts" / (weight == FontWeight::kBold ? "Inter-Bold.otf" : "Inter-Medium.otf");
}

std::runtime_error Assets::Incomplete(const std::string& problem) {
  return std::runtime_error("the game's assets are missing or incomplete: " + problem +
                            ". Build or install the game again.");
}

fs::path Assets::MusicFile() const { return folder_ / "music" / "theme.ogg"; }

}  // namespace velmora
