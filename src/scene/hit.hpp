#pragma once
// Which drawn element lies under a pixel, measured in the model plane: the
// pixel and the tolerance go back through the view to model coordinates,
// where the distance to each element is taken (not on the picture, so that
// it holds at any zoom).

#include <cstddef>
#include <optional>
#include <span>

#include "scene/view.hpp"

namespace geomer {

// Among the nodes given by index (end nodes el and ec, labelled points tx;
// other kinds are passed over), the one whose element is nearest the pixel
// (column, row) and no further than `tolerance` pixels from it.  A labelled
// point within reach wins over lines and circles, which lie under it.
//   triangle (0,0) (4,0) (0,3) drawn through a window of scale 100 at the
//   origin: a pixel 2 pixels above side AB -> the side's end node; one
//   on vertex A -> A's labelled point
std::optional<std::size_t> HitNode(std::span<const TPointScene> nodes,
                                   std::span<const std::size_t> candidates, const TViewport& view,
                                   long double column, long double row, long double tolerance);

}  // namespace geomer
