#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The offer of the hint that follows a wrong code: take the hint (bought
// through the menu bar) or close the offer and try again.
class HintPopUpScript : public Component {
 public:
  // The price tag of the offer's hint button, hidden once the hint is bought.
  Ref<GameObject> hintAmount;

  static void Describe(FieldSet& f);
  void OnEnable() override;

  void ShowHint();
  void ClosePopUp();
};

}  // namespace zv
