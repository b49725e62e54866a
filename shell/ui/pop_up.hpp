#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A panel that comes in and goes out with an animation of its own. Each kind of
// panel defines its entrance and exit.
class PopUp : public Component {
 public:
  virtual void show() = 0;
  virtual void hide() = 0;
};

// A pop-up whose entrance grows it from `fromScale` over `time` seconds, and
// whose exit simply hides it; for panels without an entrance of their own.
class PanelPopUp : public PopUp {
 public:
  float fromScale = 0.8f;
  float time = 0.25f;
  static void Describe(FieldSet& f) {
    f.field("fromScale", &PanelPopUp::fromScale)
        .field("time", &PanelPopUp::time)
        .op("show", &PanelPopUp::show)
        .op("hide", &PanelPopUp::hide);
  }
  void show() override;
  void hide() override;
};

}  // namespace zv
