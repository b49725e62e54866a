#pragma once

#include <string>

namespace zv {

// The English name of a locale's language ("sv_SE" -> "Swedish", "pt-BR" ->
// "Portuguese"), as a phone reports its system language; "Unknown" when the
// locale names no language we know.
std::string LanguageNameFromLocale(const std::string& locale);

// The game's code for a language name: the first of English, French, German,
// Italian, Spanish and Swedish that the name contains, else "EN".
std::string LanguageCodeFromName(const std::string& languageName);

}  // namespace zv
