#include "engine/render/frame_plan.hpp"

#include <gtest/gtest.h>

namespace zv {
namespace {

constexpr int kSide = 400;

// A stand-in handle: the plan only compares textures, it never draws them.
SDL_Texture* const kPicture = reinterpret_cast<SDL_Texture*>(0x10);

void AddQuad(FramePlan& plan, SDL_Texture* texture, bool nearest, float x0, float y0, float x1,
             float y1, SDL_Color color = {255, 255, 255, 255}, bool clipped = false) {
  FramePlan::Batch state;
  state.texture = texture;
  state.nearest = nearest;
  state.clipped = clipped;
  if (clipped) state.clip = {0, 0, kSide, kSide};
  const float u0 = x0 / kSide, u1 = x1 / kSide, v0 = y0 / kSide, v1 = y1 / kSide;
  const SDL_Vertex corners[4] = {{{x0, y0}, color, {u0, v0}},
                                 {{x1, y0}, color, {u1, v0}},
                                 {{x1, y1}, color, {u1, v1}},
                                 {{x0, y1}, color, {u0, v1}}};
  plan.Add(state, corners, 1);
}

// The background's quads as (area, whether any part lies under the panel).
struct Drawn {
  float area = 0;
  bool underPanel = false;
  int quads = 0;
};

Drawn Background(const FramePlan& plan) {
  Drawn d;
  for (const auto& b : plan.batches()) {
    if (b.texture != kPicture) continue;
    const SDL_Vertex* v = plan.vertices(b);
    for (int i = 0; i < b.vertexCount; i += 4) {
      const float x0 = v[i].position.x, y0 = v[i].position.y;
      const float x1 = v[i + 2].position.x, y1 = v[i + 2].position.y;
      d.area += (x1 - x0) * (y1 - y0);
      d.underPanel = d.underPanel || (x0 < 300 && x1 > 100 && y0 < 300 && y1 > 100);
      ++d.quads;
      // Texture coordinates still follow the places: u = x / side.
      EXPECT_FLOAT_EQ(v[i].tex_coord.x, x0 / kSide);
      EXPECT_FLOAT_EQ(v[i + 2].tex_coord.y, y1 / kSide);
    }
  }
  return d;
}

// A full-screen picture under a panel's opaque middle: the background is drawn
// only around the panel.
TEST(FramePlanCut, BackgroundUnderAnOpaquePanelIsLeftOut) {
  FramePlan plan;
  plan.Begin({0, 0, kSide, kSide}, 1, 1, 0);
  AddQuad(plan, kPicture, true, 0, 0, kSide, kSide);
  AddQuad(plan, nullptr, false, 100, 100, 300, 300, {20, 30, 40, 255});
  plan.CutHidden();
  const Drawn d = Background(plan);
  EXPECT_EQ(d.quads, 4);
  EXPECT_FLOAT_EQ(d.area, kSide * kSide - 200 * 200);
  EXPECT_FALSE(d.underPanel);
  // The panel itself is still there.
  ASSERT_EQ(plan.batches().size(), 2u);
  EXPECT_EQ(plan.batches()[1].texture, nullptr);
  EXPECT_EQ(plan.batches()[1].vertexCount, 4);
}

// Where moving a corner could change a pixel, or the cover does not hide what
// is under it, the background stays whole.
TEST(FramePlanCut, LeavesWholeWhatMightShow) {
  struct Case {
    const char* what;
    bool nearest;
    SDL_Color cover;
    bool coverFirst;
    bool clipped;
    float coverSide;
  };
  const Case cases[] = {
      {"a filtered picture", false, {20, 30, 40, 255}, false, false, 200},
      {"a see-through cover", true, {20, 30, 40, 200}, false, false, 200},
      {"a cover drawn before it", true, {20, 30, 40, 255}, true, false, 200},
      {"a clipped picture", true, {20, 30, 40, 255}, false, true, 200},
      {"a small cover", true, {20, 30, 40, 255}, false, false, 60},
  };
  for (const Case& c : cases) {
    FramePlan plan;
    plan.Begin({0, 0, kSide, kSide}, 1, 1, 0);
    if (c.coverFirst) AddQuad(plan, nullptr, false, 100, 100, 100 + c.coverSide, 300, c.cover);
    AddQuad(plan, kPicture, c.nearest, 0, 0, kSide, kSide, {255, 255, 255, 255}, c.clipped);
    if (!c.coverFirst) AddQuad(plan, nullptr, false, 100, 100, 100 + c.coverSide, 300, c.cover);
    plan.CutHidden();
    const Drawn d = Background(plan);
    EXPECT_EQ(d.quads, 1) << c.what;
    EXPECT_FLOAT_EQ(d.area, kSide * kSide) << c.what;
  }
}

}  // namespace
}  // namespace zv
