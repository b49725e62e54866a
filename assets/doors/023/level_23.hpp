#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 23: two buttons cycle through pictures; with the first showing "box_5"
// and the second "box_1", both are disabled and the code object shown.
class level23 : public Component {
 public:
  static constexpr const char* kFirstTarget = "box_5";
  static constexpr const char* kSecondTarget = "box_1";

  std::vector<PictureRef> images;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void changeSprite();
};

}  // namespace zv
