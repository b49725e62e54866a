#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace zv {

class LoadContext;

// What a track animates on its target object.
enum class TrackProperty {
  Position,    // x, y, z; the anchored position (and z) on a rectangle object
  Rotation,    // z degrees
  Scale,       // x, y, z
  Color,       // r, g, b, a of the object's Graphic (Image or Text)
  Alpha,       // a of the object's Graphic
  Active,      // 0 or 1, always stepped
  SizeDelta,   // the rectangle's size
  FillAmount,  // the Image's fill
};

// A keyframe value: as many leading components as the property has.
using TrackValue = std::array<float, 4>;

std::optional<TrackProperty> PropertyFromName(std::string_view name);
std::string_view PropertyName(TrackProperty p);
int PropertyWidth(TrackProperty p);
// A property whose values jump from key to key whatever the track says.
bool PropertyIsStepped(TrackProperty p);

// Reads one keyframe value as the scene files spell that kind of value:
// [x, y(, z)] for positions, a number or [x, y(, z)] for scale, a colour name,
// "#rrggbb(aa)" or [r, g, b(, a)] for colours, true/false for active, numbers
// for the rest.
TrackValue ReadTrackValue(TrackProperty p, const nlohmann::json& j, LoadContext& ctx);

}  // namespace zv
