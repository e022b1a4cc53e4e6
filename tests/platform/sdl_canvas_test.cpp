/*
 * Draws pictures and texts through a canvas onto a surface in memory, then checks the resulting
 * pixels and the canvas's own counts of what it holds, has read and has rendered. The fixtures
 * build the surface, then the renderer on it, then the canvas on that, and take them down in the
 * opposite order. In the caching tests `keep` stands for the start of a frame: it moves the
 * canvas's clock on and names what the coming frame draws, and what may be let go depends on both.
 * The remaining test draws straight on a target surface in two pixel formats to compare colours.
 */
#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/recording_canvas.h"
#include "support/software_renderer.h"
#include "support/temp_folder.h"

namespace delve {
namespace {

// Draws on the software renderer: no window, no display.
class SdlCanvasTest : public ::testing::Test {
 protected:
  // The surface comes first because the software renderer draws into its pixels, which is what
  // lets a test read the result back without a window.
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  // The renderer goes before the surface it draws into.
  void TearDown() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // Rows are stepped by `pitch`, in bytes, since a row may be longer than its pixels. RGBA32 names
  // the byte order in memory, so the four bytes are red, green, blue and alpha on any machine. The
  // point is not checked: both x and y must lie in 0 to 199.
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

// The first name has a size in the catalogue but no file, so its box covers x 10 to 49 and y 10 to
// 39, and (20, 20) lies inside. The second name has not even a size; drawing it merely has to
// return.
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
  // With the label above this makes 701 different texts, more than the cache holds, so the count
  // ends exactly at its limit. "699" is then the newest entry and "0" among the oldest, which is
  // why drawing them again tells a kept text from a dropped one.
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

// The window's own pixels in either byte order that the canvas draws on itself: a picture with an
// alpha channel and one without (kept in three bytes a pixel) keep their colours.
TEST(SdlCanvasOnItsTarget, DrawsPicturesInTheColoursOfEitherByteOrder) {
  TempFolder folder;
  const std::pair<const char*, Uint32> pictures[] = {{"withalpha", SDL_PIXELFORMAT_RGBA32},
                                                     {"withoutalpha", SDL_PIXELFORMAT_RGB24}};
  for (const auto& [name, format] : pictures) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, format);
    // SDL_MapRGB gives full alpha where the format has any, so both files show the same opaque
    // colour and differ just in having an alpha channel.
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 100, 30));
    ASSERT_EQ(IMG_SavePNG(s, (folder / (std::string(name) + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
  }
  const Catalogue catalogue =
      Catalogue::parse("sprite withalpha size=20x20\nsprite withoutalpha size=20x20\n", "test");
  for (Uint32 format : {Uint32(SDL_PIXELFORMAT_RGB888), Uint32(SDL_PIXELFORMAT_BGR888)}) {
    testing::SoftwareRenderer target(60, 20, format);
    SdlCanvas canvas(target.renderer(), catalogue, folder.path().string(), format);
    canvas.drawOn(target.surface());
    canvas.begin();
    // The three pictures stand side by side, 20 pixels wide, so x = 10, 30 and 50 in the top row
    // fall in the middle of each.
    canvas.sprite("withalpha", 0, 0, 0, 0, 1, {});
    canvas.sprite("withoutalpha", 0, 20, 0, 0, 1, {});
    canvas.sprite("withoutalpha", 0, 40, 0, 0, 0.5, {});
    // Presenting carries out any drawing the renderer still has queued, so it must come before the
    // pixels are read.
    SDL_RenderPresent(target.renderer());
    for (int x : {10, 30}) {
      Uint8 r, g, b;
      SDL_GetRGB(static_cast<Uint32*>(target.surface()->pixels)[x], target.surface()->format, &r, &g, &b);
      EXPECT_EQ(std::make_tuple(int(r), int(g), int(b)), std::make_tuple(200, 100, 30))
          << SDL_GetPixelFormatName(format) << " at " << x;
    }
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(target.surface()->pixels)[50], target.surface()->format, &r, &g, &b);
    // The faded colour also depends on the background, so no exact value is asked for: red 200
    // against blue 30 must still leave red the greater.
    EXPECT_GT(r, b) << SDL_GetPixelFormatName(format) << ": the faded picture's red and blue swapped";
  }
}

// Three opaque pictures of 40,000 bytes each, in a folder of their own, and a canvas that keeps two
// and a half of them.
class PictureBudgetTest : public SdlCanvasTest {
 protected:
  // The base fixture runs first because the canvas needs its renderer. With a budget of 100,000
  // bytes two pictures fit (80,000) and a third (120,000) does not.
  void SetUp() override {
    SdlCanvasTest::SetUp();
    const std::pair<const char*, Uint32> colours[] = {
        {"red", 0xff0000}, {"green", 0x00ff00}, {"blue", 0x0000ff}};
    for (const auto& [name, rgb] : colours) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255));
      ASSERT_EQ(IMG_SavePNG(s, (folder / (std::string(name) + ".png")).c_str()), 0);
      SDL_FreeSurface(s);
    }
    canvas = std::make_unique<SdlCanvas>(renderer, pictures, folder.path().string(), SDL_PIXELFORMAT_RGBA32);
    canvas->setPictureBudget(100000);
    canvas->begin();
  }
  // The canvas must go while the renderer it was built on still exists.
  void TearDown() override {
    canvas.reset();
    SdlCanvasTest::TearDown();
  }
  // A frame that draws the picture at the top left; the canvas's clock moves on first.
  void drawFrame(const char* name) {
    canvas->keep(RecordingCanvas());
    canvas->sprite(name, 0, 0, 0, 0, 1, {});
  }
  // Names come in the fixed order red, green, blue, whatever order they were drawn in, so expected
  // lists must follow it too.
  std::vector<std::string> held() const {
    std::vector<std::string> names;
    for (const char* n : {"red", "green", "blue"})
      if (canvas->holds(n)) names.push_back(n);
    return names;
  }

  TempFolder folder;
  Catalogue pictures = Catalogue::parse(
      "sprite red size=100x100\nsprite green size=100x100\nsprite blue size=100x100\n", "test");
  std::unique_ptr<SdlCanvas> canvas;
};

TEST_F(PictureBudgetTest, LetsGoOfTheLeastRecentlyDrawnAndReadsItAgainWhenDrawn) {
  drawFrame("red");
  drawFrame("green");
  drawFrame("blue");
  EXPECT_EQ(held(), (std::vector<std::string>{"green", "blue"}));
  EXPECT_LE(canvas->heldPictureBytes(), 100000u);
  // Red needs room again and green is now the oldest drawn, so green goes and blue stays. That is
  // the fourth read: three first ones and red's second.
  drawFrame("red");
  EXPECT_EQ(held(), (std::vector<std::string>{"red", "blue"}));
  EXPECT_EQ(canvas->readPictures(), 4u);
  EXPECT_EQ(pixel(50, 50).r, 255) << "the picture read again is drawn as it was";
  EXPECT_EQ(pixel(50, 50).g, 0);
  // Whether a picture hides what lies under it is still known once it has gone, without reading it.
  EXPECT_TRUE(canvas->opaqueCover(DrawnSprite{"green", 0, 0, 0, 0, 1, {}}));
  EXPECT_EQ(canvas->readPictures(), 4u);
}

// The three draws share one `keep`, so none of them is older than the frame; their 120,000 bytes
// stay although the budget is 100,000.
TEST_F(PictureBudgetTest, KeepsWhatOneFrameDrawsBeyondTheBudget) {
  canvas->keep(RecordingCanvas());
  canvas->sprite("red", 0, 0, 0, 0, 1, {});
  canvas->sprite("green", 0, 100, 0, 0, 1, {});
  canvas->sprite("blue", 0, 0, 100, 0, 1, {});
  EXPECT_EQ(held().size(), 3u);
  EXPECT_EQ(pixel(50, 50).r, 255);
  EXPECT_EQ(pixel(150, 50).g, 255);
  EXPECT_EQ(pixel(50, 150).b, 255);
}

TEST_F(PictureBudgetTest, KeepsWhatTheFrameNamesWhileItDrawsItsNewPictureFirst) {
  canvas->keep(RecordingCanvas());
  canvas->sprite("red", 0, 0, 0, 0, 1, {});
  canvas->sprite("green", 0, 100, 0, 0, 1, {});
  RecordingCanvas next;
  for (const char* name : {"blue", "red", "green"}) next.sprite(name, 0, 0, 0, 0, 1, {});
  // Naming the whole frame before replaying it is what protects red and green. Blue is drawn
  // first, when both were last drawn a frame ago; without the names, making room for blue could
  // drop one that is needed right after it.
  canvas->keep(next);
  next.replay(*canvas);
  EXPECT_EQ(held().size(), 3u);
  EXPECT_EQ(canvas->readPictures(), 3u) << "a picture the frame still draws was let go and read again";
}

TEST_F(PictureBudgetTest, ReadsAheadOnlyIntoRoomThatNothingDrawnLatelyNeeds) {
  drawFrame("red");
  drawFrame("green");
  canvas->keep(RecordingCanvas());
  EXPECT_FALSE(canvas->preload("blue"));
  EXPECT_FALSE(canvas->holds("blue")) << "read ahead over what was drawn a frame ago";
  // A second later the oldest drawn may go for it.
  for (int i = 0; i < 30; ++i) canvas->keep(RecordingCanvas());
  // `preload` is called until it returns false, with a limit of 5000 tries. False also came back
  // above when there was no room, so the check of what is held has to follow.
  for (int waited = 0; canvas->preload("blue") && waited < 5000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(held(), (std::vector<std::string>{"green", "blue"}));
  for (int i = 0; i < 60; ++i) canvas->keep(RecordingCanvas());
  // Green was drawn and is old by now, while blue was read ahead but not drawn, so green is the
  // one to make way.
  for (int waited = 0; canvas->preload("red") && waited < 5000; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(held(), (std::vector<std::string>{"red", "blue"}));
  // What was read ahead and not drawn yet is never pushed out by another read ahead.
  for (int i = 0; i < 60; ++i) canvas->keep(RecordingCanvas());
  EXPECT_FALSE(canvas->preload("green"));
  EXPECT_EQ(held(), (std::vector<std::string>{"red", "blue"}));
}

TEST_F(SdlCanvasTest, TextsStayWithinTheirBytesAndThoseOnTheScreenStayLongest) {
  SdlCanvas canvas(renderer, catalogue, "/nonexistent", SDL_PIXELFORMAT_RGBA32);
  canvas.begin();
  RecordingCanvas standing;
  standing.text("font0", "지하 1층", 10, 10, Align::Left, colors::kWhite, 1, 0);
  canvas.keep(standing);
  canvas.text("font0", "지하 1층", 10, 10, Align::Left, colors::kWhite, 1, 0);
  const std::size_t rendered = canvas.renderedTexts();
  // Long texts that come and go, each named in one frame, while the floor's label stands.
  for (int i = 0; i < 200; ++i) {
    // The label is named in each frame but not drawn in the loop: being named has to be enough to
    // keep it.
    canvas.keep(standing);
    canvas.text("font0", "1개당 " + std::to_string(i) + "0000000000000000마일 일반 전리품", 0, 0, Align::Left,
                colors::kWhite, 1, 0);
  }
  EXPECT_LE(canvas.heldTextBytes(), SdlCanvas::kTextBudget);
  EXPECT_LT(canvas.cachedTexts(), 200u);
  canvas.text("font0", "지하 1층", 10, 10, Align::Left, colors::kWhite, 1, 0);
  // The loop's 200 different texts account for the whole rise, so drawing the label once more must
  // add nothing.
  EXPECT_EQ(canvas.renderedTexts(), rendered + 200) << "the standing text was rendered again";
}

}  // namespace
}  // namespace delve
