// The canvas on an SDL renderer: pictures from PNG strips by catalogue name, text rendered with
// SDL_ttf and kept as textures (keyed by font, text and colour, in a bounded cache).
#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/canvas.h"
#include "platform/catalogue.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace delve {

class SdlCanvas : public Canvas {
 public:
  // Text textures kept at most; the least recently drawn goes first.
  static constexpr std::size_t kTextCacheSize = 512;

  SdlCanvas(SDL_Renderer* renderer, const Catalogue& catalogue, std::string assetDir);
  ~SdlCanvas() override;

  void begin() override;
  void end() override {}
  void sprite(std::string_view name, int frame, double x, double y, double rotation, double opacity,
              SpritePart part) override;
  void text(std::string_view font, std::string_view text, double x, double y, Align align, Color color,
            double opacity, double maxWidth) override;
  void rect(const Rect& r, Color color, double opacity) override;
  void clip(std::optional<Rect> region) override;

  std::size_t cachedTexts() const { return textCache_.size(); }
  // How many texts were rendered with SDL_ttf so far: the cache's misses.
  std::size_t renderedTexts() const { return renderedTexts_; }

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  using TextKey = std::tuple<std::string, std::string, std::uint32_t>;

  SDL_Texture* spriteTexture(const std::string& name);
  TTF_Font* font(const std::string& name, int outline);
  const TextTexture* textTexture(const std::string& font, const std::string& text, Color color);
  void warnOnce(const std::string& what);

  SDL_Renderer* renderer_;
  const Catalogue& catalogue_;
  std::string assetDir_;
  std::unordered_map<std::string, SDL_Texture*> sprites_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::list<TextKey> textOrder_;  // most recent first
  std::map<TextKey, std::pair<TextTexture, std::list<TextKey>::iterator>> textCache_;
  std::set<std::string> warned_;
  std::size_t renderedTexts_ = 0;
};

// Finds a font file by name in the assets folder or the system's font folders.
std::string findFontFile(const std::string& file, const std::string& assetDir);

}  // namespace delve
