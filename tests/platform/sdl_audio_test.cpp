#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/sounds.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace delve {
namespace {

// Sets an environment variable for the life of the object and then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// SDL's disk driver writes the mixed output to a file: what the player would hear. It writes as fast
// as it mixes, so the file is read as soon as it covers the whole of the longest sound played.
std::vector<char> mixedOutput(const std::function<void(SdlAudio&)>& play) {
  TempFolder folder;
  const std::string file = folder / "mixed.raw";
  // The effects last less than a second (the asset tests hold them to it): a second of the mixer's
  // 16-bit stereo output at 44100 frames a second, and some to spare.
  const std::uintmax_t wanted = 44100 * 4 + 64 * 1024;
  std::vector<char> bytes;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", file),
        delay("SDL_DISKAUDIODELAY", "0");
    {
      SdlAudio audio(testing::shippedCatalogue(), DELVE_ASSET_DIR);
      EXPECT_TRUE(audio.open());
      std::error_code error;
      // Silence runs into the file from the moment the device opens; count from the moment the
      // sound was asked for (counting from before it, a busy machine could let the silence alone
      // fill what is waited for).
      play(audio);
      const auto start = std::filesystem::file_size(file, error);
      for (int waited = 0; waited < 5000 && std::filesystem::file_size(file, error) < start + wanted;
           ++waited)
        SDL_Delay(1);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_GE(bytes.size(), wanted) << "the disk driver never wrote the whole sound";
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

// The looping tune streams through the mixer's music channel: it is heard without being decoded into
// memory, and a volume set before it starts (the sound switch at start-up) holds for it.
TEST(SdlAudio, StreamsTheLoopingTuneAtItsVolume) {
  std::size_t decoded = 1;
  auto heard = mixedOutput([&](SdlAudio& a) {
    a.loop(sounds::kBacksound);
    decoded = a.decodedSounds();
  });
  EXPECT_GT(loudBytes(heard), 1000);
  EXPECT_EQ(decoded, 0u);
  auto muted = mixedOutput([](SdlAudio& a) {
    a.setVolume(sounds::kBacksound, 0);
    a.loop(sounds::kBacksound);
  });
  EXPECT_EQ(loudBytes(muted), 0);
}

}  // namespace
}  // namespace delve
