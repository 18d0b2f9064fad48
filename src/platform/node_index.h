#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_error.h"
#include "platform/stage.h"

namespace velmora {

/// Finds the named nodes of a finished stage. Asking for one that is missing throws SceneError.
class NodeIndex {
 public:
  explicit NodeIndex(const Stage& stage) {
    Collect(stage.plane());
    Collect(stage.notice);
  }

  template <typename T>
  T* One(const std::string& name) const {
    const auto [first, last] = nodes_.equal_range(name);
    for (auto entry = first; entry != last; ++entry) {
      if (auto* node = dynamic_cast<T*>(entry->second)) return node;
    }
    throw SceneError("the scene does not bind " + name);
  }

  /// The entries 0 to `length` - 1 of a list.
  template <typename T>
  std::vector<T*> List(std::string_view list, std::size_t length) const {
    std::vector<T*> entries;
    for (std::size_t i = 0; i < length; ++i) entries.push_back(One<T>(EntryName(list, i)));
    return entries;
  }

 private:
  void Collect(const Node& parent) {
    for (const auto& child : parent.children()) {
      if (!child->name.empty()) nodes_.emplace(child->name, child.get());
      Collect(*child);
    }
  }

  std::multimap<std::string, Node*> nodes_;
};

}  // namespace velmora
