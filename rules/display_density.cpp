#include "rules/display_density.h"

#include "rules/form_definition.h"

#include <algorithm>
#include <cstdlib>

namespace rules {

int ScaledRound(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long magnitude = (std::llabs(product) * 2 + c) / (2LL * c);
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

int WindowFontHeight(int pixelHeight, int density) { return ScaledRound(pixelHeight, density, kDesignDensity); }

bool DensityScale::Scales() const { return measured_ != kDesignTextHeight; }

int DensityScale::Edge(int edge) const {
    return Scales() ? ScaledRound(edge, measured_, kDesignTextHeight) : edge;
}

Rect DensityScale::Bounds(const Rect& bounds) const {
    const int left = Edge(bounds.left);
    const int top = Edge(bounds.top);
    return {left, top, Edge(bounds.Right()) - left, Edge(bounds.Bottom()) - top};
}

int DensityScale::OwnFontHeight(int pixelHeight) const {
    if (!Scales())
        return pixelHeight;
    const int points = ScaledRound(pixelHeight, 72, density_);
    const int scaled = ScaledRound(points, measured_, kDesignTextHeight);
    return ScaledRound(scaled, density_, 72);
}

Size DensityScale::Extent(const std::vector<Rect>& bounds) const {
    Size extent;
    for (const Rect& b : bounds) {
        const Rect scaled = Bounds(b);
        extent.width = std::max(extent.width, scaled.Right());
        extent.height = std::max(extent.height, scaled.Bottom());
    }
    return extent;
}

} // namespace rules
