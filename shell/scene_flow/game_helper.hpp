#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Keeps the template of the in-level hint bar for the scenes that lack one.
class GameHelper : public Component {
 public:
  static Ref<GameHelper> Instance;
  TemplateRef hintBarPrefab;

  static void Describe(FieldSet& f) { f.field("hintBarPrefab", &GameHelper::hintBarPrefab); }
  void Awake() override;
};

// Keeps a full-screen panel inside the device's safe area.
class SafeArea : public Component {
 public:
  struct Area {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Area&, const Area&) = default;
  };
  Ref<GameObject> Panel;
  Area LastSafeArea;

  static void Describe(FieldSet&) {}
  void Awake() override;
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace zv
