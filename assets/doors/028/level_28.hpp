#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 28: each tap steps a frame to the next animal picture, round the whole
// list; when every frame under the row shows the animal of its place the row
// locks and the code shows.
class Level28 : public Component {
 public:
  static constexpr std::array<const char*, 4> kOrder = {"animal_0", "animal_1", "animal_2",
                                                        "animal_3"};

  std::vector<PictureRef> images;  // the pictures a frame steps through, in order
  Ref<GameObject> code;
  std::vector<std::string> order;  // picture wanted in each frame, by child index

  static void Describe(FieldSet& f);

  void Awake() override;
  void changeSprite();

 private:
  void CheckRow(GameObject& row);
};

}  // namespace zv
