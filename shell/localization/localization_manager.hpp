#pragma once

#include <optional>
#include <string>

#include "engine/core/asset_refs.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/singleton.hpp"
#include "shell/localization/language_event.hpp"
#include "shell/localization/string_table.hpp"

namespace zv {

// Picks the interface language (the player's choice, else the device's) and
// answers look-ups in its string table. Each scene finds or makes its own.
class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  static inline const std::string defaultLangCode = "EN";
  static LanguageChangedEvent OnLanguageChangedEvent;

  std::string currentLangCode = defaultLangCode;
  StringTable xDocLocalizedText;

  static void Describe(FieldSet& f);
  void Awake() override;

  // Bound to the language buttons, which carry their code.
  void SetLanguage(const std::string& langCode);
  const std::string& getCurrentLanguageCode() const { return currentLangCode; }
  std::optional<std::string> GetLocalizedTextForTag(const std::string& tag) const;
  std::optional<PictureRef> GetLocalizedImageForTag(const std::string& tag) const;
  std::string GetSystemLanguageCode() const;
  // Loads the table of `langCode`, or the English one when that language ships none.
  void InitLanguageXML(const std::string& langCode, StringTable& xDoc) const;
};

}  // namespace zv
