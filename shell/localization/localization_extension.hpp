#pragma once

#include <string>
#include <vector>

namespace zv {

class Engine;
class GameObject;
class Image;
class Text;

// A placeholder in a looked-up text and the value that replaces it.
struct SpecialTagReplacer {
  std::string specialTag;
  std::string replaceValue;
};

// Helpers that fill labels and pictures from the scene's language manager. The
// forms taking a screen object act on its label when it has one.
void SetTag(Text* txt, const std::string& localizedTag);
void SetTag(GameObject* obj, const std::string& localizedTag);
void SetLocalizedTextForTag(Text* txt, const std::string& tag);
void SetLocalizedTextForTag(GameObject* obj, const std::string& tag);
void SetLocalizedTextForTag(Text* txt, const std::string& tag,
                            const std::vector<SpecialTagReplacer>& specialTagsToReplace);
void SetLocalizedTextForTag(GameObject* obj, const std::string& tag,
                            const std::vector<SpecialTagReplacer>& specialTagsToReplace);
void SetLocalizedImageForTag(Image* image, const std::string& tag);
void SetText(Text* txt, const std::string& thisText);

}  // namespace zv
