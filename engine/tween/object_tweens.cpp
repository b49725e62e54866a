/*
 * Builds tweens that animate one property of a game object. Each public function pairs a getter
 * with a setter, and the Tween helper wraps both in a check that the object still exists before
 * passing them to the runner's ToValue. The object's address is the target that TweenRunner::Kill
 * compares.
 */
#include "engine/tween/object_tweens.hpp"

#include "engine/tween/tween_runner.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

namespace {
// Tweens hold a checked reference, so a destroyed object is simply left alone.
template <class V, class Get, class Set>
TweenHandle Tween(TweenRunner& runner, GameObject& obj, V to, float duration, Get get, Set set) {
  // Both lambdas copy this Ref instead of capturing obj, since they outlive the call and may
  // outlive the object.
  Ref<GameObject> ref(&obj);
  return runner.ToValue<V>(
      &obj,
      [ref, get]() -> V {
        GameObject* o = ref.get();
        return o ? get(*o) : V{};
      },
      to, duration,
      [ref, set](const V& v) {
        if (GameObject* o = ref.get()) set(*o, v);
      });
}
}  // namespace

TweenHandle MoveLocal(TweenRunner& runner, GameObject& obj, Vec3 to, float duration) {
  return Tween(
      runner, obj, to, duration, [](GameObject& o) { return o.localPosition(); },
      [](GameObject& o, const Vec3& v) { o.SetLocalPosition(v); });
}

TweenHandle MoveAnchored(TweenRunner& runner, GameObject& obj, Vec2 to, float duration) {
  return Tween(
      runner, obj, to, duration, [](GameObject& o) { return o.anchoredPosition(); },
      [](GameObject& o, const Vec2& v) { o.SetAnchoredPosition(v); });
}

TweenHandle ScaleTo(TweenRunner& runner, GameObject& obj, Vec3 to, float duration) {
  return Tween(
      runner, obj, to, duration, [](GameObject& o) { return o.localScale(); },
      [](GameObject& o, const Vec3& v) { o.SetLocalScale(v); });
}

TweenHandle ScaleXTo(TweenRunner& runner, GameObject& obj, float to, float duration) {
  return Tween(
      runner, obj, to, duration, [](GameObject& o) { return o.localScale().x; },
      [](GameObject& o, const float& x) {
        // y and z are read afresh on every write, so changes made to them elsewhere meanwhile
        // survive: at x = 2.5, (1, 2, 3) becomes (2.5, 2, 3).
        Vec3 s = o.localScale();
        o.SetLocalScale({x, s.y, s.z});
      });
}

TweenHandle RotateTo(TweenRunner& runner, GameObject& obj, float degrees, float duration) {
  return Tween(
      runner, obj, degrees, duration, [](GameObject& o) { return o.localRotation(); },
      [](GameObject& o, const float& d) { o.SetLocalRotation(d); });
}

TweenHandle FadeTo(TweenRunner& runner, GameObject& obj, float alpha, float duration) {
  return Tween(
      runner, obj, alpha, duration,
      [](GameObject& o) {
        // Looked up on each call, so no component pointer is kept between frames. Without a
        // Graphic the start reads as 1 and writes do nothing.
        auto* g = o.GetComponent<Graphic>();
        return g ? g->color.a : 1.0f;
      },
      [](GameObject& o, const float& a) {
        if (auto* g = o.GetComponent<Graphic>()) g->color.a = a;
      });
}

}  // namespace zv
