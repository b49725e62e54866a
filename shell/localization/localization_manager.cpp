/*
 * Chooses the current language, loads its string table and answers look-ups for texts and
 * pictures. Awake takes the saved choice or the device's language, and SetLanguage switches while
 * the game runs. Both load through InitLanguageXML, which falls back to English. Text look-ups
 * depend on the parsed table and picture look-ups on currentLangCode, so the two must change
 * together.
 */
#include "shell/localization/localization_manager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/core/services.hpp"
#include "engine/files/resources.hpp"
#include "engine/platform/launch_settings.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/localization/language_codes.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

// Static, so subscribers need no manager instance and their subscriptions are not tied to one.
LanguageChangedEvent LocalizationManager::OnLanguageChangedEvent;

namespace {

std::string Cased(std::string s, int (*convert)(int)) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [convert](unsigned char c) { return static_cast<char>(convert(c)); });
  return s;
}

}  // namespace

void LocalizationManager::Describe(FieldSet& f) {
  f.field("currentLangCode", &LocalizationManager::currentLangCode)
      .op("SetLanguage", &LocalizationManager::SetLanguage);
}

void LocalizationManager::Awake() {
  Singleton::Awake();
  // An object that is not the registered instance stops here and loads nothing.
  if (instance.get() != this) return;
  PrefsStore& prefs = engine().services().prefs();
  // The device's language is not saved here, so it is asked again at the next start until a
  // language is chosen.
  currentLangCode = prefs.HasKey(keys::kCurrentLangCode)
                        ? prefs.GetString(keys::kCurrentLangCode, defaultLangCode)
                        : GetSystemLanguageCode();
  InitLanguageXML(currentLangCode, xDocLocalizedText);
}

// The table and currentLangCode must be updated before the event is raised, because handlers
// refresh from them during the call.
void LocalizationManager::SetLanguage(const std::string& langCode) {
  InitLanguageXML(langCode, xDocLocalizedText);
  engine().services().prefs().SetString(keys::kCurrentLangCode, langCode);
  currentLangCode = langCode;
  if (!OnLanguageChangedEvent.empty()) OnLanguageChangedEvent.Raise(langCode);
}

std::optional<std::string> LocalizationManager::GetLocalizedTextForTag(
    const std::string& tag) const {
  return xDocLocalizedText.Find(tag);
}

// The folder is in upper case: code "sv" and tag "logo" give "LocalizedImages/SV/logo".
std::optional<PictureRef> LocalizationManager::GetLocalizedImageForTag(
    const std::string& tag) const {
  return engine().services().resources().LoadPicture("LocalizedImages/" +
                                                     Cased(currentLangCode, ::toupper) + "/" + tag);
}

std::string LocalizationManager::GetSystemLanguageCode() const {
  const auto* launch = engine().services().Find<LaunchSettings>();
  // Without launch settings the locale is empty, which ends as "EN".
  const std::string locale = launch ? launch->language : std::string();
  return LanguageCodeFromName(LanguageNameFromLocale(locale));
}

void LocalizationManager::InitLanguageXML(const std::string& langCode, StringTable& xDoc) const {
  const Resources& resources = engine().services().resources();
  // Table names use lower case, so "SV" loads "strings-sv".
  const std::string path = "Localization/Xmls/strings-" + Cased(langCode, ::tolower);
  std::optional<std::string> text = resources.LoadText(path);
  std::string origin = path;
  if (!text) {
    spdlog::info("localization: no table for '{}', using English", langCode);
    origin = "Localization/Xmls/strings-en";
    text = resources.LoadText(origin);
  }
  if (!text) {
    spdlog::error("localization: the English table is missing");
    // Clearing drops the previous language's texts, so look-ups find nothing rather than stale
    // entries.
    xDoc.Clear();
    return;
  }
  xDoc.Parse(*text, origin);
}

}  // namespace zv
