#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Two tiles step through the same pictures; with the first on "116_4" and the
// second on "116_1" both lock and the code shows.
class Level116 : public Component {
 public:
  static constexpr const char* kFirst = "116_4";
  static constexpr const char* kSecond = "116_1";

  std::vector<PictureRef> images;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void changeSprite();
};

}  // namespace zv
