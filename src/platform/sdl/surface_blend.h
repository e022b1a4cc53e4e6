// Draws a 32-bit picture see-through onto a surface of the same pixel layout with exactly the
// arithmetic of SDL's own blitter for a picture with alpha and an alpha modulation (each channel
// s * a / 255 + d * (255 - a) / 255, every division rounding down), four pixels at a time. SDL's
// fast blitter for one alpha over a whole picture drifts from that by up to two levels a blit,
// and its exact one goes a pixel at a time: the floor change's fade took half of the window's CPU.
#pragma once

#include <cstdint>

namespace delve {

struct PixelRows {
  std::uint8_t* pixels;  // the first pixel
  int pitch;             // bytes from a row to the next
};

// Blends `width` x `height` pixels of `from`, whose every pixel is opaque, onto `to` at `alpha`.
void blendOpaque(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha);

}  // namespace delve
