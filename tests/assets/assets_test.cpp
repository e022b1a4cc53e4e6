// The generated assets against the catalogue: every picture and sound is there in the promised
// shape, the page's pictures are the desktop's pixels, the generator is repeatable, the catalogue
// holds every name the game asks for, and the fonts are sized so that the game's longest texts fit
// their places.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/catalogue.h"
#include "platform/sdl/sound_decoder.h"
#include "ui/hud.h"
#include "ui/menu.h"

namespace delve {
namespace {

namespace fs = std::filesystem;

// The build passes the paths in as macros, so the tests read that build's own output wherever they
// are started from.
const fs::path kAssets = DELVE_ASSET_DIR;

Catalogue loadCatalogue() {
  return Catalogue::load(DELVE_CATALOGUE_PATH);
}

// Stream buffer iterators copy the bytes as they are, skipping no whitespace. A file that cannot
// be opened gives an empty string, not an error, so two absent files would compare equal.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratedPictures, EveryCataloguePictureIsAStripOfItsFrames) {
  const Catalogue cat = loadCatalogue();
  ASSERT_FALSE(cat.sprites().empty());
  for (const SpriteInfo& s : cat.sprites()) {
    const fs::path file = kAssets / (s.name + ".png");
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> img(IMG_Load(file.string().c_str()),
                                                                 SDL_FreeSurface);
    ASSERT_TRUE(img) << s.name << ": " << IMG_GetError();
    // The catalogue's width is that of one frame and the frames stand side by side: 4 frames of
    // width 100 need a file 400 wide.
    EXPECT_EQ(img->w, s.width * s.frames) << s.name;
    EXPECT_EQ(img->h, s.height) << s.name;
    // Saved without alpha exactly when no pixel is see-through: the window then holds it in three
    // bytes a pixel.
    bool seeThrough = false;
    // A picture stored without an alpha channel is opaque by its format and needs no scan; one
    // with the channel has to earn it with at least one pixel below 255.
    if (SDL_ISPIXELFORMAT_ALPHA(img->format->format)) {
      std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
          SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
      ASSERT_TRUE(rgba) << s.name;
      for (int y = 0; y < rgba->h && !seeThrough; ++y) {
        // Rows are found through the pitch, since a surface may pad its rows beyond four bytes a
        // pixel.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        // RGBA32 names the order of the bytes in memory on either endianness, so alpha is the
        // fourth byte of each pixel.
        for (int x = 0; x < rgba->w && !seeThrough; ++x) seeThrough = row[x * 4 + 3] != 255;
      }
      EXPECT_TRUE(seeThrough) << s.name << " has an alpha channel but no see-through pixel";
    }
  }
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture file's pixels as RGBA, or null.
Surface rgbaOf(const fs::path& file) {
  Surface loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  // The load error is left in place for the caller, which tests for null and prints IMG_GetError.
  if (!loaded) return Surface(nullptr, SDL_FreeSurface);
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

TEST(GeneratedPictures, ThePagesWebPCopiesHoldThePngsPixels) {
  const Catalogue cat = loadCatalogue();
  std::uintmax_t png = 0, webp = 0;
  for (const SpriteInfo& s : cat.sprites()) {
    const fs::path pngFile = kAssets / (s.name + ".png"),
                   webpFile = fs::path(DELVE_WEB_PICTURE_DIR) / (s.name + ".webp");
    const Surface a = rgbaOf(pngFile), b = rgbaOf(webpFile);
    ASSERT_TRUE(a && b) << s.name << ": " << IMG_GetError();
    // The sizes must agree before any row is compared, because the comparison reads a's width from
    // both surfaces.
    ASSERT_EQ(a->w, b->w) << s.name;
    ASSERT_EQ(a->h, b->h) << s.name;
    // Comparing row by row leaves out the padding, which can differ between the two surfaces. The
    // colour bytes of fully transparent pixels are compared too, so the WebP encoding has to be
    // exact and not merely look the same.
    for (int y = 0; y < a->h; ++y)
      ASSERT_EQ(
          std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                      static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch, std::size_t(a->w) * 4),
          0)
          << s.name << " differs in row " << y;
    png += fs::file_size(pngFile);
    webp += fs::file_size(webpFile);
  }
  // The limit is on the sum over the catalogue, not on each picture: PNGs of 10 MB in all need
  // WebP copies below 8 MB, while a single copy may be larger than its PNG.
  EXPECT_LT(double(webp), 0.8 * double(png)) << "the WebP copies save little of the PNGs' bytes";
}

// Counts the frames of a strip that hold at least one visible pixel.
int paintedFrames(SDL_Surface* strip, int frameWidth) {
  // Works on a converted copy that it frees itself; the strip stays the caller's.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(strip, SDL_PIXELFORMAT_RGBA32, 0);
  int painted = 0;
  // The strip's width must be a whole multiple of frameWidth, or the last frame would reach past
  // the row. A strip 400 wide with frames of 100 gives f from 0 to 3.
  for (int f = 0; f * frameWidth < rgba->w; ++f) {
    bool any = false;
    for (int y = 0; y < rgba->h && !any; ++y)
      for (int x = f * frameWidth; x < (f + 1) * frameWidth && !any; ++x)
        any = static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 0;
    painted += any;
  }
  SDL_FreeSurface(rgba);
  return painted;
}

TEST(GeneratedPictures, EveryFrameIsDrawnAndAnimatedFramesDiffer) {
  const Catalogue cat = loadCatalogue();
  for (const SpriteInfo& s : cat.sprites()) {
    if (s.name == "marker") continue;  // an invisible contact box by design
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> img(
        IMG_Load((kAssets / (s.name + ".png")).string().c_str()), SDL_FreeSurface);
    ASSERT_TRUE(img) << s.name;
    // Equality checks both ways: a blank frame lowers the count, and a strip with more painted
    // frames than the catalogue lists raises it.
    EXPECT_EQ(paintedFrames(img.get(), s.width), s.frames) << s.name << " has an empty frame";
  }
  // Animations must move: the two monster frames, the four walk steps.
  for (const char* name :
       {"monster__1", "monster__4", "walk_p1", "walk_t7", "hit_t3", "pet__2", "hpbar", "tab_booty"}) {
    const SpriteInfo* s = cat.sprite(name);
    ASSERT_NE(s, nullptr) << name;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> img(
        IMG_Load((kAssets / (std::string(name) + ".png")).string().c_str()), SDL_FreeSurface);
    ASSERT_TRUE(img) << name;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_RGBA32, 0);
    bool differ = false;
    for (int y = 0; y < rgba->h && !differ; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
      // Compares a row of frame 0 with the same row of frame 1, which starts one frame width
      // further on: at width 100, bytes 0 to 399 against 400 to 799. One differing row is enough,
      // and each name listed must have at least two frames.
      differ = std::memcmp(row, row + s->width * 4, std::size_t(s->width) * 4) != 0;
    }
    SDL_FreeSurface(rgba);
    EXPECT_TRUE(differ) << name << ": frames 0 and 1 are identical";
  }
}

// The shipped sounds as the window's mixer reads them, at the generator's rate and in mono, so that
// the samples are the generator's as the encoding kept them.
class ShippedSounds : public ::testing::Test {
 protected:
  static constexpr int kRate = 22050;
  struct Decoded {
    std::vector<std::int16_t> samples;
    double seconds = 0;
  };
  // An ASSERT cannot be used in a function that returns a value, so a failed open is recorded with
  // EXPECT and gives no samples; the callers then stop on the empty vector.
  static Decoded decode(const std::string& file) {
    Decoded d;
    std::string error;
    std::unique_ptr<SoundDecoder> decoder = SoundDecoder::open((kAssets / file).string(), error);
    EXPECT_TRUE(decoder) << file << ": " << error;
    if (!decoder) return d;
    const std::vector<Uint8> pcm = decoder->decodeAll(AUDIO_S16SYS, 1, kRate);
    // The decoder delivers bytes and a sample takes two, so 44100 bytes become 22050 samples,
    // which is one second at kRate. Copying the bytes avoids reading them through a pointer of
    // another type.
    d.samples.resize(pcm.size() / 2);
    std::memcpy(d.samples.data(), pcm.data(), d.samples.size() * 2);
    d.seconds = double(d.samples.size()) / kRate;
    return d;
  }
};

TEST_F(ShippedSounds, EverySoundIsAShortLoudOggVorbis) {
  const Catalogue cat = loadCatalogue();
  // The count is exact, so adding a sound to the catalogue means changing it here too.
  ASSERT_EQ(cat.sounds().size(), 5u);
  for (const SoundInfo& s : cat.sounds()) {
    // Ogg Vorbis, which every browser's Web Audio decodes: the first page holds the Vorbis header.
    const std::string head = readBytes(kAssets / s.file).substr(0, 35);
    // An Ogg page header takes 27 bytes, and a first page with a single segment adds one length
    // byte. The Vorbis packet therefore starts at offset 28, and its 7 opening bytes end at 35,
    // which is all that head holds.
    EXPECT_TRUE(head.starts_with("OggS") && head.find("\x01vorbis") == 28) << s.file << " is no Ogg Vorbis";
    const Decoded d = decode(s.file);
    ASSERT_FALSE(d.samples.empty()) << s.file;
    int peak = 0;
    // Widening to int first matters for -32768, whose magnitude 32768 does not fit in 16 bits;
    // here it counts as a peak and fails the clipping check below.
    for (std::int16_t v : d.samples) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 8000) << s.file << " is nearly silent";
    EXPECT_LT(peak, 32767) << s.file << " clips";
    // The background tune is the one sound exempt from the one-second limit; its own test asks for
    // at least 30 seconds.
    if (s.name != "backsound") {
      EXPECT_LT(d.seconds, 1.0) << s.file << " is no short effect";
    }
  }
}

TEST_F(ShippedSounds, BackgroundTuneLoopsWithoutAClick) {
  // The temporary catalogue lives to the end of this statement, which is long enough for decode to
  // use the file name and return its samples by value.
  const Decoded d = decode(loadCatalogue().sound("backsound")->file);
  const std::vector<std::int16_t>& w = d.samples;
  ASSERT_FALSE(w.empty());
  EXPECT_GE(d.seconds, 30.0);
  // The seam: both ends sit at silence, and the last few samples glide into the first.
  EXPECT_LE(std::abs(int(w.front())), 64);
  EXPECT_LE(std::abs(int(w.back())), 64);
  int seamJump = 0;
  // Takes the seven steps between the last eight samples: with 1000 samples, i runs from 992 to
  // 998.
  for (std::size_t i = w.size() - 8; i + 1 < w.size(); ++i)
    seamJump = std::max(seamJump, std::abs(w[i + 1] - w[i]));
  // When the tune loops, the last sample is followed by the first, so this is the step heard at
  // the seam itself.
  EXPECT_LE(std::abs(int(w.front()) - int(w.back())), 128);
  EXPECT_LE(seamJump, 256);
  double sum = 0;
  for (std::int16_t v : w) sum += v;
  // The mean of all samples may be off zero by about 65 units of the 16-bit range. The sum is kept
  // in a double, so a long tune cannot overflow it.
  EXPECT_LT(std::fabs(sum / double(w.size())), 0.002 * 32768) << "the tune carries a DC offset";
}

// Runs the generator for the pictures and sounds whose names start with `only`, all into `out`.
int generate(const fs::path& out, const std::string& only) {
  const std::string cmd = std::string("\"") + DELVE_ASSETGEN_PATH + "\" --catalogue \"" +
                          DELVE_CATALOGUE_PATH + "\" --out \"" + out.string() + "\" --sounds \"" +
                          out.string() + "\" --only " + only;
  return std::system(cmd.c_str());
}

TEST(Generator, DrawsTheSameBytesOnEveryRun) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // directories.
  const fs::path base = fs::temp_directory_path() / ("delve_assetgen_" + std::to_string(::getpid()));
  const fs::path a = base / "a", b = base / "b";
  // These are prefixes, so monster__1 also takes monster__10 to monster__19, and mine takes both
  // pictures and a sound. Both runs receive the same list, as the files are compared by name
  // afterwards.
  for (const char* family : {"monster__1", "hit_t", "tuto_2", "cash1", "mine"}) {
    ASSERT_EQ(generate(a, family), 0) << family;
    ASSERT_EQ(generate(b, family), 0) << family;
  }
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(a)) {
    const fs::path twin = b / entry.path().filename();
    // Checked before the comparison because readBytes would turn an absent twin into an empty
    // string and report it as a difference in content.
    ASSERT_TRUE(fs::exists(twin)) << twin;
    EXPECT_EQ(readBytes(entry.path()), readBytes(twin)) << entry.path().filename() << " differs between runs";
    // The build's own copy was drawn by an earlier run of the same generator.
    const fs::path built =
        (entry.path().extension() == ".wav" ? fs::path(DELVE_SOUND_DIR) : kAssets) / entry.path().filename();
    // A .wav is compared with the one in the sound directory, since the shipped sounds in kAssets
    // are encoded as Ogg Vorbis; any other file is compared with its copy in kAssets.
    EXPECT_EQ(readBytes(entry.path()), readBytes(built)) << entry.path().filename();
    ++compared;
  }
  // Guards against prefixes that match too little. The names tested below give at least 25: 11 for
  // monster__1, 7 for hit_t, 1 each for tuto_2 and cash1, and 5 for mine.
  EXPECT_GE(compared, 20);
  fs::remove_all(base);
}

TEST(Generator, RejectsBadArguments) {
  const std::string cmd = std::string("\"") + DELVE_ASSETGEN_PATH + "\" --colour red 2>/dev/null";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status, not the exit code, and WEXITSTATUS has a meaning only after
  // a normal exit. Asking for exactly 2 also tells a refusal from a generator the shell could not
  // find, which gives 127.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

// Every name family the game builds from a prefix and a number, and the single names it uses.
struct NameFamily {
  // A name is the prefix, a number from first to last with both ends included, and the suffix:
  // booty_ with 2, 8 and _ stands for booty_2_ to booty_8_.
  const char* prefix;
  int first, last;
  const char* suffix;
};

// Underscores are part of the name: booty_7, booty_7_ and booty_7__ are three pictures, and
// weapon_5 is not weapon__5. A prefix may therefore appear in several rows, each with its own
// range.
constexpr NameFamily kFamilies[] = {
    {"monster__", 1, 41, ""}, {"walk_h", 1, 7, ""},     {"walk_t", 1, 7, ""},   {"walk_p", 1, 7, ""},
    {"hit_h", 1, 7, ""},      {"hit_t", 1, 7, ""},      {"hit_p", 1, 7, ""},    {"weapon_", 0, 30, ""},
    {"weapon__", 0, 30, ""},  {"above_", 1, 10, ""},    {"booty_", 1, 8, ""},   {"booty_", 2, 8, "_"},
    {"booty_", 7, 8, "__"},   {"potion", 1, 4, "_"},    {"potion", 1, 4, "t"},  {"pet__", 1, 6, ""},
    {"pet__", 1, 6, "h"},     {"ring_", 1, 10, ""},     {"earing_", 1, 10, ""}, {"belt_", 1, 10, ""},
    {"pendant_", 1, 10, ""},  {"mlock", 0, 1, ""},      {"acc", 0, 1, ""},      {"left", 1, 2, ""},
    {"right", 1, 2, ""},      {"tuto_", 0, 5, ""},      {"mine", 1, 2, "_"},    {"ore_", 1, 8, ""},
    {"building_", 1, 9, ""},  {"shopicon_", 1, 13, ""},
};

constexpr const char* kSingles[] = {
    "bfade_",      "spiderweb",    "hpbar",         "jem_",       "save_",        "saving_",
    "statpopup_",  "sprite262",    "sprite264",     "minefade_",  "mineback_",    "sellcheck1",
    "sellcheck10", "sellcheck100", "sellcheck1000", "startback_", "menupopup_",   "qpopup_",
    "tab_pickax",  "tab_clothes",  "tab_booty",     "tab_quest",  "tab_cashshop", "app_icon"};

TEST(CatalogueNames, HoldsEveryNameTheGameAsksFor) {
  const Catalogue cat = loadCatalogue();
  for (const NameFamily& f : kFamilies)
    for (int n = f.first; n <= f.last; ++n) {
      const std::string name = f.prefix + std::to_string(n) + f.suffix;
      EXPECT_NE(cat.sprite(name), nullptr) << "family " << f.prefix << "N" << f.suffix << " lacks " << name;
    }
  for (const char* name : kSingles) EXPECT_NE(cat.sprite(name), nullptr) << name;
  for (const char* name : {"cash1", "cancel", "hit1", "mine", "backsound"})
    EXPECT_NE(cat.sound(name), nullptr) << name;
  for (const char* name : {"font0", "font1", "font2", "font3", "font4"})
    EXPECT_NE(cat.font(name), nullptr) << name;
}

TEST(CatalogueNames, ShapesTheGameReliesOn) {
  const Catalogue cat = loadCatalogue();
  for (int k = 1; k <= 41; ++k) {
    const SpriteInfo& m = *cat.sprite("monster__" + std::to_string(k));
    EXPECT_EQ(m.frames, 2) << m.name;
    // Integer division rounds down, so a monster 91 wide must have its origin at 45.
    EXPECT_EQ(m.originX, m.width / 2) << m.name << " must stand on its bottom centre";
    EXPECT_EQ(m.originY, m.height) << m.name;
    EXPECT_TRUE(m.width >= 90 && m.width <= 220 && m.height >= 80 && m.height <= 200) << m.name;
  }
  for (const char* layer : {"walk_h", "walk_t", "walk_p", "hit_h", "hit_t", "hit_p"})
    for (int g = 1; g <= 7; ++g) {
      const SpriteInfo& s = *cat.sprite(layer + std::to_string(g));
      EXPECT_EQ(s.width, 100) << s.name;
      EXPECT_EQ(s.height, 96) << s.name;
      // The hit_p layer is a single still frame, while the other five layers have four.
      EXPECT_EQ(s.frames, std::string(layer) == "hit_p" ? 1 : 4) << s.name;
    }
  const SpriteInfo& bar = *cat.sprite("hpbar");
  EXPECT_EQ(bar.width, 125);
  EXPECT_EQ(bar.height, 12);
  EXPECT_EQ(bar.frames, 2);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(cat.sprite("potion" + std::to_string(p) + "_")->height, 48);
  for (int n = 1; n <= 10; ++n) {
    const SpriteInfo& b = *cat.sprite("above_" + std::to_string(n));
    EXPECT_EQ(b.width, 720);
    EXPECT_EQ(b.height, 440);
  }
}

// The widest texts of the game in each font, and the room they have on the screen.
struct TextFit {
  // The room is a width, not a position: the x where the next thing begins, less the x where the
  // text starts. A buy button at 573 after a text at 145 leaves 428.
  const char* font;
  const char* text;
  int room;  // canvas units
  const char* where;
};

constexpr TextFit kFits[] = {
    {"font1", "드래곤소드 다이아에디션 10단계", 573 - 145, "weapon row name before its buy button"},
    {"font1", "알류미늄맨 아이스슈트 헬멧", 573 - 145, "helmet row name"},
    {"font1", "10급 펜던트 ", 445 - 145, "accessory title before the reroll button"},
    {"font1", "오리가 언제오리 10/10단계", 573 - 145, "pet row title"},
    {"font1", "정말로 환생을 하시겠습니까?", 540, "popup message inside the box"},
    // The statistics board spans x 10..710: its left column has seven lines, the right one four, so
    // the long lines at the bottom of the left column have the board's whole width.
    {"font1", "총 데미지 +9999% (환생 총데미지 +500%)", int(700 - kStatColumnX[0]),
     "statistics line across the board"},
    {"font1", "크리티컬 데미지 +400%", int(kStatColumnX[1] - kStatColumnX[0] - 10),
     "statistics line in the left column"},
    {"font1", "레어전리품 드랍확률 +100%", int(700 - kStatColumnX[1]), "statistics line in the right column"},
    {"font1", "5초당 수입 9999조9999억9999만9999M", int(700 - kStatColumnX[0]),
     "income line across the board"},
    {"font0", "효과 : 5초마다 3300만마일 획득", 573 - 155, "building effect line"},
    {"font0", "고양이의 버프로 일반전리품 드랍 +15%", 573 - 155, "pet buff line"},
    {"font0", "1000개당 1000억마일", 446 - 155, "ore price before the lock"},
    {"font0", "효과 : 1분동안 크리티컬 데미지 +10%", 573 - 155, "potion line"},
    {"font0", "가격 : Tesmira페이지 좋아요 누르기", 573 - 155, "social reward price line"},
    {"font0", "판다의 버프로 추가공격 확률 +15%", 573 - 155, "pet buff line"},
    {"font1", "크리티컬 도핑 비약", 573 - 145, "potion title"},
    {"font4", "9999조9999억9999만9999M", int(kMoneyTextWidth), "the longest money below 10^16 in its slot"},
    {"font4", "999999개", 720 - 552, "crystals to the right edge"},
    {"font3", "99999999999", 700, "critical damage number"},
};

TEST(Fonts, AreNanumFilesAndFitTheLongestTexts) {
  // SDL_ttf must be running before a font is opened, and the fonts must be closed again before
  // TTF_Quit below.
  ASSERT_EQ(TTF_Init(), 0);
  const Catalogue cat = loadCatalogue();
  for (const FontInfo& f : cat.fonts()) EXPECT_TRUE(fs::exists(kAssets / f.file)) << f.name << ": " << f.file;
  for (const TextFit& fit : kFits) {
    const FontInfo* f = cat.font(fit.font);
    ASSERT_NE(f, nullptr) << fit.font;
    TTF_Font* font = TTF_OpenFont((kAssets / f->file).string().c_str(), f->size);
    ASSERT_NE(font, nullptr) << f->file;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, fit.text, &w, &h);
    // The measured width leaves out the outline, which adds its thickness on both sides: a text of
    // 420 with an outline of 3 needs 426 and fits in 428, but with an outline of 5 it needs 430
    // and does not.
    EXPECT_LE(w + 2 * f->outline, fit.room) << fit.font << " '" << fit.text << "' (" << fit.where << ")";
    TTF_CloseFont(font);
  }
  // Detail lines stand 30 apart, so font0 must not be taller than that.
  const FontInfo* small = cat.font("font0");
  TTF_Font* font = TTF_OpenFont((kAssets / small->file).string().c_str(), small->size);
  ASSERT_NE(font, nullptr);
  // The font's height covers its tallest glyphs, so this holds for any line of text and not just
  // for the ones listed above.
  EXPECT_LE(TTF_FontHeight(font), 30);
  TTF_CloseFont(font);
  // Critical numbers stand out from normal ones.
  EXPECT_GT(cat.font("font3")->size, cat.font("font2")->size);
  EXPECT_GT(cat.font("font2")->outline, 0);
  EXPECT_GT(cat.font("font3")->outline, 0);
  EXPECT_GT(cat.font("font4")->outline, 0);
  TTF_Quit();
}

}  // namespace
}  // namespace delve
