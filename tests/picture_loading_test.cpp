// Pictures reach the screen whole: from whichever file of theirs can be read, and known to the
// painter before the frame that first shows them.

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/grid.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/picture_loader.h"
#include "support/player.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackdrop = "places/dango_stall";

enum class File { kIntact, kDamaged, kMissing };

/// An assets folder with the fonts and just one picture, each of whose two files is intact, damaged
/// or missing.
class OnePicture {
 public:
  OnePicture(File coarse, File fine) {
    std::ofstream(folder_.path() / "manifest.txt").flush();
    fs::copy(Assets::OfThisProgram().FontFile(FontWeight::kMedium).parent_path(),
             folder_.path() / "fonts");
    Place(Assets::Detail::k720, coarse);
    Place(Assets::Detail::k1080, fine);
  }
  Assets assets() const { return Assets(folder_.path()); }

  void Place(Assets::Detail detail, File file) const {
    const fs::path to = assets().PictureFile(kBackdrop, detail);
    fs::create_directories(to.parent_path());
    if (file == File::kMissing) return;
    fs::copy_file(Assets::OfThisProgram().PictureFile(kBackdrop, detail), to);
    // What a bad sector or a broken download leaves: a file of the right size that says nothing.
    if (file == File::kDamaged) std::ofstream(to, std::ios::in | std::ios::binary) << "damaged";
  }

 private:
  ScratchFolder folder_;
};

/// A stage of nothing but the one picture, across the whole screen.
struct BackdropStage {
  BackdropStage() {
    Node& screen = stage.AddScreen({});
    screen.Add<Image>(kScreenCentre, kScreenSize).picture.file = kBackdrop;
  }
  Stage stage;
};

/// Of a grid of 576 points across a 1280x720 picture, those where anything was drawn.
int LitPoints(SDL_Surface& picture) {
  const sdl::Surface pixels(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
  int lit = 0;
  for (int y = 0; y < pixels->h; y += 40) {
    for (int x = 0; x < pixels->w; x += 40) {
      const auto* pixel = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
      lit += pixel[0] + pixel[1] + pixel[2] > 0 ? 1 : 0;
    }
  }
  return lit;
}

TEST(PictureLoading, FallsBackOnTheOtherFileOfAPicture) {
  struct Case {
    File coarse, fine;
    SDL_Point size;
    Assets::Detail first;
    int width;  ///< Of the picture read; 0 for none.
    std::size_t errors;
  };
  // A 720-line window asks for the coarse file first, a larger one for the fine file.
  const Case cases[] = {
      {File::kDamaged, File::kIntact, {1280, 720}, Assets::Detail::k720, 1280, 1},
      {File::kMissing, File::kIntact, {1280, 720}, Assets::Detail::k720, 1280, 1},
      {File::kIntact, File::kDamaged, {1920, 1080}, Assets::Detail::k1080, 1280, 1},
      {File::kIntact, File::kMissing, {1280, 720}, Assets::Detail::k1080, 1280, 1},
      {File::kDamaged, File::kDamaged, {1280, 720}, Assets::Detail::k720, 0, 2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(each.coarse) << static_cast<int>(each.fine) << " for "
                 << each.size.y << " lines");
    const OnePicture picture(each.coarse, each.fine);
    const sdl::LoadedPicture loaded =
        sdl::ReadPicture(picture.assets(), std::string(kBackdrop), each.size, each.first);
    EXPECT_EQ(loaded.surface ? loaded.surface->w : 0, each.width);
    EXPECT_EQ(loaded.errors.size(), each.errors);
  }
}

TEST(PictureLoading, ADamagedCoarseBackdropIsDrawnFromItsFineTwin) {
  const OnePicture picture(File::kDamaged, File::kIntact);
  const BackdropStage backdrop;

  RecordingLog log;
  sdl::Canvas canvas(picture.assets(), log);
  const ScratchFolder shots;
  const fs::path png = shots.path() / "backdrop.png";
  canvas.SavePng(backdrop.stage, png);
  const sdl::Surface shot(IMG_Load(png.c_str()));
  ASSERT_TRUE(shot);

  // Black where nothing was drawn.
  EXPECT_GT(LitPoints(*shot), 500) << "of 576 points";
  EXPECT_THAT(log.errors, ::testing::ElementsAre(::testing::HasSubstr("/720/")));
}

TEST(PictureLoading, APictureThatCouldNotBeReadIsTriedAgainAndToldOnce) {
  // As when every open fails for a moment: neither file can be read at first.
  const OnePicture picture(File::kMissing, File::kMissing);
  const BackdropStage backdrop;
  RecordingLog log;
  const sdl::Surface output = sdl::MakeSurface(1280, 720);
  const sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(output.get()));
  ASSERT_TRUE(renderer);
  sdl::Painter painter(*renderer, picture.assets(), log);

  const auto draw = [&] {
    painter.Draw(ListFrame(backdrop.stage));
    SDL_RenderPresent(renderer.get());
  };

  draw();
  const std::size_t told = log.errors.size();
  EXPECT_GT(told, 0U);
  for (int frame = 0; frame < 150; ++frame) draw();
  EXPECT_EQ(LitPoints(*output), 0);
  EXPECT_EQ(log.errors.size(), told) << "the same failure again";

  picture.Place(Assets::Detail::k720, File::kIntact);
  int frames = 0;
  while (LitPoints(*output) == 0 && frames < 600) {
    draw();
    ++frames;
  }
  EXPECT_GT(LitPoints(*output), 500) << "after " << frames << " more frames";
  EXPECT_LE(frames, 90) << "soon after the file can be read";
}

/// What the painter can read ahead: a picture of the frame, or one waiting on the screen.
std::set<std::string> Known(const Frame& frame) {
  std::set<std::string> known;
  for (const DisplayList* list : {&frame.shown, &frame.standby}) {
    for (const DrawItem& item : *list) {
      if (const auto* picture = std::get_if<DrawnPicture>(&item.content)) {
        known.insert(picture->file + " " + std::to_string(item.size.x) + "x" +
                     std::to_string(item.size.y));
      }
    }
  }
  return known;
}

TEST(PictureLoading, EveryPictureOfAVideoIsKnownAtItsFirstFrame) {
  Player player;
  player.Given("enemy=nobody");
  Stage& stage = player.stage();
  stage.camera.position = kVideoScreenPosition;
  for (const auto& entry : stage.videos.catalogue()) {
    const std::string& name = entry.first;
    stage.videos.Play(name);
    const Frame first = ListFrame(stage);
    EXPECT_TRUE(first.video) << name;
    const std::set<std::string> known = Known(first);
    while (stage.videos.playing()) {
      stage.videos.Advance(2 * Session::kFrameSeconds);
      const Frame frame = ListFrame(stage);
      std::set<std::string> unknown;
      std::ranges::set_difference(Known({frame.shown, {}, false}), known,
                                  std::inserter(unknown, unknown.end()));
      ASSERT_THAT(unknown, ::testing::IsEmpty()) << name;
    }
  }
  stage.camera.position = {};
  EXPECT_FALSE(ListFrame(stage).video);
}

}  // namespace
}  // namespace velmora
