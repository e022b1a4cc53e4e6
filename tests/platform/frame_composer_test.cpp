// What the window shows must not change for its speed: the composed picture, drawn again only where
// something changed, has exactly the pixels of each frame drawn whole, and the fast drawing (opaque
// pictures unblended, textures in the window's format) stays within rounding of the plain drawing.
#include "platform/sdl/frame_composer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/kinds.h"
#include "robot/autoplayer.h"
#include "support/software_renderer.h"
#include "support/test_game.h"
#include "ui/answer_looks.h"

namespace delve {
namespace {

constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;

// The canvas on a software renderer of its own.
class Target {
 public:
  // `onSurface`: the canvas draws on the surface itself, not into a texture of the renderer's.
  Target(Uint32 surfaceFormat, Uint32 canvasFormat, bool onSurface = true)
      : software_(kCanvasWidth, kCanvasHeight, surfaceFormat),
        canvas_(software_.renderer(), testing::shippedCatalogue(), DELVE_ASSET_DIR, canvasFormat) {
    if (onSurface && canvasFormat != SdlCanvas::kAsLoaded) canvas_.drawOn(software_.surface());
  }

  SDL_Renderer* renderer() { return software_.renderer(); }
  SdlCanvas& canvas() { return canvas_; }
  // The frame drawn whole, as RGBA bytes.
  std::vector<Uint8> drawWhole(const RecordingCanvas& frame) {
    frame.replay(canvas_);
    return pixels(nullptr);
  }
  // What the renderer holds in the texture (or on the surface), as RGBA bytes.
  std::vector<Uint8> pixels(SDL_Texture* texture) {
    std::vector<Uint8> out(std::size_t(kCanvasWidth) * kCanvasHeight * 4);
    SDL_SetRenderTarget(renderer(), texture);
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), kCanvasWidth * 4);
    SDL_SetRenderTarget(renderer(), nullptr);
    return out;
  }

 private:
  testing::SoftwareRenderer software_;
  SdlCanvas canvas_;
};

struct Difference {
  int largest = 0;  // in levels of one colour channel
  int x = -1, y = -1;
};

Difference compare(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
  Difference d;
  if (a == b) return d;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (i % 4 != 3 && std::abs(int(a[i]) - int(b[i])) > d.largest) {
      d.largest = std::abs(int(a[i]) - int(b[i]));
      d.x = int(i / 4 % kCanvasWidth);
      d.y = int(i / 4 / kCanvasWidth);
    }
  return d;
}

// A player's first fifty seconds: the cover, the walk, the first fight's hint, fights with taps and
// floating numbers, kills with the floor change's fade, the sales rising and the dimmed buttons, the list
// dragged and flung, the quit question and its dimming, a sale, another tab and back, the menu board with the
// statistics, closed, and the tutorial's dimmed pages, which the robot reads to the end.
constexpr int kMenuTaps[] = {880, 930, 1020, 1060, 1100, 1160};
constexpr int kPlayedFrames = 1500;

// The screen's answers that the frame draws: their pictures, and "rising" for a text that rises.
std::set<std::string> answersDrawn(const RecordingCanvas& frame) {
  std::set<std::string> out;
  for (const DrawnText& t : frame.texts())
    if (t.font == "font4" && (t.color == looks::kMiles || t.color == looks::kGold) && t.text.front() == '+')
      out.insert("rising");
  for (const DrawnSprite& s : frame.sprites())
    for (const char* answer : {"button_dim", "row_glow", "hud_glow_miles", "hud_glow_crystals", "hint_finger",
                               "sparkle", "state_lock"})
      if (s.name == answer) out.insert(answer);
  return out;
}

// One frame of the play as the tests look at it.
struct PlayedFrame {
  RecordingCanvas drawn;
  double movement = 0;  // wp1's walk state after the frame
  bool fading = false;  // the floor change's fade at partial opacity, where a format's rounding shows
  std::set<std::string> answers;  // the screen's answers drawn, also at partial opacity
};

struct Play {
  std::vector<PlayedFrame> frames;
  double stage = 0;
  bool sawStatistics = false, sawTutorial = false, sawMenuClosed = false;
  double onpopupAtTheEnd = -1;
};

Play record() {
  Play play;
  testing::TestGame game;
  Autoplayer player;
  const std::string_view menuControls[] = {kinds::menu, kinds::statb, kinds::close,
                                           kinds::menu, kinds::tutob, kinds::accept8};
  std::optional<Rect> tapped;
  for (int f = 0; f < kPlayedFrames; ++f) {
    auto& g = game.game();
    if (f == 300) g.press(360, 1000);
    if (f > 300 && f < 306) g.drag(360, 1000 - 60 * (f - 300));
    if (f == 306) g.release(360, 700);
    if (f == 420) g.holdBack(true);
    if (f == 423) g.holdBack(false);
    if (f == 470) g.press(484, 771);  // cancel
    if (f == 471) g.release(484, 771);
    if (f == 700) g.press(216, 1230);  // tab 2
    if (f == 701) g.release(216, 1230);
    if (f == 800) g.press(72, 1230);  // tab 1
    if (f == 801) g.release(72, 1230);
    for (std::size_t i = 0; i < std::size(kMenuTaps); ++i) {
      if (f == kMenuTaps[i]) {
        tapped = Autoplayer::controlArea(g, menuControls[i]);
        if (!tapped)
          throw std::runtime_error(std::string(menuControls[i]) + " is not there at frame " +
                                   std::to_string(f));
        g.press(tapped->x + tapped->w / 2, tapped->y + tapped->h / 2);
      }
      if (f == kMenuTaps[i] + 1) g.release(tapped->x + tapped->w / 2, tapped->y + tapped->h / 2);
    }
    player.beforeFrame(g);
    game.frame();
    play.sawStatistics |= g.world().count(kinds::statdraw) > 0;
    play.sawTutorial |= g.wp1().onpopup == 2;
    play.sawMenuClosed |= f > 1030 && f < 1060 && g.wp1().menuup == 0;
    const auto& sprites = game.drawn().sprites();
    const bool fading = std::any_of(sprites.begin(), sprites.end(), [](const DrawnSprite& d) {
      return d.name == "bfade_" && d.opacity > 0 && d.opacity < 1;
    });
    play.frames.push_back({game.drawn(), g.wp1().movement, fading, answersDrawn(game.drawn())});
  }
  play.stage = game.wp1().stage;
  play.onpopupAtTheEnd = game.wp1().onpopup;
  return play;
}

// The play is recorded once for every test of a run.
const Play& played() {
  static const Play play = record();
  return play;
}

// Frames where the picture changes most: every tenth, and the two after each tap or key.
bool looksAt(int f) {
  if (f % 10 == 0 || f == 421 || f == 422) return true;
  for (int tap : kMenuTaps)
    if (f == tap + 2 || f == tap + 3) return true;
  return false;
}

// The frames whose pictures are compared: where the picture changes most, where the fade or the
// screen's answers are drawn at partial opacity.
bool compares(const PlayedFrame& frame, int f) {
  const bool hinted = frame.answers.count("hint_finger") > 0;
  return looksAt(f) || (frame.fading && f % 3 == 0) || (!frame.answers.empty() && (f % 8 == 0 || hinted));
}

TEST(FrameComposer, ThePlaySeesFloorChangesFadesEveryMenuScreenAndTheAnswers) {
  const Play& play = played();
  EXPECT_GE(play.stage, 3) << "the run should have seen floor changes";
  EXPECT_GT(
      std::count_if(play.frames.begin(), play.frames.end(), [](const PlayedFrame& f) { return f.fading; }),
      20);
  EXPECT_TRUE(play.sawStatistics && play.sawMenuClosed && play.sawTutorial)
      << "the menu's screens should have shown";
  EXPECT_EQ(play.onpopupAtTheEnd, 0) << "the tutorial should have been read to its end";
  std::set<std::string> compared;
  for (int f = 0; f < kPlayedFrames; ++f)
    if (compares(play.frames[std::size_t(f)], f))
      compared.insert(play.frames[std::size_t(f)].answers.begin(), play.frames[std::size_t(f)].answers.end());
  for (const char* answer : {"button_dim", "hud_glow_miles", "hint_finger", "rising"})
    EXPECT_EQ(compared.count(answer), 1u) << answer << " is never compared";
}

// The window keeps its picture on its own pixels with SDL's software drawing, in a texture with a
// GPU's renderer (here SDL's software renderer stands in for it). The frames are composed in order
// from the first; each case compares the pictures of one stretch of them, so that the comparisons,
// which take the time, run beside each other.
struct ComposeCase {
  const char* keepName;
  FrameComposer::Keep keep;
  int from, to;
};
// The case by its name in the test's log, not by its bytes.
void PrintTo(const ComposeCase& c, std::ostream* os) {
  *os << c.keepName << " " << c.from << "-" << c.to;
}
class ComposedPictures : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposedPictures, HaveThePixelsOfWholeFrames) {
  const ComposeCase& c = GetParam();
  const Play& play = played();
  const bool inTexture = c.keep == FrameComposer::Keep::InTexture;
  Target window(kWindowFormat, kWindowFormat, !inTexture), fresh(kWindowFormat, kWindowFormat, !inTexture);
  Target plain(SDL_PIXELFORMAT_RGBA32, SdlCanvas::kAsLoaded);
  FrameComposer composer(window.renderer(), window.canvas(), kWindowFormat, kCanvasWidth, kCanvasHeight,
                         c.keep);
  ASSERT_EQ(composer.picture() != nullptr, inTexture);
  int compared = 0;
  for (int f = 0; f < c.to; ++f) {
    const PlayedFrame& frame = play.frames[std::size_t(f)];
    composer.compose(frame.drawn);
    if (f < c.from || !compares(frame, f)) continue;
    const std::vector<Uint8> whole = fresh.drawWhole(frame.drawn);
    const Difference d = compare(window.pixels(composer.picture()), whole);
    EXPECT_EQ(d.largest, 0) << "frame " << f << " differs at (" << d.x << ", " << d.y << ")";
    ++compared;
    // The software drawing is held to the plain one; a GPU's renderer blends as it blends.
    if (!inTexture && (f % 50 == 0 || f % 10 != 0)) {
      const Difference rounding = compare(plain.drawWhole(frame.drawn), whole);
      EXPECT_LE(rounding.largest, 2) << "frame " << f << " at (" << rounding.x << ", " << rounding.y << ")";
    }
  }
  EXPECT_GT(compared, (c.to - c.from) / 10) << "frames " << c.from << " to " << c.to;
}

constexpr FrameComposer::Keep kOnTarget = FrameComposer::Keep::OnTarget,
                              kInTexture = FrameComposer::Keep::InTexture;
INSTANTIATE_TEST_SUITE_P(FrameComposer, ComposedPictures,
                         ::testing::Values(ComposeCase{"OnTheWindowsPixels", kOnTarget, 0, 500},
                                           ComposeCase{"OnTheWindowsPixels", kOnTarget, 500, 1000},
                                           ComposeCase{"OnTheWindowsPixels", kOnTarget, 1000, kPlayedFrames},
                                           ComposeCase{"InATexture", kInTexture, 0, 500},
                                           ComposeCase{"InATexture", kInTexture, 500, 1000},
                                           ComposeCase{"InATexture", kInTexture, 1000, kPlayedFrames}),
                         [](const auto& composed) {
                           return std::string(composed.param.keepName) + "Frames" +
                                  std::to_string(composed.param.from) + "To" +
                                  std::to_string(composed.param.to);
                         });

TEST(FrameComposer, DrawsAgainOnlyWhatChanged) {
  const Play& play = played();
  Target window(kWindowFormat, kWindowFormat);
  FrameComposer composer(window.renderer(), window.canvas(), kWindowFormat, kCanvasWidth, kCanvasHeight,
                         FrameComposer::Keep::OnTarget);
  int panelRedraws = 0, fightFrames = 0;
  std::size_t readBeforeTheCoverWent = 0;
  for (int f = 0; f < kPlayedFrames; ++f) {
    const PlayedFrame& frame = play.frames[std::size_t(f)];
    if (f == 90) readBeforeTheCoverWent = window.canvas().loadedPictures();
    const bool changed = composer.compose(frame.drawn);
    if (f == 0) {
      // The cover hides everything else: only its own picture is read for the first frame.
      EXPECT_EQ(window.canvas().loadedPictures(), 1u);
      EXPECT_EQ(composer.redrawnRows(), kCanvasHeight);
    }
    if (f > 0 && f < 90) {
      EXPECT_FALSE(changed) << "frame " << f << " under the cover";
      composer.readAhead();  // as the window does, after each frame
    }
    // The window's 90 frames take three seconds, time enough to read them all.
    if (f == 89)
      while (composer.readAhead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // What the cover hid was read while it stood.
    if (f == 90) {
      EXPECT_EQ(window.canvas().loadedPictures(), readBeforeTheCoverWent);
    }
    // The cover is let go a few seconds after it went; the panel's background stays, though its
    // part of the screen is not drawn again.
    if (f == 300) {
      EXPECT_FALSE(window.canvas().holds("startback_"));
      EXPECT_TRUE(window.canvas().holds("panel_back"));
    }
    // Fighting with the market standing still: the battle area is drawn again, the panel is not.
    if (f >= 180 && f < 290 && frame.movement == 0) {
      ++fightFrames;
      panelRedraws += composer.redrawnRows() > 540;
    }
  }
  EXPECT_GT(fightFrames, 50);
  EXPECT_EQ(panelRedraws, 0);
}

}  // namespace
}  // namespace delve
