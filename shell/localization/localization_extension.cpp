/*
 * Free functions that write localized content into labels and pictures. The overloads taking an
 * object first find its Text and then forward to the Text overloads, where a null label ends the
 * call. Look-ups go through the language manager reached from the target's own engine.
 */
#include "shell/localization/localization_extension.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/localization/localized_text.hpp"

namespace zv {

namespace {

// The search resumes after the inserted value, so a value that contains the placeholder cannot
// loop forever: replacing "a" by "aa" in "a" gives "aa" and stops. An empty placeholder is refused
// because it would match at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

Text* LabelOf(GameObject* obj) {
  return obj ? obj->GetComponent<Text>() : nullptr;
}

}  // namespace

void SetTag(Text* txt, const std::string& localizedTag) {
  if (!txt) return;
  // Only a label whose object also carries a LocalizedText is changed; the refresh then shows the
  // new tag at once.
  auto* tagged = txt->gameObject().GetComponent<LocalizedText>();
  if (!tagged) return;
  tagged->txtTag = localizedTag;
  tagged->Refresh();
}

void SetTag(GameObject* obj, const std::string& localizedTag) {
  SetTag(LabelOf(obj), localizedTag);
}

void SetLocalizedTextForTag(Text* txt, const std::string& tag) {
  SetLocalizedTextForTag(txt, tag, {});
}

void SetLocalizedTextForTag(GameObject* obj, const std::string& tag) {
  SetLocalizedTextForTag(LabelOf(obj), tag, {});
}

void SetLocalizedTextForTag(Text* txt, const std::string& tag,
                            const std::vector<SpecialTagReplacer>& specialTagsToReplace) {
  if (!txt) return;
  // A tag without an entry blanks the label.
  std::string text =
      LocalizationManager::Instance(txt->engine())->GetLocalizedTextForTag(tag).value_or("");
  // Replacers run in list order on the same string, so a later one also acts on values put in
  // earlier.
  for (const SpecialTagReplacer& r : specialTagsToReplace) {
    ReplaceAll(text, r.specialTag, r.replaceValue);
  }
  txt->text = std::move(text);
}

void SetLocalizedTextForTag(GameObject* obj, const std::string& tag,
                            const std::vector<SpecialTagReplacer>& specialTagsToReplace) {
  SetLocalizedTextForTag(LabelOf(obj), tag, specialTagsToReplace);
}

void SetLocalizedImageForTag(Image* image, const std::string& tag) {
  if (!image) return;
  // Without a picture for the tag, the image keeps the one it has.
  if (auto picture = LocalizationManager::Instance(image->engine())->GetLocalizedImageForTag(tag)) {
    image->picture = *picture;
  }
}

void SetText(Text* txt, const std::string& thisText) {
  if (txt) txt->text = thisText;
}

}  // namespace zv
