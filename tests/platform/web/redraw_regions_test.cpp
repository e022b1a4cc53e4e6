#include "platform/web/redraw_regions.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

#include "platform/sdl/picture_reader.h"
#include "platform/sdl/sdl_canvas.h"
#include "robot/autoplayer.h"
#include "support/software_renderer.h"
#include "support/test_game.h"
#include "ui/ui_game.h"

namespace delve {
namespace {

constexpr Rect kScreen{0, 0, 720, 1280};
constexpr Color kBackground{18, 16, 24};

// A 720 x 1280 picture drawn by the software renderer, as the screenshots are.
class Picture {
 public:
  Picture()
      : software_(720, 1280, SDL_PIXELFORMAT_RGBA32),
        canvas_(software_.renderer(), testing::shippedCatalogue(), DELVE_ASSET_DIR, SdlCanvas::kAsLoaded) {}
  Canvas& canvas() { return canvas_; }
  void present() { SDL_RenderPresent(software_.renderer()); }
  // The first pixel that differs, or none.
  std::optional<std::pair<int, int>> differenceFrom(const Picture& other) const {
    const SDL_Surface* mine = software_.surface();
    const SDL_Surface* theirs = other.software_.surface();
    for (int y = 0; y < mine->h; ++y) {
      const auto* a = static_cast<const Uint8*>(mine->pixels) + y * mine->pitch;
      const auto* b = static_cast<const Uint8*>(theirs->pixels) + y * theirs->pitch;
      if (std::memcmp(a, b, std::size_t(mine->w) * 4) == 0) continue;
      for (int x = 0; x < mine->w; ++x)
        if (std::memcmp(a + x * 4, b + x * 4, 4) != 0) return std::make_pair(x, y);
    }
    return std::nullopt;
  }

 private:
  testing::SoftwareRenderer software_;
  SdlCanvas canvas_;
};

// The shipped pictures' own pixels say which are opaque, as the page's WebP headers do.
bool shippedOpaque(const SpriteInfo& picture) {
  static std::map<std::string, bool> known;
  auto [at, added] = known.try_emplace(picture.name, false);
  if (added) at->second = PictureReader::read(DELVE_ASSET_DIR "/" + picture.name + ".png").opaque;
  return at->second;
}

// A frame as the page keeps it, from what a canvas recorded.
PaintedFrame painted(const RecordingCanvas& drawn, const Catalogue& catalogue, const OpaquePictures& opaque) {
  PaintedFrame frame;
  frame.canvas() = drawn;
  frame.place(catalogue, opaque);
  return frame;
}

double areaOf(const std::vector<Rect>& regions) {
  double area = 0;
  for (const Rect& r : regions) area += r.w * r.h;
  return area;
}

// The page keeps one picture on the screen and draws each new frame only inside the regions that
// changed: frame after frame, that picture must stay exactly what drawing each frame whole gives.
TEST(RedrawRegions, DrawingOnlyTheChangesKeepsThePictureOfTheWholeFrame) {
  testing::TestGame game;
  Autoplayer player;
  const Catalogue& catalogue = testing::shippedCatalogue();
  Picture kept, whole;
  PaintedFrame shown;
  shown.canvas().replay(kept.canvas());
  double walkArea = 0, fadeBackground = 0;
  int walkFrames = 0, fadeFrames = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    // The robot fights and sells; a finger opens another panel and back, and drags the list.
    if (frame == 300 || frame == 380)
      game.game().press(testing::screen::tabX(frame == 300 ? 3 : 1), testing::screen::kTabY);
    if (frame == 301 || frame == 381)
      game.game().release(testing::screen::tabX(frame == 301 ? 3 : 1), testing::screen::kTabY);
    if (frame == 450) game.game().press(360, 900);
    if (frame > 450 && frame <= 460) game.game().drag(360, 900 - 20 * (frame - 450));
    if (frame == 461) game.game().release(360, 700);
    player.beforeFrame(game.game());
    game.frame();
    PaintedFrame next = painted(game.drawn(), catalogue, shippedOpaque);
    const std::vector<Rect> regions = changedRegions(shown, next, kScreen);
    redrawRegions(next, regions, kBackground, kept.canvas());
    RecordingCanvas redrawn;
    redrawRegions(next, regions, kBackground, redrawn);
    shown = std::move(next);
    if (frame > 100 && frame < 160) {
      walkArea += areaOf(regions);
      ++walkFrames;
    }
    // The floor's fade lies over the whole battle area: the backdrop under it is drawn only while
    // the fade lets it show through, and the background only where neither covers the region.
    if (const DrawnSprite* fade = game.drawn().findSprite("bfade_"); fade && fade->opacity > 0) {
      int backdrops = 0;
      for (const DrawnSprite& s : redrawn.sprites()) backdrops += s.name.starts_with("above_");
      EXPECT_EQ(backdrops, fade->opacity >= 1 ? 0 : 1) << "frame " << frame << ", fade " << fade->opacity;
      for (const DrawnRect& r : redrawn.rects())
        if (r.color == kBackground) fadeBackground += r.rect.w * r.rect.h;
      ++fadeFrames;
    }
    const bool fading = game.drawn().findSprite("bfade_") && game.drawn().findSprite("bfade_")->opacity > 0;
    if (frame % 25 == 0 || (fading && frame % 3 == 0) || (frame >= 295 && frame <= 310) ||
        (frame >= 448 && frame <= 475)) {
      kept.present();
      game.drawn().replay(whole.canvas());
      whole.present();
      const auto differs = kept.differenceFrom(whole);
      ASSERT_FALSE(differs) << "frame " << frame << " differs at " << differs->first << ","
                            << differs->second;
    }
  }
  // While the hero walks only the pictures around it change.
  EXPECT_LT(walkArea / walkFrames, 0.15 * kScreen.w * kScreen.h);
  ASSERT_GT(fadeFrames, 50);
  EXPECT_LT(fadeBackground / fadeFrames, 720 * 10) << "the background is filled under the backdrop";
}

// A small catalogue of which only "cover" is opaque: "glass" is as large but lets things through.
const Catalogue& smallCatalogue() {
  static const Catalogue catalogue = Catalogue::parse(
      "sprite box size=10x10\nsprite cover size=100x100\nsprite glass size=100x100\n", "test");
  return catalogue;
}
bool coverIsOpaque(const SpriteInfo& picture) {
  return picture.name == "cover";
}

// Two frames drawn by `draw` with the box at one place and then another.
std::pair<PaintedFrame, PaintedFrame> boxMoves(const std::function<void(Canvas&, double boxX)>& draw) {
  RecordingCanvas a, b;
  a.begin();
  draw(a, 10);
  b.begin();
  draw(b, 50);
  return {painted(a, smallCatalogue(), coverIsOpaque), painted(b, smallCatalogue(), coverIsOpaque)};
}

TEST(RedrawRegions, SameFrameNothingAndAnOrderChangeItsOverlap) {
  RecordingCanvas a, b;
  a.begin();
  a.rect({100, 100, 50, 50}, colors::kRed, 1);
  a.rect({120, 120, 50, 50}, colors::kBlue, 1);
  a.sprite("box", 0, 400, 400, 0, 1, {});
  b.begin();
  b.rect({120, 120, 50, 50}, colors::kBlue, 1);
  b.rect({100, 100, 50, 50}, colors::kRed, 1);
  b.sprite("box", 0, 400, 400, 0, 1, {});
  const PaintedFrame before = painted(a, smallCatalogue(), coverIsOpaque);
  const PaintedFrame after = painted(b, smallCatalogue(), coverIsOpaque);
  EXPECT_TRUE(changedRegions(before, before, kScreen).empty());
  const std::vector<Rect> regions = changedRegions(before, after, kScreen);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_TRUE(regions[0].contains(120, 120) && regions[0].contains(149, 149));
  EXPECT_FALSE(regions[0].contains(400, 400)) << "the picture that stayed is drawn again";
}

TEST(RedrawRegions, ChangesOverMostOfTheScreenRedrawItWhole) {
  RecordingCanvas a, b;
  a.begin();
  b.begin();
  b.rect({0, 0, 720, 1000}, colors::kRed, 1);
  const std::vector<Rect> regions = changedRegions(painted(a, smallCatalogue(), coverIsOpaque),
                                                   painted(b, smallCatalogue(), coverIsOpaque), kScreen);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0], kScreen);
}

// A box that moves under an opaque picture drawn after it changes nothing that shows; drawn again,
// the region gets the cover alone and the background only beside it.
TEST(RedrawRegions, WhatAnOpaqueCoverHidesIsNeitherComparedNorDrawn) {
  const auto [before, after] = boxMoves([](Canvas& c, double boxX) {
    c.sprite("box", 0, boxX, 10);
    c.sprite("cover", 0, 0, 0);
  });
  EXPECT_TRUE(changedRegions(before, after, kScreen).empty());

  RecordingCanvas redrawn;
  redrawRegions(after, std::vector<Rect>{{0, 0, 120, 120}}, kBackground, redrawn);
  EXPECT_EQ(redrawn.countSprites("box"), 0);
  EXPECT_EQ(redrawn.countSprites("cover"), 1);
  double background = 0;
  for (const DrawnRect& r : redrawn.rects()) {
    EXPECT_FALSE(r.rect.overlaps({0, 0, 100, 100}))
        << "background under the cover at " << r.rect.x << "," << r.rect.y;
    background += r.rect.w * r.rect.h;
  }
  EXPECT_EQ(background, 120 * 120 - 100 * 100);
}

// Whatever may let the box show through keeps it compared and drawn.
TEST(RedrawRegions, OnlyWhatSurelyPaintsOpaqueHides) {
  const struct {
    const char* name;
    std::function<void(Canvas&)> over;
  } kCases[] = {
      {"a see-through picture", [](Canvas& c) { c.sprite("glass", 0, 0, 0); }},
      {"an opaque picture faded", [](Canvas& c) { c.sprite("cover", 0, 0, 0, 0, 0.99); }},
      {"an opaque picture between units", [](Canvas& c) { c.sprite("cover", 0, 0.5, 0); }},
      {"an opaque picture turned", [](Canvas& c) { c.sprite("cover", 0, 0, 0, 90); }},
      {"an opaque picture cut between units",
       [](Canvas& c) { c.sprite("cover", 0, 0, 0, 0, 1, {.width = 70.5, .height = {}}); }},
      {"an opaque picture clipped off the box",
       [](Canvas& c) {
         c.clip(Rect{0, 0, 40, 100});
         c.sprite("cover", 0, 0, 0);
         c.clip(std::nullopt);
       }},
      {"a fill faded",
       [](Canvas& c) {
         c.rect({0, 0, 100, 100}, colors::kRed, 0.5);
       }},
      {"two fills with a gap between them",
       [](Canvas& c) {
         c.rect({0, 0, 55, 100}, colors::kRed, 1);
         c.rect({56, 0, 44, 100}, colors::kRed, 1);
       }},
  };
  for (const auto& test : kCases) {
    const auto [before, after] = boxMoves([&](Canvas& c, double boxX) {
      c.sprite("box", 0, boxX, 10);
      test.over(c);
    });
    const std::vector<Rect> regions = changedRegions(before, after, kScreen);
    ASSERT_FALSE(regions.empty()) << test.name;
    RecordingCanvas redrawn;
    redrawRegions(after, regions, kBackground, redrawn);
    EXPECT_EQ(redrawn.countSprites("box"), 1) << test.name;
  }
  // What does surely cover: an opaque picture cut to whole units, a fill at full opacity, and two
  // covers that meet.
  for (const auto& over : std::vector<std::function<void(Canvas&)>>{
           [](Canvas& c) { c.sprite("cover", 0, 0, 0, 0, 1, {.width = 70, .height = {}}); },
           [](Canvas& c) {
             c.rect({0, 0, 100.5, 100}, colors::kRed, 1);
           },
           [](Canvas& c) {
             c.rect({0, 0, 55, 100}, colors::kRed, 1);
             c.sprite("cover", 0, 55, 0, 0, 1, {.width = 45, .height = {}});
           }}) {
    const auto [before, after] = boxMoves([&](Canvas& c, double boxX) {
      c.sprite("box", 0, boxX, 10);
      over(c);
    });
    EXPECT_TRUE(changedRegions(before, after, kScreen).empty());
  }
}

}  // namespace
}  // namespace delve
