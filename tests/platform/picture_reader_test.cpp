#include "platform/sdl/picture_reader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace delve {
namespace {

// A picture of 3 x 2 pixels, each of its own colour, the last one see-through when `seeThrough`;
// saved without alpha when it has no see-through pixel, as the game's pictures are.
void writePicture(const std::string& file, bool seeThrough) {
  const int bytes = seeThrough ? 4 : 3;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
      0, 3, 2, bytes * 8, seeThrough ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  for (int i = 0; i < 6; ++i) {
    auto* p = static_cast<Uint8*>(s->pixels) + (i / 3) * s->pitch + (i % 3) * bytes;
    p[0] = Uint8(10 * i), p[1] = Uint8(100 + i), p[2] = Uint8(200 + i);
    if (seeThrough) p[3] = i == 5 ? 7 : 255;
  }
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

// The pixel at (x, y) as ARGB: bytes B, G, R, A.
std::uint32_t expected(int x, int y, bool seeThrough) {
  const int i = y * 3 + x;
  const std::uint32_t a = seeThrough && i == 5 ? 7 : 255;
  return a << 24 | std::uint32_t(10 * i) << 16 | std::uint32_t(100 + i) << 8 | std::uint32_t(200 + i);
}

// The caller's memory: rows wider than the picture, the bytes between them left as they were.
constexpr int kPitch = 5 * 4;
constexpr std::uint32_t kUntouched = 0xdeadbeef;

TEST(PictureReader, ReadsIntoTheCallersRowsOrItsOwnMemory) {
  struct Case {
    const char* name;
    bool background;  // asked for first, read on the reader's thread
    bool seeThrough;
    int width, height;  // of the memory given
    bool packed;        // three bytes a pixel
    bool inPlace;
  } cases[] = {
      {"taken at once, opaque", false, false, 3, 2, false, true},
      {"read in the background, see-through", true, true, 3, 2, false, true},
      {"memory of another size", false, false, 4, 2, false, false},
      {"memory of another size, in the background", true, true, 3, 3, false, false},
      {"packed, a file without alpha", false, false, 3, 2, true, true},
      {"packed, in the background", true, false, 3, 2, true, true},
      {"packed asked of a file with alpha", true, true, 3, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    writePicture(folder / "p.png", c.seeThrough);
    std::vector<std::uint32_t> memory(std::size_t(kPitch / 4) * 3, kUntouched);
    const PictureReader::Into into{memory.data(), kPitch, c.width, c.height, c.packed};
    EXPECT_EQ(PictureReader(folder.path().string()).withoutAlpha("p"), !c.seeThrough);
    PictureReader reader(folder.path().string());
    if (c.background) reader.ask("p", into);
    const PictureReader::Pixels p = c.background ? reader.take("p") : reader.take("p", into);
    EXPECT_EQ(p.inPlace, c.inPlace);
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.opaque, !c.seeThrough);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(memory.data());
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        std::uint32_t got = 0;
        if (!c.inPlace) {
          got = p.argb[std::size_t(y * 3 + x)];
        } else if (c.packed) {
          const std::uint8_t* b = bytes + y * kPitch + x * 3;
          got = 0xffu << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0];
        } else {
          got = memory[std::size_t(y * kPitch / 4 + x)];
        }
        EXPECT_EQ(got, expected(x, y, c.seeThrough)) << "at " << x << ", " << y;
      }
    if (c.inPlace) {
      EXPECT_TRUE(p.argb.empty());
      for (int y = 0; y < 2; ++y)
        EXPECT_EQ(memory[std::size_t(y * kPitch / 4 + 3)], kUntouched) << "between rows";
    } else {
      EXPECT_EQ(memory[0], kUntouched) << "a picture of another size went into the caller's memory";
    }
  }
}

TEST(PictureReader, ACancelledReadLeavesTheCallersMemoryAlone) {
  TempFolder folder;
  writePicture(folder / "p.png", false);
  std::vector<std::uint32_t> memory(std::size_t(kPitch / 4) * 2, kUntouched);
  {
    PictureReader reader(folder.path().string());
    reader.ask("p", PictureReader::Into{memory.data(), kPitch, 3, 2});
    reader.cancel("p");
    // Once cancelled the memory is the caller's again, whatever the reader had done with it.
    std::fill(memory.begin(), memory.end(), kUntouched);
    EXPECT_FALSE(reader.ready("p"));
    // Asked again later, it is read anew and not into the old memory.
    const PictureReader::Pixels p = reader.take("p");
    EXPECT_FALSE(p.inPlace);
    EXPECT_EQ(p.argb.size(), 6u);
  }
  for (std::uint32_t m : memory) EXPECT_EQ(m, kUntouched);
}

}  // namespace
}  // namespace delve
