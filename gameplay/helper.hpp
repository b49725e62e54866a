#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The in-level tutorial of the early doors: tip overlays shown one after the
// other. The first comes with the door; the door's puzzle may bring on a later
// one, and each tip's own button moves on to the next.
class Helper : public Component {
 public:
  std::vector<Ref<GameObject>> helperList;  // the tips, in order

  static void Describe(FieldSet& f);
  void Start() override;

  void ActivateHelper(int i);
  void DeActivateHelper(int i);
  void ShowHintBar();

 private:
  GameObject& Tip(int i) const;
};

}  // namespace zv
