/*
 * Keeps in memory what the game would log or save, so that tests can read it back. Storage holds
 * one optional text whatever path is asked for, and an empty optional means that there is no file.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace velmora {

struct RecordingLog : Log {
  void Info(std::string_view line) override { infos.emplace_back(line); }
  void Error(std::string_view line) override { errors.emplace_back(line); }

  std::vector<std::string> infos;
  std::vector<std::string> errors;
};

/// A data folder with room for one file.
struct MemoryStorage : Storage {
  using Path = std::filesystem::path;

  Path DataFolder() const override { return "memory"; }
  bool Exists(const Path& /*file*/) const override { return text.has_value(); }
  // The limit is ignored, and reading without a file throws std::bad_optional_access, so ask
  // Exists first.
  std::string Read(const Path& /*file*/, std::size_t /*limit*/) const override {
    return text.value();
  }
  void Write(const Path& /*file*/, std::string_view new_text) override { text = new_text; }
  Path MoveAside(const Path& /*file*/) override {
    text.reset();
    return "aside";
  }

  std::optional<std::string> text;
};

}  // namespace velmora
