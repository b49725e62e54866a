#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Fills the answer pop-up with the answer of the level on screen, and offers
// the level's answer video when there is one.
class RevealAnswer : public Component {
 public:
  Ref<Text> answerText;
  Ref<GameObject> URLLinkObject;
  std::string urlLink;

  static void Describe(FieldSet& f);
  void Awake() override;

  void UpdateAnswer();
  void CloseAnswer();
  void OpenUrl();

 private:
  void Show(const std::string& answer);
};

}  // namespace zv
