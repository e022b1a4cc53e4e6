// Draws see-through on a 32-bit surface with exactly the arithmetic of SDL's own blitters (each
// channel s * a / 255 + d * (255 - a) / 255, every division rounding down), four pixels at a time.
// SDL's fast blitter for one alpha over a whole picture drifts from that by up to two levels a
// blit, and its exact ones go a pixel at a time: the floor change's fade alone took half of the
// window's CPU.
#pragma once

#include <cstdint>

namespace delve {

struct PixelRows {
  std::uint8_t* pixels;  // the first pixel
  int pitch;             // bytes from a row to the next
};

// Blends `width` x `height` pixels of `from`, whose every pixel is opaque (its alpha bytes are not
// read), onto `to` at `alpha`, as SDL blends a picture with alpha and an alpha modulation.
void blendOpaque(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha);
// The same for pixels of `from` in ARGB8888 with alphas of their own, each times `alpha`; at 255,
// as SDL blends them unmodulated (each product cut to 8 bits, the alphas 0 and 255 exact).
void blendWithAlpha(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha);
// Copies `width` x `height` pixels, as SDL copies a picture of the target's own format.
void copyPixels(PixelRows from, PixelRows to, int width, int height);
// copyPixels() and blendOpaque() from packed pixels of three bytes, B, G, R (SDL's BGR24).
void copyPacked(PixelRows from, PixelRows to, int width, int height);
void blendPacked(PixelRows from, PixelRows to, int width, int height, std::uint8_t alpha);
// Fills `to` with a colour (0xRRGGBB) at `alpha`, as SDL's software renderer fills a rectangle.
void blendColor(PixelRows to, int width, int height, std::uint32_t rgb, std::uint8_t alpha);

}  // namespace delve
