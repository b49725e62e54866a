/*
 * Holds the table that ties each track property to its file name and component count, and parses
 * keyframe values into a fixed array of four floats. Values narrower than four fill the leading
 * components and leave the rest zero, so code that handles keyframes can treat every property
 * alike.
 */
#include "engine/anim/track_property.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/fields.hpp"
#include "engine/core/load_context.hpp"

namespace zv {

namespace {
struct PropertyInfo {
  TrackProperty property;
  std::string_view name;
  int width;
};

// A new property needs a row here and a case in ReadTrackValue; without the row its name is not
// recognised in files.
constexpr PropertyInfo kProperties[] = {
    {TrackProperty::Position, "position", 3},   {TrackProperty::Rotation, "rotation", 1},
    {TrackProperty::Scale, "scale", 3},         {TrackProperty::Color, "color", 4},
    {TrackProperty::Alpha, "alpha", 1},         {TrackProperty::Active, "active", 1},
    {TrackProperty::SizeDelta, "sizeDelta", 2}, {TrackProperty::FillAmount, "fillAmount", 1},
};

const PropertyInfo& Info(TrackProperty p) {
  for (const auto& i : kProperties)
    if (i.property == p) return i;
  // Reached only by a value with no row in the table, which then passes for position.
  return kProperties[0];
}

float Number(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number");
  return j.get<float>();
}
}  // namespace

std::optional<TrackProperty> PropertyFromName(std::string_view name) {
  for (const auto& i : kProperties)
    if (i.name == name) return i.property;
  return std::nullopt;
}

std::string_view PropertyName(TrackProperty p) {
  return Info(p).name;
}

int PropertyWidth(TrackProperty p) {
  return Info(p).width;
}

bool PropertyIsStepped(TrackProperty p) {
  return p == TrackProperty::Active;
}

TrackValue ReadTrackValue(TrackProperty p, const nlohmann::json& j, LoadContext& ctx) {
  switch (p) {
    case TrackProperty::Position: {
      const Vec3 v = ReadVec3(j, ctx);
      return {v.x, v.y, v.z, 0};
    }
    case TrackProperty::Scale: {
      if (j.is_number()) {
        // A single number scales all three axes: 2 becomes {2, 2, 2, 0}.
        const float s = j.get<float>();
        return {s, s, s, 0};
      }
      const Vec3 v = ReadVec3(j, ctx);
      // Two numbers leave z unscaled instead of flattening it: [2, 3] becomes {2, 3, 1, 0}.
      return {v.x, v.y, j.size() == 2 ? 1.0f : v.z, 0};
    }
    case TrackProperty::Color: {
      const Color c = ReadColor(j, ctx);
      return {c.r, c.g, c.b, c.a};
    }
    case TrackProperty::SizeDelta: {
      const Vec2 v = ReadVec2(j, ctx);
      return {v.x, v.y, 0, 0};
    }
    case TrackProperty::Active:
      if (!j.is_boolean()) ctx.Fail("expected true or false");
      return {j.get<bool>() ? 1.0f : 0.0f, 0, 0, 0};
    case TrackProperty::Rotation:
    case TrackProperty::Alpha:
    case TrackProperty::FillAmount:
      return {Number(j, ctx), 0, 0, 0};
  }
  return {};
}

}  // namespace zv
