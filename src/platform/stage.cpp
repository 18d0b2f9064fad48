/*
 * Keeps a scene's clip players and pictures by name, runs its clips and video, and works out what
 * is on show and which button a tap hits. View lists placed nodes in drawing order, and ButtonAt
 * searches such a list, so what is drawn in front also gets the tap.
 */
#include "platform/stage.h"

#include <algorithm>

#include "platform/scene_error.h"

namespace velmora {
namespace {

template <typename Map>
auto& Named(Map& map, std::string_view kind, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end()) {
    throw SceneError("the scene has no " + std::string(kind) + " " + std::string(name));
  }
  return found->second;
}

}  // namespace

ClipPlayer& Stage::AddClipPlayer(const std::string& name) {
  // Looks up on_clip_played at each call, so it may be set or replaced after the player is added.
  const auto tell_listener = [this](const std::string& clip) {
    if (on_clip_played) on_clip_played(clip);
  };
  // A name already taken keeps its existing player.
  return clip_players_.try_emplace(name, tell_listener).first->second;
}

ClipPlayer& Stage::clip_player(std::string_view name) {
  return Named(clip_players_, "clip player", name);
}

const Picture& Stage::picture(std::string_view name) const {
  return Named(pictures_, "picture", name);
}

void Stage::Advance(float seconds) {
  // A clip that an event starts during this frame must not be charged for the frame.
  std::vector<ClipPlayer*> running;
  for (auto& [name, player] : clip_players_) {
    if (player.playing()) running.push_back(&player);
  }
  // Map entries stay where they are when others are added, so these pointers hold even if a
  // listener adds a player.
  for (ClipPlayer* player : running) player->Advance(seconds);
  videos.Advance(seconds);
}

bool Stage::animating() const {
  return videos.playing() || std::ranges::any_of(clip_players_, [](const auto& entry) {
           return entry.second.playing();
         });
}

bool Stage::ShowsNotice() const { return notice.shown && !notice.children().empty(); }

std::vector<PlacedNode> Stage::View() const {
  std::vector<PlacedNode> view;
  if (overlay.shown && !overlay.children().empty()) {
    PlaceChildren(overlay, view);
  } else {
    for (const auto& screen : plane_.children()) {
      // Only a camera at a screen's very position shows it; anywhere between, no screen is listed.
      if (screen->position == camera.position) PlaceChildren(*screen, view);
    }
  }
  if (ShowsNotice()) PlaceChildren(notice, view);
  return view;
}

Button* Stage::ButtonAt(Vec2 point) const {
  std::vector<PlacedNode> view;
  if (ShowsNotice()) {
    PlaceChildren(notice, view);
  } else {
    view = View();
  }
  Button* topmost = nullptr;
  for (const PlacedNode& placed : view) {
    auto* button = dynamic_cast<Button*>(placed.node);
    // No early exit: a later node lies over an earlier one, so the last hit wins.
    if (button != nullptr && placed.Contains(point)) topmost = button;
  }
  return topmost;
}

std::string EntryName(std::string_view list, std::size_t index) {
  return std::string(list) + '[' + std::to_string(index) + ']';
}

}  // namespace velmora
