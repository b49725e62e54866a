#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Two controls step through the same pictures (the last one only ever starts
// them); with the first on "Asset 33_2" and the second on "Asset 33_1" both
// lock, `ques` goes and the code shows.
class Level209 : public Component {
 public:
  static constexpr const char* kFirst = "Asset 33_2";
  static constexpr const char* kSecond = "Asset 33_1";

  std::vector<PictureRef> images;
  Ref<GameObject> code;
  Ref<GameObject> ques;

  static void Describe(FieldSet& f);

  void changeSprite();
  void Checkcode(GameObject& pair);
};

}  // namespace zv
