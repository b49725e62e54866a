#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Opens and closes the coin shop panel of the current scene. One lives in the
// first scene for the whole run; `Instance` is empty in runs that never loaded it.
class CoinShopManager : public Component {
 public:
  static Ref<CoinShopManager> Instance;

  static void Describe(FieldSet& f);

  void OpenShopPanel();
  void CloseShopMenuPanel();
};

}  // namespace zv
