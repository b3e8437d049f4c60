#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace dockable {

// "Rounded to the nearest" in the library's arithmetic: halves go to the even neighbour.
// A value past the range of int gives its nearest end (and no number gives 0), so that no
// stored or computed figure, however large, is undefined as an int.
inline int roundHalfEven(double value) {
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    if (rounded >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(rounded);
}

// Pixels from twips, and back, for one screen direction.
inline int twipsToPixels(int twips, double twipsPerPixel) {
    return twipsPerPixel > 0 ? roundHalfEven(twips / twipsPerPixel) : twips;
}
inline int pixelsToTwips(int pixels, double twipsPerPixel) {
    return roundHalfEven(pixels * twipsPerPixel);
}

// A split in thousandths of the space it divides: nothing beyond the whole of it.
inline int boundedPromille(int promille) {
    return promille < 0 ? 0 : promille > 1000 ? 1000 : promille;
}

// A 16-bit field as stored: wider values keep their low 16 bits, as the 16-bit fields of
// the layout do.
inline int asInt16(int value) {
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

} // namespace dockable
