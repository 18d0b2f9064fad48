// Plays the game without a window, knowing only what a player can see and do. Reads commands from
// standard input and prints one line of JSON after the launch and after each of them.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <utility>

#include "platform/file_storage.h"
#include "platform/sdl/canvas.h"
#include "support/session.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: drive DATA_DIR [--seed N] [--offline] [--no-ads]\n"
    "commands: tap X Y | wait SECONDS | shot FILE.png | pause";

// Walks the words once; --seed is the one option that also takes the word after it.
SessionOptions ParseOptions(std::span<const std::string> words) {
  SessionOptions options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "--offline") {
      options.online = false;
    } else if (*word == "--no-ads") {
      options.stock = HouseAdverts::Stock::kEmpty;
    } else if (*word != "--seed" || ++word == words.end() ||
               !(std::istringstream(*word) >> options.seed)) {
      // Reached by an unknown word, by --seed as the last word, or by a seed that cannot be read.
      // The tests run left to right, so the step to the next word is taken only after --seed, and
      // the end is checked before that word is read.
      throw std::runtime_error(kUsage);
    }
  }
  return options;
}

// Adds at most one entry for each node, under the first kind that matches. Pictures without a
// name, and nodes of other kinds, leave no trace in the report.
void Describe(const PlacedNode& placed, FontMetrics& font, Json& report) {
  const auto& [node, placement] = placed;
  if (const auto* label = dynamic_cast<const Label*>(node)) {
    report["labels"].push_back(
        {{"name", label->name},
         {"text", label->text},
         {"fits", LayOutText(label->text, label->style, label->size, font).fits}});
  } else if (const auto* button = dynamic_cast<const Button*>(node)) {
    // x and y are the centre, not a corner. A mirrored node has a negative scale, hence the
    // absolute values: a width of 200 at scale -0.5 is reported as 100.
    report["buttons"].push_back({{"name", button->routine},
                                 {"x", std::lround(placement.centre.x)},
                                 {"y", std::lround(placement.centre.y)},
                                 {"w", std::lround(std::abs(button->size.x * placement.scale.x))},
                                 {"h", std::lround(std::abs(button->size.y * placement.scale.y))},
                                 {"enabled", button->enabled}});
  } else if (const auto* image = dynamic_cast<const Image*>(node);
             image != nullptr && !image->name.empty()) {
    report["images"].push_back({{"name", image->name},
                                {"picture", image->picture.name},
                                {"visible", placement.opacity > 0}});
  }
}

// Reporting changes the session: the clips and links are taken out as they are read, so each
// report holds only those that came since the one before.
void Report(Session& session, FontMetrics& font) {
  const Stage& stage = session.stage();
  Session::Outside& outside = session.outside();
  const std::string& video = stage.videos.current();

  // The three lists start as empty arrays, so their keys are there even when nothing is on show.
  // The video is null when none plays, and the volume keeps two decimals: 0.337 becomes 0.34.
  Json report{
      {"camera", {std::lround(stage.camera.position.x), std::lround(stage.camera.position.y)}},
      {"labels", Json::array()},
      {"images", Json::array()},
      {"buttons", Json::array()},
      {"clips", std::exchange(outside.clips, {})},
      {"video", video.empty() ? Json() : Json(video)},
      {"volume", std::round(outside.volume * 100.0) / 100},
      {"links", std::exchange(outside.links, {})},
      {"save", Json::parse(ToJson(session.app().game().sv()))}};
  for (const PlacedNode& placed : stage.View()) Describe(placed, font, report);
  // The flush of endl matters: a program that waits on the other end of a pipe gets the line
  // before it sends its next command.
  std::cout << report.dump() << std::endl;
}

/// False if the line is no command.
bool Execute(const std::string& line, Session& session, sdl::Canvas& canvas) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  // Each branch tests the command's name before it reads any arguments, so a tap with a missing
  // number matches no other branch and ends up as false.
  if (Vec2 point; command == "tap" && words >> point.x >> point.y) {
    session.Tap(point);
  } else if (double seconds = 0; command == "wait" && words >> seconds) {
    session.Wait(seconds);
  } else if (std::string file; command == "shot" && std::getline(words >> std::ws, file)) {
    // The name is the whole rest of the line after the blanks, so it may contain spaces.
    canvas.SavePng(session.stage(), file);
  } else if (command == "pause") {
    session.Pause();
  } else {
    return false;
  }
  return true;
}

// The first line printed describes the launch. A bad command throws, which skips the Quit at the
// end and makes the program exit with a failure.
void Drive(std::span<const std::string> arguments, Log& log) {
  // The folder must come first; an option in its place gets the usage text.
  if (arguments.empty() || arguments[0].starts_with("-")) throw std::runtime_error(kUsage);
  FileStorage storage(arguments[0]);
  sdl::Canvas canvas(Assets::OfThisProgram(), log);
  Session session(storage, log, ParseOptions(arguments.subspan(1)));

  Report(session, canvas.font_metrics());
  for (std::string line; std::getline(std::cin, line);) {
    // An empty line gets no report, so reports still pair up with commands.
    if (line.empty()) continue;
    if (!Execute(line, session, canvas)) throw std::runtime_error(line + "\n" + kUsage);
    Report(session, canvas.font_metrics());
  }
  session.app().Quit();
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  // Declared outside the try block so that the handler can still write to it.
  velmora::ConsoleLog log;
  try {
    velmora::Drive(std::vector<std::string>(argv + 1, argv + argc), log);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    log.Error(error.what());
    return EXIT_FAILURE;
  }
}
