#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Two tiles step through the same pictures; with the first on "108_5" and the
// second on "108_0" both lock and the code shows.
class Level108 : public Component {
 public:
  static constexpr const char* kFirst = "108_5";
  static constexpr const char* kSecond = "108_0";

  std::vector<PictureRef> images;
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void changeSprite();
};

}  // namespace zv
