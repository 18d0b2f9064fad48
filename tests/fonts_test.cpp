// A font file that is there but cannot be opened stops the game before play, with the same words
// as a missing one, and not at the first line drawn in that face.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/canvas.h"
#include "support/memory_services.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// An assets folder of nothing but the two fonts, one of them cut to its first `kept` bytes.
class CutFont {
 public:
  CutFont(FontWeight cut, std::uintmax_t kept) {
    const Assets built = Assets::OfThisProgram();
    fs::create_directories(folder_.path() / "fonts");
    std::ofstream manifest(folder_.path() / "manifest.txt");
    for (const FontWeight weight : {FontWeight::kMedium, FontWeight::kBold}) {
      const fs::path to = assets().FontFile(weight);
      fs::copy_file(built.FontFile(weight), to);
      if (weight == cut) fs::resize_file(to, std::min(kept, fs::file_size(to)));
      manifest << fs::relative(to, folder_.path()).string() << '\n';
    }
  }
  Assets assets() const { return Assets(folder_.path()); }

 private:
  ScratchFolder folder_;
};

TEST(Fonts, ADamagedFaceIsRefusedAtStartAsMissingAssets) {
  struct Case {
    FontWeight cut;
    std::uintmax_t kept;
    std::string_view file;
  };
  // The home screen needs only the bold face, so a damaged medium one went unseen until a dialogue.
  for (const Case& c : {Case{FontWeight::kMedium, 0, "Inter-Medium.otf"},
                        Case{FontWeight::kMedium, 100'000, "Inter-Medium.otf"},
                        Case{FontWeight::kBold, 12, "Inter-Bold.otf"}}) {
    SCOPED_TRACE(testing::Message() << c.file << " cut to " << c.kept << " bytes");
    const CutFont folder(c.cut, c.kept);
    RecordingLog log;
    // As the headless driver and the window each start: a painter, whose fonts are opened first.
    EXPECT_THAT([&] { sdl::Canvas canvas(folder.assets(), log); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("the game's assets are missing or incomplete: cannot open "),
                          HasSubstr(c.file), HasSubstr("Build or install the game again."))));
  }
  // Whole, both faces open.
  const CutFont whole(FontWeight::kMedium,
                      fs::file_size(Assets::OfThisProgram().FontFile(FontWeight::kMedium)));
  RecordingLog log;
  EXPECT_NO_THROW(sdl::Canvas(whole.assets(), log));
}

}  // namespace
}  // namespace velmora
