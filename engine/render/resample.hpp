#pragma once

#include "engine/render/pixels.hpp"

namespace zv {

// The picture stretched to width x height with a linear (tent) filter that
// widens with the reduction, so that it is smooth both ways: bilinear when it
// grows, an average over the covered pixels when it shrinks. Colours are
// weighted by their alpha, so transparent pixels lend no colour to the edges.
Pixels Resample(const Pixels& source, int width, int height);

}  // namespace zv
