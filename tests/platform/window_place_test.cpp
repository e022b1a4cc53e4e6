// The desktop window comes back where it was: its place kept in the settings file, fitted onto the
// displays of the day, and full screen switched by F11 and Alt+Enter without losing the window's
// place and size.
#include "platform/sdl/window_place.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/local/memory_storage.h"
#include "platform/sdl/sdl_window.h"
#include "support/program.h"
#include "support/test_game.h"

namespace delve {
namespace {

TEST(WindowPlace, SettingsTextReadsBackAndAnythingIncompleteGivesNoPlace) {
  const WindowPlace place{.x = -40, .y = 25, .width = 405, .height = 720, .fullscreen = true};
  EXPECT_EQ(parseWindowPlace(windowPlaceText(place)), place);
  EXPECT_EQ(windowPlaceText(place), "[window]\nx=-40\ny=25\nwidth=405\nheight=720\nfullscreen=1\n");
  // The reader has to skip the comment line and the other section's x=1, and accept a Windows line
  // end, spaces around names and values, and keys in another order than the writer's.
  EXPECT_EQ(
      parseWindowPlace("# ours\n[other]\nx=1\n[window]\r\n x = 3 \nfullscreen=0\ny=4\nwidth=5\nheight=6\n"),
      (WindowPlace{.x = 3, .y = 4, .width = 5, .height = 6}));
  // Each text has one thing wrong, and the whole place is refused for it: no field is filled with
  // a default, cut to a whole number or clamped into range.
  const char* refused[] = {
      "",
      "garbage",
      "[window]\nx=1\ny=2\nwidth=3\nfullscreen=0\n",                      // no height
      "[window]\nx=1\ny=2\nwidth=3\nheight=4\n",                          // no full screen
      "[window]\nx=1\ny=2\nwidth=3.5\nheight=4\nfullscreen=0\n",          // not whole
      "[window]\nx=1\ny=2\nwidth=3\nheight=99999999999\nfullscreen=0\n",  // beyond an int
      "[window]\nx=1\ny=2\nwidth=3\nheight=4\nfullscreen=2\n",
      "[other]\nx=1\ny=2\nwidth=3\nheight=4\nfullscreen=0\n",
  };
  for (const char* text : refused) EXPECT_EQ(parseWindowPlace(text), std::nullopt) << text;
}

TEST(WindowPlace, FitsOntoTheDisplaysThatExist) {
  const std::vector<DisplayArea> one = {{0, 0, 1920, 1040}};
  // The second display starts 200 above the first, so a negative y can be a proper place on it.
  const std::vector<DisplayArea> two = {{0, 0, 1920, 1040}, {1920, -200, 1080, 1880}};
  struct Case {
    const char* name;
    std::vector<DisplayArea> displays;
    WindowPlace place, fitted;
  } cases[] = {
      {"inside stays", one, {100, 50, 405, 720, false}, {100, 50, 405, 720, false}},
      {"full screen kept", one, {100, 50, 405, 720, true}, {100, 50, 405, 720, true}},
      {"half off the right edge comes back", one, {1700, 500, 405, 720, false}, {1515, 320, 405, 720, false}},
      {"taller than the display shrinks", one, {0, 0, 800, 1400, false}, {0, 0, 800, 1040, false}},
      {"a display unplugged: onto the first",
       one,
       {2500, 100, 600, 1000, false},
       {1320, 40, 600, 1000, false}},
      {"on the second display stays there", two, {2000, 0, 600, 1000, false}, {2000, 0, 600, 1000, false}},
      {"mostly on the second goes into it",
       two,
       {1800, -300, 600, 1000, false},
       {1920, -200, 600, 1000, false}},
      {"tiny or nonsense sizes grow",
       one,
       {10, 10, -5, 1, false},
       {10, 10, kMinWindowWidth, kMinWindowHeight, false}},
      {"no display known: as it was", {}, {-9, 9, 1, 2, false}, {-9, 9, 1, 2, false}},
  };
  // A window keeps its size if it fits and is pushed back just far enough: 1700 + 405 passes 1920,
  // so x becomes 1920 - 405 = 1515, and y becomes 1040 - 720 = 320. With two displays the larger
  // overlap decides: the window from x 1800 to 2400 has 120 of its width on the first and 480 on
  // the second, so it moves to the second's corner at 1920, -200. With no displays even a size
  // below the minimum is left alone.
  for (const Case& c : cases) EXPECT_EQ(fitToDisplays(c.place, c.displays), c.fitted) << c.name;
}

TEST(WindowPlace, KeptInTheSettingsFileOfTheSaveFolder) {
  MemoryStorage storage;
  // An empty storage is the first run: it gives no place rather than a default one.
  EXPECT_EQ(loadWindowPlace(storage), std::nullopt);
  const WindowPlace place{.x = 1, .y = 2, .width = 300, .height = 500, .fullscreen = false};
  ASSERT_TRUE(saveWindowPlace(storage, place));
  EXPECT_EQ(loadWindowPlace(storage), place);
  EXPECT_EQ(storage.files().count("default1.ini"), 0u) << "the game's save holds no setting of ours";
}

// A client that runs a few frames and then is done.
class FewFrames : public ShellClient {
 public:
  explicit FewFrames(int frames) : left_(frames) {}
  void press(double, double) override {}
  void move(double, double) override {}
  void release(double, double) override {}
  void holdKey(Key, bool) override {}
  void releaseKey(Key) override {}
  void frame() override { --left_; }
  void draw(Canvas&) override {}
  void leaving() override {}
  // Ends the window's loop once the given number of frames has run; a count of zero or less is
  // finished from the start.
  bool finished() const override { return left_ <= 0; }
  std::string report(const RecordingCanvas&) override { return "{}"; }

 private:
  int left_;
};

// Queues a key press as if SDL had read it from the keyboard. The event is zeroed first, so the
// fields not set here hold no leftovers. A failed assertion leaves only this helper, not the test
// that called it.
void pushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  e.key.keysym.mod = modifiers;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(SdlWindow, F11AndAltEnterSwitchFullScreenAndBackToTheSamePlace) {
  const WindowPlace start{.x = 100, .y = 40, .width = 360, .height = 640, .fullscreen = false};
  SdlWindow window(testing::shippedCatalogue(), DELVE_ASSET_DIR, start);
  // The keys go into the queue before the loop starts, so that it finds them waiting. Each call
  // gets a new client but the same window, so the mode carries over and every check below starts
  // from where the one before it ended.
  const auto afterKeys = [&](const std::function<void()>& keys) {
    keys();
    FewFrames client(2);
    window.run(client);
    return window.place();
  };
  EXPECT_EQ(afterKeys([] {}), start);
  WindowPlace fullscreen = start;
  // Only the flag differs from the start: x, y, width and height must still be those of the
  // window, not of the display it fills.
  fullscreen.fullscreen = true;
  EXPECT_EQ(afterKeys([] { pushKey(SDLK_F11); }), fullscreen)
      << "the windowed place is kept while full screen";
  EXPECT_EQ(afterKeys([] { pushKey(SDLK_RETURN, KMOD_LALT); }), start);
  // Neither a held key's repeats nor Enter alone switch.
  EXPECT_EQ(afterKeys([] {
              pushKey(SDLK_RETURN);
              pushKey(SDLK_KP_ENTER);
              pushKey(SDLK_F10);
            }),
            start);
  // If the repeat counted as a second press, it would undo the first and leave the window as it
  // started.
  EXPECT_EQ(afterKeys([] {
              pushKey(SDLK_F11);
              pushKey(SDLK_F11, KMOD_NONE, true);
            }),
            fullscreen);
  // The keypad's Enter and the right Alt must work like the main Enter and the left Alt above, and
  // this also brings the window back from full screen.
  EXPECT_EQ(afterKeys([] { pushKey(SDLK_KP_ENTER, KMOD_RALT); }), start);
}

// The real program, run in a window: it opens where the settings file says (fitted onto the offscreen
// driver's one display of 1024 x 768) and writes where it was when it closes.
using testing::Program;
using testing::ProgramRun;

TEST_F(Program, WindowOpensWherePlayLastLeftIt) {
  // The first run's window is centred on the display: (1024 - 409) / 2 gives 307 and (768 - 728) /
  // 2 gives 20. The place off the display is cut to the height of 768, which forces y to 0, and
  // moved left to 1024 - 300 = 724. The damaged text lacks most of its keys, so it must end
  // exactly like having no file.
  struct Case {
    const char* name;
    const char* settings;  // nullptr: no file
    const char* after;
  } cases[] = {
      {"first run: fits the screen", nullptr, "[window]\nx=307\ny=20\nwidth=409\nheight=728\nfullscreen=0\n"},
      {"comes back where it was", "[window]\nx=100\ny=50\nwidth=300\nheight=533\nfullscreen=0\n",
       "[window]\nx=100\ny=50\nwidth=300\nheight=533\nfullscreen=0\n"},
      {"comes back in full screen", "[window]\nx=100\ny=50\nwidth=300\nheight=533\nfullscreen=1\n",
       "[window]\nx=100\ny=50\nwidth=300\nheight=533\nfullscreen=1\n"},
      {"off the display: back on it", "[window]\nx=5000\ny=-300\nwidth=300\nheight=2000\nfullscreen=0\n",
       "[window]\nx=724\ny=0\nwidth=300\nheight=768\nfullscreen=0\n"},
      {"damaged: as on the first run", "[window]\nx=1\n",
       "[window]\nx=307\ny=20\nwidth=409\nheight=728\nfullscreen=0\n"},
  };
  for (const Case& c : cases) {
    // Every run writes settings of its own, so the folder is emptied to keep one case's result
    // from becoming the next one's input. It is made again because opening a file for writing
    // doesn't create its folder.
    std::filesystem::remove_all(path("save"));
    std::filesystem::create_directories(path("save"));
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the program starts.
    if (c.settings) std::ofstream(path("save/settings.ini")) << c.settings;
    // The LSAN_OPTIONS setting turns off LeakSanitizer's leak check, so that leaks it would report
    // can't change the exit code checked next.
    const ProgramRun r = run("--frames 3" + saveDir(), "LSAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.stderrText;
    // The text is compared whole, so the order of the keys and the line ends count as well as the
    // numbers.
    EXPECT_EQ(slurp(path("save/settings.ini")), c.after) << c.name;
  }
}

}  // namespace
}  // namespace delve
