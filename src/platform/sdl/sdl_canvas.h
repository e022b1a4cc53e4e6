// The canvas on an SDL renderer: pictures from PNG strips by catalogue name, read when first drawn,
// and text rendered with SDL_ttf and kept as textures (keyed by font, text and colour, in a bounded
// cache). It also tells where a recorded call would draw, so that the window can redraw only what
// changed.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/catalogue.h"
#include "platform/recording_canvas.h"
#include "platform/sdl/picture_reader.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace delve {

inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;

class SdlCanvas : public Canvas {
 public:
  // Text textures kept at most, and their bytes: the least recently named goes first.
  static constexpr std::size_t kTextCacheSize = 512;
  static constexpr std::size_t kTextBudget = 768 * 1024;
  // The bytes of pictures kept at most, while the frame needs no more: the least recently drawn
  // goes first, as what is on the screen stays there without it (the start-up cover, the panel's
  // background while the panel stands still). The main screen's pictures take 6 MiB.
  static constexpr std::size_t kPictureBudget = 6 << 20;
  // What every frame starts from.
  static constexpr Color kBackground{18, 16, 24};
  // See the constructor.
  static constexpr std::uint32_t kAsLoaded = 0;

  // `targetFormat` is the pixel format (an SDL_PixelFormatEnum) of what the canvas draws on. Pictures
  // are made in it, opaque ones without an alpha channel and copied unblended when drawn whole,
  // which keeps SDL's software blitters on their fast paths (see drawOn() for those drawn
  // see-through). kAsLoaded keeps every picture as read and blends each one: the plain drawing
  // that the fast one is held to. Pictures come from `reader` when given (one that may have read
  // them already), else from a reader of the canvas's own.
  SdlCanvas(SDL_Renderer* renderer, const Catalogue& catalogue, std::string assetDir,
            std::uint32_t targetFormat, PictureReader* reader = nullptr);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void begin() override;
  void end() override {}
  void sprite(std::string_view name, int frame, double x, double y, double rotation, double opacity,
              SpritePart part) override;
  void text(std::string_view font, std::string_view text, double x, double y, Align align, Color color,
            double opacity, double maxWidth) override;
  void rect(const Rect& r, Color color, double opacity) override;
  void clip(std::optional<Rect> region) override;

  // Fills the pixels with the background, as begin() does the whole target.
  void clearArea(const Rect& pixels);
  // The surface that the renderer draws on, when the canvas may reach it: pictures and texts drawn
  // unturned at their own size, and rectangles drawn see-through, are then copied or blended on it
  // by the canvas itself with SDL's arithmetic (see surface_blend.h), where its format is one the
  // canvas blends. Before anything is drawn.
  void drawOn(SDL_Surface* target);

  // Where a recorded call may touch the target, in whole pixels and before any clip; nothing when it
  // draws nothing. Known without reading a picture or rendering a text (a text may reach over the
  // whole width).
  struct Footprint {
    Rect area;
    bool scaled = false;  // stretched: SDL samples it differently when a clip cuts it
  };
  std::optional<Footprint> footprint(const DrawnSprite& s) const;
  std::optional<Footprint> footprint(const DrawnText& t) const;
  static std::optional<Footprint> footprint(const DrawnRect& r);
  // The pixels that the call surely paints in an opaque colour, so that nothing drawn there before it
  // shows; reads the picture to know.
  std::optional<Rect> opaqueCover(const DrawnSprite& s);
  static std::optional<Rect> opaqueCover(const DrawnRect& r);
  // The pixels that a clip region lets through (SDL clips to whole pixels).
  static Rect clipPixels(const Rect& region);

  // Reads a picture ahead of its first draw, in the background, and takes it in once it is read;
  // false when it is in, or when it would not fit in the budget beside what was drawn lately
  // (it is then read when it is drawn).
  bool preload(std::string_view name);
  // The bytes of a picture in memory, as the catalogue gives its size.
  static std::size_t pictureBytes(const SpriteInfo& info);
  void setPictureBudget(std::size_t bytes) { pictureBudget_ = bytes; }
  std::size_t heldPictureBytes() const { return pictureBytes_; }
  std::size_t heldTextBytes() const { return textBytes_; }
  // Counts every picture and text that the frame names as in use now, drawn or not (hidden under
  // something, off the canvas, or in a part of the screen not drawn again), and moves the clock of
  // letGoOfUnused() on by a frame.
  void keep(const RecordingCanvas& frame);
  // Lets go of the pictures and texts that nothing has used for more than `frames` frames: a
  // backdrop of a floor left behind, the start-up cover. They are read again if they come back.
  void letGoOfUnused(std::uint64_t frames);
  bool holds(std::string_view picture) const { return pictures_.count(std::string(picture)) > 0; }
  std::size_t loadedPictures() const { return pictures_.size(); }
  // How many pictures were read so far, again after they were let go too.
  std::size_t readPictures() const { return readPictures_; }
  std::size_t cachedTexts() const { return textCache_.size(); }
  // How many texts were rendered with SDL_ttf so far: the cache's misses.
  std::size_t renderedTexts() const { return renderedTexts_; }

 private:
  // Pixels of three bytes, B, G, R, in memory of the canvas's own: SDL's software renderer keeps
  // such a texture twice, in its format and again in one of its own.
  struct Packed {
    std::vector<std::uint8_t> bytes;
    int width = 0, height = 0;
    int pitch() const { return width * 3; }
  };
  struct Picture {
    SDL_Texture* texture = nullptr;
    // Or, for a picture without alpha drawn on the target, its packed pixels (until a draw needs
    // SDL's renderer: it then becomes a texture).
    std::shared_ptr<Packed> packed;
    bool opaque = false;  // every pixel fully opaque: no alpha channel, drawn whole without blending
    std::size_t bytes = 0;
    std::uint64_t used = 0;   // the last frame that named it
    std::uint64_t drawn = 0;  // the last frame that drew it (or took it in)
    bool everDrawn = false;   // false while it was only read ahead
  };
  // Asked of the reader, not taken yet: where it goes (a locked texture, or the reader's own memory)
  // and its bytes.
  struct Asked {
    SDL_Texture* texture = nullptr;
    std::shared_ptr<Packed> packed;
    PictureReader::Into into{};
    std::size_t bytes = 0;
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t used = 0;
  };
  using TextKey = std::tuple<std::string, std::string, std::uint32_t>;
  using TextKeyView = std::tuple<std::string_view, std::string_view, std::uint32_t>;
  // Orders keys and their views alike: a text is looked up without copying its strings (the
  // standard tuples' mixed comparison does not build with every compiler).
  struct TextKeyLess {
    using is_transparent = void;
    static TextKeyView view(const TextKey& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
    static const TextKeyView& view(const TextKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return view(a) < view(b);
    }
  };
  struct CachedText {
    TextTexture texture;
    std::list<TextKey>::iterator order;
  };

  // The picture, taken in when it is not; `drawing` when it is about to be drawn.
  Picture& picture(const std::string& name, bool drawing = true);
  Picture loadPicture(const std::string& name);
  // Where a picture is read straight into on the window's own surface in RGB888 (the reader's byte
  // order): a locked texture of its size, or packed pixels; nothing elsewhere (it is then read into
  // the reader's memory and converted).
  std::optional<Asked> readInto(const SpriteInfo& info);
  // The picture of a texture that `pixels` went into (or, when they did not, of the pixels).
  Picture finish(const Asked& asked, const PictureReader::Pixels& pixels);
  void dropPicture(std::unordered_map<std::string, Picture>::iterator it);
  // Lets go of the least recently drawn pictures until `bytes` more fit in the budget, never of one
  // drawn in this frame; for a read ahead, only of pictures drawn and not drawn for a while. True
  // when they fit.
  bool makeRoom(std::size_t bytes, bool readingAhead);
  Picture makePicture(const PictureReader::Pixels& pixels);
  // A texture of the surface's pixels in the given format (SDL_TextureAccess `access`); frees the
  // surface.
  SDL_Texture* texture(SDL_Surface* surface, std::uint32_t format, int access = 0);
  // Blends an unscaled part of a texture on the target itself at (x, y), or copies it when it is
  // opaque and drawn whole; false when it cannot.
  bool blendOnTarget(SDL_Texture* texture, bool opaque, const SDL_Rect& source, int x, int y,
                     std::uint8_t alpha, const Packed* packed = nullptr);
  // Makes a texture of a picture's packed pixels, for SDL's renderer to draw; false when it cannot.
  bool unpack(Picture& p);
  // The part of an area of the target that the clip lets through; nothing when none.
  std::optional<SDL_Rect> onTarget(const SDL_Rect& area) const;
  // Textures that the canvas blends itself keep their pixels within its reach.
  int blendAccess() const;
  std::uint32_t alphaFormat() const;
  // The font's face, at its size and with a rim of `outline` pixels (0: none) for the next render.
  TTF_Font* font(const std::string& name, int outline);
  const TextTexture* textTexture(const std::string& font, const std::string& text, Color color);
  void dropText(std::map<TextKey, CachedText, TextKeyLess>::iterator it);
  // Lets go of the least recently named text (of those named as long ago, the least recently drawn),
  // never of one named in this frame; false when there is none.
  bool dropOldestText();
  void warnOnce(const std::string& what);

  SDL_Renderer* renderer_;
  const Catalogue& catalogue_;
  std::string assetDir_;
  std::uint32_t targetFormat_;
  std::unique_ptr<PictureReader> ownReader_;
  PictureReader* reader_;
  SDL_Surface* target_ = nullptr;
  std::optional<Rect> clip_;  // in whole pixels, as set on the renderer
  std::uint64_t clock_ = 0;
  std::unordered_map<std::string, Picture> pictures_;
  std::size_t pictureBytes_ = 0, pictureBudget_ = kPictureBudget;
  std::unordered_map<std::string, Asked> askedAhead_;
  std::size_t askedBytes_ = 0;
  std::unordered_map<std::string, bool> opaque_;  // learnt when read, kept when the picture goes
  std::size_t readPictures_ = 0;
  std::size_t textBytes_ = 0;
  struct OpenFont {
    TTF_Font* font;  // null: the file is missing
    int size, outline;
  };
  std::map<std::string, OpenFont> fonts_;  // by file
  std::list<TextKey> textOrder_;           // most recent first
  std::map<TextKey, CachedText, TextKeyLess> textCache_;
  std::set<std::string> warned_;
  std::size_t renderedTexts_ = 0;
};

// Finds a font file by name in the assets folder or the system's font folders.
std::string findFontFile(const std::string& file, const std::string& assetDir);

}  // namespace delve
