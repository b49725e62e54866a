#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Two ships' routes past the four buoys, keyed in one after the other: buoys 2,
// 0, 1 for the first ship and 1, 0, 3 for the second. The first route, once
// sent, stays sent (`image1` turns green); a wrong buoy then only starts the
// second route over. The second route turns `image2` green and shows `code`.
class Level221 : public Component {
 public:
  static constexpr std::array<int, 6> correctOrder = {2, 0, 1, 1, 0, 3};
  static constexpr int kFirstRoute = 3;

  int count = 0;
  bool first = false;
  Ref<GameObject> code;
  Ref<GameObject> image1;
  Ref<GameObject> image2;

  static void Describe(FieldSet& f);

  void ordercheck();
};

}  // namespace zv
