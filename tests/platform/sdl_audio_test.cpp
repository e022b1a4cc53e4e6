#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/sounds.h"
#include "platform/catalogue.h"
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
// as it mixes, so the file is read as soon as it holds `wanted` bytes more than when the sound was
// asked for.
std::vector<char> mixedOutput(const Catalogue& catalogue, const std::string& assets, std::uintmax_t wanted,
                              const std::function<void(SdlAudio&)>& play) {
  TempFolder folder;
  const std::string file = folder / "mixed.raw";
  std::vector<char> bytes;
  std::uintmax_t start = 0;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), output("SDL_DISKAUDIOFILE", file),
        delay("SDL_DISKAUDIODELAY", "0");
    {
      SdlAudio audio(catalogue, assets);
      EXPECT_TRUE(audio.open());
      std::error_code error;
      // Silence runs into the file from the moment the device opens; count from the moment the
      // sound was asked for (counting from before it, a busy machine could let the silence alone
      // fill what is waited for).
      play(audio);
      start = std::filesystem::file_size(file, error);
      for (int waited = 0; waited < 5000 && std::filesystem::file_size(file, error) < start + wanted;
           ++waited)
        SDL_Delay(1);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_GE(bytes.size(), start + wanted) << "the disk driver never wrote the whole sound";
  return bytes;
}

// The game's own sounds. The effects last less than a second (the asset tests hold them to it): a
// second of the mixer's 16-bit stereo output at 44100 frames a second, and some to spare.
std::vector<char> mixedOutput(const std::function<void(SdlAudio&)>& play) {
  return mixedOutput(testing::shippedCatalogue(), DELVE_ASSET_DIR, 44100 * 4 + 64 * 1024, play);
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

// A tone of `frames` frames at `rate`, the same in every channel, interleaved.
std::vector<std::int16_t> tone(int frames, int channels, int rate) {
  std::vector<std::int16_t> samples;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(std::int16_t(12000 * std::sin(2 * M_PI * 440.0 * i / rate)));
  return samples;
}

void writeWav(const std::string& file, const std::vector<std::int16_t>& samples, int channels, int rate) {
  std::ofstream out(file, std::ios::binary);
  auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t data = std::uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  put32(4 + 8 + 16 + 8 + 8 + 2 + data);
  out.write("WAVE", 4);
  // A chunk the reader does not know comes first, of an odd size (padded), as other tools write.
  out.write("LIST", 4);
  put32(1);
  out.write("x\0", 2);
  out.write("fmt ", 4);
  put32(16);
  put16(1);
  put16(std::uint16_t(channels));
  put32(std::uint32_t(rate));
  put32(std::uint32_t(rate * channels * 2));
  put16(std::uint16_t(channels * 2));
  put16(16);
  out.write("data", 4);
  put32(data);
  out.write(reinterpret_cast<const char*>(samples.data()), data);
}

// The same tone as Ogg Vorbis, as the build's encoder writes the game's sounds.
void writeOgg(const std::string& file, const std::vector<std::int16_t>& samples, int channels, int rate) {
  std::ofstream out(file, std::ios::binary);
  vorbis_info info;
  vorbis_info_init(&info);
  ASSERT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.4f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_page page;
  auto write = [&] {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len)
        .write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
  for (ogg_packet* p : {&header, &comments, &codebooks}) ogg_stream_packetin(&stream, p);
  while (ogg_stream_flush(&stream, &page)) write();
  const int frames = int(samples.size()) / channels;
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) buffer[c][i] = samples[std::size_t(i * channels + c)] / 32768.0f;
  vorbis_analysis_wrote(&dsp, frames);
  vorbis_analysis_wrote(&dsp, 0);
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page)) write();
    }
  }
  while (ogg_stream_flush(&stream, &page)) write();
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

// A WAV or an Ogg Vorbis file, as its name ends.
void writeSound(const std::string& file, const std::vector<std::int16_t>& samples, int channels, int rate) {
  if (file.ends_with(".ogg"))
    writeOgg(file, samples, channels, rate);
  else
    writeWav(file, samples, channels, rate);
}

// One sound, number 0, in a folder of its own.
struct OneSound {
  TempFolder folder;
  Catalogue catalogue;
  explicit OneSound(const std::string& file)
      : catalogue(Catalogue::parse("sound tone number=0 file=" + file + "\n", "test")) {}
};

constexpr std::uintmax_t kOneSecond = 44100 * 4;

// The mixer reads both kinds the build may ship, whatever their rate and channels, as an effect and
// as the looping tune; a file of neither kind plays nothing and stops nothing.
TEST(SdlAudio, PlaysWavAndOggVorbisOfAnyLayout) {
  struct Case {
    const char* name;
    const char* file;
    int channels, rate;
    bool heard;
  } cases[] = {
      {"WAV mono 22050", "tone.wav", 1, 22050, true}, {"WAV stereo 48000", "tone.wav", 2, 48000, true},
      {"Ogg mono 22050", "tone.ogg", 1, 22050, true}, {"Ogg stereo 44100", "tone.ogg", 2, 44100, true},
      {"neither", "tone.mp3", 1, 22050, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneSound sound(c.file);
    const std::string path = sound.folder / c.file;
    if (c.heard)
      writeSound(path, tone(c.rate / 4, c.channels, c.rate), c.channels, c.rate);
    else
      std::ofstream(path) << "ID3 not a sound we read";
    for (bool asTune : {false, true}) {
      auto heard =
          mixedOutput(sound.catalogue, sound.folder.path().string(), kOneSecond / 2, [&](SdlAudio& a) {
            if (asTune)
              a.loop(0);
            else
              a.play(0);
          });
      if (c.heard)
        EXPECT_GT(loudBytes(heard), 10000) << (asTune ? "as the tune" : "as an effect");
      else
        EXPECT_EQ(loudBytes(heard), 0) << (asTune ? "as the tune" : "as an effect");
    }
  }
}

// What is heard is the sound's own samples times the volume (64 of 128 at a half), in both channels
// (SDL's conversion to stereo may round a sample by one).
TEST(SdlAudio, MixesTheSamplesAtTheirVolume) {
  OneSound sound("tone.wav");
  const auto samples = tone(4410, 1, 44100);
  writeWav(sound.folder / "tone.wav", samples, 1, 44100);
  auto heard = mixedOutput(sound.catalogue, sound.folder.path().string(), kOneSecond / 4, [](SdlAudio& a) {
    a.setVolume(0, 0.5);
    a.play(0);
  });
  std::vector<std::int16_t> out(heard.size() / 2);
  std::memcpy(out.data(), heard.data(), out.size() * 2);
  // The tone starts at 0: its first sound is its second sample.
  const auto first = std::find_if(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
  ASSERT_NE(first, out.end());
  const std::size_t at = std::size_t(first - out.begin());
  ASSERT_GE(out.size(), at + 2 * (samples.size() - 1));
  for (std::size_t i = 1; i < samples.size(); ++i) {
    ASSERT_NEAR(out[at + 2 * (i - 1)], samples[i] * 64 / 128, 1) << "sample " << i;
    ASSERT_NEAR(out[at + 2 * (i - 1) + 1], samples[i] * 64 / 128, 1) << "sample " << i << ", right";
  }
}

// A tune far shorter than the wait starts again at its end, over and over.
TEST(SdlAudio, LoopsTheTuneFromItsStartAtItsEnd) {
  for (const char* file : {"tune.wav", "tune.ogg"}) {
    SCOPED_TRACE(file);
    OneSound sound(file);
    writeSound(sound.folder / file, tone(2205, 1, 22050), 1, 22050);  // a tenth of a second
    auto heard = mixedOutput(sound.catalogue, sound.folder.path().string(), kOneSecond,
                             [](SdlAudio& a) { a.loop(0); });
    // The last quarter of a second written is still the tune.
    ASSERT_GE(heard.size(), kOneSecond / 4);
    EXPECT_GT(loudBytes({heard.end() - std::ptrdiff_t(kOneSecond / 4), heard.end()}), 10000);
  }
}

}  // namespace
}  // namespace delve
