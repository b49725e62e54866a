#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 20: four buttons cycle through pictures; with each sibling k showing
// order[k], every button is disabled and the code object shown.
class Level20 : public Component {
 public:
  static constexpr std::array<const char*, 4> kOrder = {"operator_0", "operator_4", "operator_3",
                                                        "operator_2"};

  std::vector<PictureRef> images;
  Ref<GameObject> code;
  std::vector<std::string> order{kOrder.begin(), kOrder.end()};

  static void Describe(FieldSet& f);

  void changeSprite();
};

}  // namespace zv
