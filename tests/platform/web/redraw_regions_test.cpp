#include "platform/web/redraw_regions.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/sdl_canvas.h"
#include "robot/autoplayer.h"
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
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        canvas_(renderer_, testing::shippedCatalogue(), DELVE_ASSET_DIR, SdlCanvas::kAsLoaded) {}
  ~Picture() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Canvas& canvas() { return canvas_; }
  void present() { SDL_RenderPresent(renderer_); }
  // The first pixel that differs, or none.
  std::optional<std::pair<int, int>> differenceFrom(const Picture& other) const {
    for (int y = 0; y < surface_->h; ++y) {
      const auto* a = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
      const auto* b = static_cast<const Uint8*>(other.surface_->pixels) + y * other.surface_->pitch;
      if (std::memcmp(a, b, std::size_t(surface_->w) * 4) == 0) continue;
      for (int x = 0; x < surface_->w; ++x)
        if (std::memcmp(a + x * 4, b + x * 4, 4) != 0) return std::make_pair(x, y);
    }
    return std::nullopt;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SdlCanvas canvas_;
};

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
  RecordingCanvas shown;
  shown.replay(kept.canvas());
  double walkArea = 0;
  int walkFrames = 0;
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
    const std::vector<Rect> regions = changedRegions(shown, game.drawn(), catalogue, kScreen);
    redrawRegions(game.drawn(), regions, catalogue, kBackground, kept.canvas());
    shown = game.drawn();
    if (frame > 100 && frame < 160) {
      walkArea += areaOf(regions);
      ++walkFrames;
    }
    if (frame % 25 == 0 || (frame >= 295 && frame <= 310) || (frame >= 448 && frame <= 475)) {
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
}

TEST(RedrawRegions, SameFrameNothingAndAnOrderChangeItsOverlap) {
  const Catalogue catalogue = Catalogue::parse("sprite box size=10x10\n", "test");
  RecordingCanvas a, b;
  a.begin();
  a.rect({100, 100, 50, 50}, colors::kRed, 1);
  a.rect({120, 120, 50, 50}, colors::kBlue, 1);
  a.sprite("box", 0, 400, 400, 0, 1, {});
  b.begin();
  b.rect({120, 120, 50, 50}, colors::kBlue, 1);
  b.rect({100, 100, 50, 50}, colors::kRed, 1);
  b.sprite("box", 0, 400, 400, 0, 1, {});
  EXPECT_TRUE(changedRegions(a, a, catalogue, kScreen).empty());
  const std::vector<Rect> regions = changedRegions(a, b, catalogue, kScreen);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_TRUE(regions[0].contains(120, 120) && regions[0].contains(149, 149));
  EXPECT_FALSE(regions[0].contains(400, 400)) << "the picture that stayed is drawn again";
}

TEST(RedrawRegions, ChangesOverMostOfTheScreenRedrawItWhole) {
  const Catalogue catalogue = Catalogue::parse("", "test");
  RecordingCanvas a, b;
  a.begin();
  b.begin();
  b.rect({0, 0, 720, 1000}, colors::kRed, 1);
  const std::vector<Rect> regions = changedRegions(a, b, catalogue, kScreen);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0], kScreen);
}

}  // namespace
}  // namespace delve
