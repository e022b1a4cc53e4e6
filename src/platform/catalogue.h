// The one list of every picture, sound and font: the game reads sizes and hit boxes from it, the
// generator in tools/ draws from it, so headless runs need no image files.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace delve {

struct SpriteInfo {
  std::string name;
  int width = 0, height = 0;  // of one frame
  int frames = 1;             // frames stand side by side in the PNG strip
  int originX = 0, originY = 0;
  int boxX = 0, boxY = 0, boxW = 0, boxH = 0;  // hit box, relative to the picture's top-left
};

struct SoundInfo {
  std::string name;
  int number = 0;
  std::string file;
};

struct FontInfo {
  std::string name;
  std::string file;  // a TrueType file of the system's fonts, by file name
  int size = 0;
  int outline = 0;  // outline width in pixels drawn around the text, 0 for none
};

// Thrown by the loader, with "file:line: what" in the message.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Catalogue {
 public:
  static Catalogue load(const std::string& path);
  // `source` names the text in error messages.
  static Catalogue parse(std::string_view text, const std::string& source);

  const SpriteInfo* sprite(std::string_view name) const;
  const SoundInfo* sound(std::string_view name) const;
  const SoundInfo* soundByNumber(int number) const;
  const FontInfo* font(std::string_view name) const;

  const std::vector<SpriteInfo>& sprites() const { return sprites_; }
  const std::vector<SoundInfo>& sounds() const { return sounds_; }
  const std::vector<FontInfo>& fonts() const { return fonts_; }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<SoundInfo> sounds_;
  std::vector<FontInfo> fonts_;
  std::map<std::string, std::size_t, std::less<>> spriteIndex_, soundIndex_, fontIndex_;
};

}  // namespace delve
