#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/event_system.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Takes the pointer, so that picking can find its object.
struct Touchable : Component {
  bool HandlesPointer() const override { return true; }
};

// A headless engine with an empty world, stepped in whole fixed steps.
class Physics2D : public ::testing::Test {
 protected:
  Physics2D() {
    RegisterEngineComponents(registry_);
    EngineConfig config;
    config.assetsDir = test::assetsDir();
    config.dataDir = dir_.path();
    engine_ = std::make_unique<Engine>(config, registry_);
    engine_->Step(0.02);
  }
  PhysicsWorld2D& world() { return engine_->services().physics(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(0.02);
  }
  Rigidbody2D* Body(const char* name, Vec2 at, float size = 1) {
    // Shapes are made when their object is shown: fill in the fields first.
    GameObject* obj = engine_->CreateObject(name);
    obj->SetActive(false);
    obj->SetPosition({at.x, at.y, 0});
    auto* rb = obj->AddComponent<Rigidbody2D>();
    obj->AddComponent<BoxCollider2D>()->size = {size, size};
    obj->SetActive(true);
    return rb;
  }
  GameObject* Floor(float y, bool shown = true) {
    GameObject* obj = engine_->CreateObject("Floor");
    obj->SetActive(false);
    obj->SetPosition({0, y, 0});
    obj->AddComponent<EdgeCollider2D>()->points = {{-5, 0}, {5, 0}};
    obj->SetActive(shown);
    return obj;
  }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(Physics2D, ABodyFallsUnderGravityAndItsObjectFollows) {
  Rigidbody2D* rb = Body("Ball", {0, 0});
  Steps(50);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
  // One second of free fall, integrated in 0.02 s steps.
  EXPECT_NEAR(rb->gameObject().position().y, -0.5f * 9.81f, 0.15f);
  EXPECT_FLOAT_EQ(rb->gameObject().position().y, rb->position().y);
  EXPECT_FLOAT_EQ(rb->gameObject().position().x, 0);
}

TEST_F(Physics2D, AnImpulseSetsTheVelocityByTheMassAndTheBodyCoasts) {
  world().SetGravity({0, 0});
  Rigidbody2D* rb = Body("Puck", {0, 0}, 2);  // 2 × 2 at density 1: mass 4
  rb->AddImpulse({8, -4});
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4);
  EXPECT_NEAR(rb->velocity().y, -1, 1e-4);
  Steps(49);
  EXPECT_NEAR(rb->gameObject().position().x, 2, 1e-3);
  EXPECT_NEAR(rb->gameObject().position().y, -1, 1e-3);
}

TEST_F(Physics2D, AShownEdgeHoldsABodyAndAHiddenOneLetsItThrough) {
  GameObject* shownFloor = Floor(-1);
  Rigidbody2D* held = Body("Held", {0, 0}, 0.5f);
  Steps(100);
  EXPECT_NEAR(held->gameObject().position().y, -0.75f, 0.02f);
  EXPECT_NEAR(held->velocity().y, 0, 0.05f);

  shownFloor->SetActive(false);
  Steps(25);
  EXPECT_LT(held->gameObject().position().y, -1.5f);

  // Shown again, it stands in the way of what comes next.
  shownFloor->SetActive(true);
  Rigidbody2D* second = Body("Second", {3, 0}, 0.5f);
  Steps(100);
  EXPECT_NEAR(second->gameObject().position().y, -0.75f, 0.02f);
}

TEST_F(Physics2D, CollidersAndBodiesLiveOnlyWhileTheirObjectIsShown) {
  GameObject* floor = Floor(-1, false);
  Rigidbody2D* rb = Body("Box", {0, 2});
  const int withBox = world().bodyCount();
  floor->SetActive(true);
  EXPECT_EQ(world().bodyCount(), withBox + 1);
  rb->gameObject().SetActive(false);
  EXPECT_EQ(world().bodyCount(), withBox);
  EXPECT_EQ(rb->velocity().x, 0);
  rb->AddImpulse({5, 0});  // a push to a hidden body is lost
  rb->gameObject().SetActive(true);
  Steps(1);
  EXPECT_EQ(rb->velocity().x, 0);
  EXPECT_TRUE(rb->gameObject().GetComponent<BoxCollider2D>()->inWorld());
}

TEST_F(Physics2D, AnObjectMovedByAScriptTakesItsBodyWithIt) {
  world().SetGravity({0, 0});
  Rigidbody2D* rb = Body("Moved", {0, 0});
  rb->gameObject().SetPosition({2, 3, 0});
  rb->gameObject().SetLocalRotation(90);
  Steps(2);
  EXPECT_FLOAT_EQ(rb->position().x, 2);
  EXPECT_FLOAT_EQ(rb->position().y, 3);
  EXPECT_EQ(rb->gameObject().rotation(), 90.0f);
}

TEST_F(Physics2D, ThePointerFindsAnObjectThroughItsCollider) {
  GameObject* obj = engine_->CreateObject("Knob");
  obj->SetActive(false);
  obj->SetPosition({1, 2, 0});
  obj->AddComponent<Touchable>();
  obj->AddComponent<BoxCollider2D>()->size = {1, 1};
  obj->SetActive(true);
  const EventSystem& events = engine_->services().events();
  const float k = kCanvasUnitsPerWorldUnit;
  EXPECT_EQ(events.HitTest({1.4f * k, 2.4f * k}), obj);
  EXPECT_EQ(events.HitTest({1.6f * k, 2 * k}), nullptr);
  obj->SetActive(false);
  EXPECT_EQ(events.HitTest({k, 2 * k}), nullptr);
}

// A level panel's pieces sit on a canvas, in canvas units; the physics still
// measures them in world units, so they fall, land and are picked where they
// are drawn.
TEST_F(Physics2D, ABodyOnACanvasFallsAndLandsInWorldUnits) {
  const float k = kCanvasUnitsPerWorldUnit;
  GameObject* canvas = engine_->CreateObject("Canvas");
  canvas->rect();
  canvas->AddComponent<Canvas>();
  GameObject* floor = engine_->CreateObject("Shelf");
  floor->SetActive(false);
  floor->SetParent(canvas);
  floor->SetPosition({0, -2 * k, 0});
  floor->AddComponent<EdgeCollider2D>()->points = {{-2 * k, 0}, {2 * k, 0}};
  floor->SetActive(true);
  GameObject* box = engine_->CreateObject("Box");
  box->SetActive(false);
  box->SetParent(canvas);
  box->rect().sizeDelta = {k, k};
  auto* rb = box->AddComponent<Rigidbody2D>();
  box->AddComponent<BoxCollider2D>()->size = {k, k};
  box->AddComponent<Touchable>();
  box->SetActive(true);

  Steps(25);  // half a second of free fall
  EXPECT_NEAR(rb->velocity().y, -9.81f / 2, 0.01f);
  EXPECT_NEAR(box->position().y, -0.5f * 9.81f * 0.25f * k, 0.1f * k);
  EXPECT_FLOAT_EQ(box->position().y, rb->position().y * k);

  Steps(100);  // a box one world unit across rests on the shelf
  EXPECT_NEAR(box->position().y, -1.5f * k, 0.02f * k);
  EXPECT_EQ(engine_->services().events().HitTest({0.4f * k, -1.2f * k}), box);
}

}  // namespace
}  // namespace zv
