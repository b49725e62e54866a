#pragma once

#include <string>

namespace zv {

class GameObject;

// A template named in a file: assets/templates/<name>.json, loaded and checked
// when the file that names it loads.
struct TemplateRef {
  std::string name;
  const GameObject* prefab = nullptr;
  explicit operator bool() const { return prefab != nullptr; }
};

// A sound clip: assets/sound/<name>.wav.
struct SoundRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
};

// A picture: <name>.svg anywhere under assets/pictures or assets/doors (or a
// resource path that resolves to one).
struct PictureRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

}  // namespace zv
