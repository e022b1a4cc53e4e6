#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace delve {
namespace {

// Draws on the software renderer: no window, no display.
class SdlCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Color pixel(int x, int y) {
    Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  Catalogue catalogue = Catalogue::parse(
      "sprite absent size=40x30\n"
      "font font0 file=NanumGothic.ttf size=20\n",
      "test");
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlCanvasTest, MissingPictureIsAMagentaBoxNotACrash) {
  SdlCanvas canvas(renderer, catalogue, "/nonexistent", SDL_PIXELFORMAT_RGBA32);
  canvas.begin();
  canvas.sprite("absent", 0, 10, 10, 0, 1, {});
  canvas.sprite("not_in_catalogue", 3, 100, 100, 45, 1, {});
  SDL_Color c = pixel(20, 20);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 0);
  EXPECT_EQ(c.b, 255);
  EXPECT_LT(pixel(5, 5).r, 100);  // outside the box: the background
}

TEST_F(SdlCanvasTest, TextIsDrawnAndItsCacheStaysBounded) {
  SdlCanvas canvas(renderer, catalogue, "/nonexistent", SDL_PIXELFORMAT_RGBA32);
  canvas.begin();
  canvas.text("font0", "지하 1층", 10, 10, Align::Left, colors::kWhite, 1, 0);
  int lit = 0;
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 100; ++x) lit += pixel(x, y).r > 200;
  EXPECT_GT(lit, 20);  // Hangul glyphs rendered
  for (int i = 0; i < 700; ++i)
    canvas.text("font0", std::to_string(i), 0, 0, Align::Left, colors::kWhite, 1, 0);
  EXPECT_EQ(canvas.cachedTexts(), SdlCanvas::kTextCacheSize);
  const std::size_t rendered = canvas.renderedTexts();
  canvas.text("font0", "699", 0, 0, Align::Left, colors::kWhite, 1, 0);
  EXPECT_EQ(canvas.renderedTexts(), rendered) << "a text drawn lately was rendered again";
  canvas.text("font0", "0", 0, 0, Align::Left, colors::kWhite, 1, 0);
  EXPECT_EQ(canvas.renderedTexts(), rendered + 1) << "the least recently drawn text should have gone";
  EXPECT_EQ(canvas.cachedTexts(), SdlCanvas::kTextCacheSize);
}

}  // namespace
}  // namespace delve
