#pragma once

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace zv {

// The three ways a controller keeps one live instance in a class-wide field.
// The field is a Ref, so it reads as empty once its object is gone.

// Persistent: the first instance survives scene changes for the life of the app;
// a later copy removes its whole object at once. Returns whether `self` is the one.
template <class T>
bool ClaimPersistentInstance(Ref<T>& slot, T* self) {
  if (slot && slot.get() != self) {
    self->engine().Destroy(&self->gameObject());
    return false;
  }
  slot = self;
  self->engine().DontDestroyOnLoad(&self->gameObject());
  return true;
}

// The same, but a later copy removes only its own component and leaves its object.
template <class T>
bool ClaimPersistentComponent(Ref<T>& slot, T* self) {
  if (slot && slot.get() != self) {
    self->engine().Destroy(self);
    return false;
  }
  slot = self;
  self->engine().DontDestroyOnLoad(&self->gameObject());
  return true;
}

// Scene-local: registers when no live instance is registered; nothing survives a
// scene change, so the next scene's object takes the place of the destroyed one.
template <class T>
bool ClaimSceneInstance(Ref<T>& slot, T* self) {
  if (slot) return slot.get() == self;
  slot = self;
  return true;
}

// Lazy: reading Instance finds a live T in the loaded scenes or makes one on a new
// object named "Controller". A T created while another is cached removes its object.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> instance;

  static T* Instance(Engine& engine) {
    if (T* live = instance.get()) return live;
    T* found = engine.FindObjectOfType<T>();
    if (!found) found = engine.CreateObject("Controller")->AddComponent<T>();
    instance = found;
    return found;
  }

  void Awake() override {
    if (!instance) {
      instance = static_cast<T*>(this);
    } else if (instance.get() != this) {
      engine().Destroy(&gameObject());
    }
  }
};

template <class T>
Ref<T> Singleton<T>::instance;

}  // namespace zv
