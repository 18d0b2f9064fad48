/*
 * Finds a language by its key and picks a wording in it; both count on `Language`, `kLanguageKeys`
 * and the array in `In` keeping the same order.
 */
#include "app/text.h"

#include <algorithm>

namespace velmora {

std::optional<Language> FindLanguage(std::string_view key) {
  const auto* const found = std::ranges::find(kLanguageKeys, key);
  if (found == kLanguageKeys.end()) return std::nullopt;
  return static_cast<Language>(found - kLanguageKeys.begin());
}

std::string_view Text::In(Language language) const {
  return std::array{rus, eng, portu, spa, fra}[static_cast<std::size_t>(language)].view();
}

std::string Text::In(Language language, std::string_view value) const {
  constexpr std::string_view kPlaceholder = "{0}";
  std::string text(In(language));
  // Only the first placeholder is filled; a text without one comes back unchanged.
  if (const auto at = text.find(kPlaceholder); at != std::string::npos) {
    text.replace(at, kPlaceholder.size(), value);
  }
  return text;
}

}  // namespace velmora
