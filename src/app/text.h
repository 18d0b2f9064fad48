#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class Language { kRus, kEng, kPortu, kSpa, kFra };

/// The keys of `lang`, in the order of `Language`.
inline constexpr std::array<std::string_view, 5> kLanguageKeys{"rus", "eng", "portu", "spa", "fra"};

std::optional<Language> FindLanguage(std::string_view key);

/// One wording. It has no default, so that a `Text` with a language left out does not compile.
class Phrase {
 public:
  constexpr Phrase(const char* text) : text_(text) {}
  constexpr std::string_view view() const { return text_; }

 private:
  const char* text_;
};

/// Something the player reads, in all five languages.
struct Text {
  Phrase rus;
  Phrase eng;
  Phrase portu;
  Phrase spa;
  Phrase fra;

  std::string_view In(Language language) const;
  /// With `value` in place of "{0}".
  std::string In(Language language, std::string_view value) const;
  std::string In(Language language, int value) const { return In(language, std::to_string(value)); }
};

/// A text that differs only between the two alphabets.
constexpr Text ByAlphabet(Phrase cyrillic, Phrase latin) {
  return {cyrillic, latin, latin, latin, latin};
}

}  // namespace velmora
