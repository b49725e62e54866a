#include "engine/render/web/png_encode.hpp"
#include "services/share_png.hpp"

namespace zv {

// cairo, which encodes shared pictures on the desktop, has no web build.
std::optional<std::vector<std::uint8_t>> EncodeOpaquePng(const Pixels& frame) {
  return EncodePng(frame, false);
}

}  // namespace zv
