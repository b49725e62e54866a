#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/time/routine.hpp"

namespace zv {

class Engine;
struct PointerEvent;

// A behaviour attached to a screen object. The engine calls the lifecycle
// operations below in the order the well-known engines use: Awake once when the
// object is first active, OnEnable on every activation, Start once before the
// first Update, Update every frame, FixedUpdate every physics step, LateUpdate
// after the frame's updates, OnDisable on deactivation, OnDestroy once at the end.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }
  // The registered type name, as scene files spell it.
  const std::string& typeName() const { return typeName_; }

  template <class T>
  T* GetComponent() const {
    return owner_->GetComponent<T>();
  }

  // --- lifecycle, overridden by behaviours ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // --- pointer events, for UI and tappable objects ---
  virtual bool HandlesPointer() const { return false; }
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // --- routines: they end when this component is destroyed or its object deactivated ---
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  // Runs `fn` once after `seconds` of game time; ends only with the component.
  void Invoke(std::function<void()> fn, float seconds);

 private:
  friend class Engine;
  friend class GameObject;
  friend class ComponentRegistry;

  GameObject* owner_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool listed_ = false;  // in the engine's list of live behaviours
  bool destroyed_ = false;
};

}  // namespace zv
