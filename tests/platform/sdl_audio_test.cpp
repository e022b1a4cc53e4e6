#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/sounds.h"
#include "support/test_game.h"

namespace delve {
namespace {

// SDL's disk driver writes the mixed output to a file: what the player would hear.
std::vector<char> mixedOutput(const std::function<void(SdlAudio&)>& play) {
  const auto file = std::filesystem::temp_directory_path() / ("delve_audio_" + std::to_string(::getpid()) + ".raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  ::setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    SdlAudio audio(testing::shippedCatalogue(), DELVE_ASSET_DIR);
    EXPECT_TRUE(audio.open());
    play(audio);
    SDL_Delay(400);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(file);
  return bytes;
}

int loudBytes(const std::vector<char>& bytes) {
  int n = 0;
  for (char b : bytes) n += b != 0;
  return n;
}

TEST(SdlAudio, PlaysBySoundNumberAndSilencesByVolume) {
  auto heard = mixedOutput([](SdlAudio& a) { a.play(sounds::kCash1); });
  EXPECT_GT(loudBytes(heard), 1000);
  auto muted = mixedOutput([](SdlAudio& a) {
    a.setVolume(sounds::kCash1, 0);
    a.play(sounds::kCash1);
  });
  EXPECT_EQ(loudBytes(muted), 0);
  auto none = mixedOutput([](SdlAudio& a) { a.play(2); });  // no sound has number 2
  EXPECT_EQ(loudBytes(none), 0);
}

}  // namespace
}  // namespace delve
