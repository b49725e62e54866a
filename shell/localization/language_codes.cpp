/*
 * Turns a device locale into the game's language code in two look-ups: the locale's leading
 * letters give an English language name, and that name gives the code. Both steps have a fallback,
 * so the chain always yields a code. For example "sv_SE" gives "Swedish" and then "SV", while
 * "nb_NO" gives "Norwegian", which has no code here, and so "EN".
 */
#include "shell/localization/language_codes.hpp"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace zv {

namespace {

// ISO 639-1 codes of the languages phones commonly report.
constexpr std::array<std::pair<std::string_view, std::string_view>, 36> kLanguageNames{{
    {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"fi", "Finnish"},   {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},  {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"zh", "Chinese"},
}};

// The order matters: the first name contained wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCodes{{
    {"English", "EN"},
    {"French", "FR"},
    {"German", "DE"},
    {"Italian", "IT"},
    {"Spanish", "ES"},
    {"Swedish", "SV"},
}};

}  // namespace

// Only the part before the first separator counts, so "pt-BR" is cut to "pt"; an empty locale
// matches no row and gives "Unknown".
std::string LanguageNameFromLocale(const std::string& locale) {
  std::string language;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const auto& [code, name] : kLanguageNames) {
    if (language == code) return std::string(name);
  }
  return "Unknown";
}

// A case-sensitive substring search, so "Swiss German" gives "DE" but "german" falls through to
// "EN".
std::string LanguageCodeFromName(const std::string& languageName) {
  for (const auto& [name, code] : kCodes) {
    if (languageName.find(name) != std::string::npos) return std::string(code);
  }
  return "EN";
}

}  // namespace zv
