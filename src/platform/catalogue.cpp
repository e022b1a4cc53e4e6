/*
 * Turns a line-based text into lists of sprites, sounds and fonts, each with an index by name, and
 * answers lookups from them. Loading reads the whole file and hands it to the parser, which strips
 * each line, splits it into words and passes the key=value words to handlers that fill one record.
 * A bad line throws CatalogueError with the source and line number, so a caller gets a complete
 * catalogue or none. Lookups give a pointer into the lists, or nullptr when nothing matches.
 */
#include "platform/catalogue.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/quoted_text.h"

namespace delve {
namespace {

// Made anew for each line, so that errors can name their place. It holds the source by reference
// and must not outlive that string.
struct LineReader {
  const std::string& source;
  int line;

  [[noreturn]] void fail(const std::string& what) const {
    throw CatalogueError(source + ":" + std::to_string(line) + ": " + what);
  }

  int toInt(std::string_view text, std::string_view field) const {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars reports empty or overflowing text through ec, but reads
    // "12px" as 12 and merely stops early. A minus sign is accepted, a plus sign is not.
    if (ec != std::errc() || end != text.data() + text.size())
      fail("bad number " + quoteToken(text) + " in " + std::string(field));
    return value;
  }

  // "a,b,c" or "axb" into exactly `count` whole numbers.
  std::vector<int> toInts(std::string_view text, char sep, std::size_t count, std::string_view field) const {
    std::vector<int> out;
    std::size_t start = 0;
    // "64x48" split at 'x' gives 64 and 48. A trailing separator leaves an empty last piece, so
    // "64x" fails as a bad number before the count is checked.
    while (true) {
      std::size_t at = text.find(sep, start);
      out.push_back(toInt(text.substr(start, at == std::string_view::npos ? at : at - start), field));
      if (at == std::string_view::npos) break;
      start = at + 1;
    }
    if (out.size() != count)
      fail(std::string(field) + " needs " + std::to_string(count) + " numbers, got " + quoteToken(text));
    return out;
  }
};

using FieldHandler = std::function<void(std::string_view value)>;

// Applies key=value words to their handlers; unknown and missing keys are errors.
void applyFields(const LineReader& reader, const std::vector<std::string_view>& words,
                 const std::map<std::string, FieldHandler, std::less<>>& handlers,
                 const std::vector<std::string>& required) {
  std::map<std::string, bool, std::less<>> seen;
  // Words 0 and 1 are the entry type and its name; the fields start at word 2.
  for (std::size_t i = 2; i < words.size(); ++i) {
    std::string_view word = words[i];
    // Only the first '=' splits the word, so a value may itself contain one.
    std::size_t eq = word.find('=');
    if (eq == std::string_view::npos) reader.fail("expected key=value, got " + quoteToken(word));
    std::string_view key = word.substr(0, eq);
    auto handler = handlers.find(key);
    if (handler == handlers.end()) reader.fail("unknown field " + quoteToken(key));
    // The lookup adds a new key as false, so the first use of a field passes and the second fails.
    if (seen[std::string(key)]) reader.fail("field " + quoteToken(key) + " given twice");
    seen[std::string(key)] = true;
    handler->second(word.substr(eq + 1));
  }
  for (const std::string& key : required)
    if (!seen[key]) reader.fail("missing field '" + key + "'");
}

// Splits at runs of spaces and tabs; quotes have no special meaning, so a value cannot contain a
// space. The words are views into the caller's text and are valid only as long as it is.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

Catalogue Catalogue::load(const std::string& path) {
  // Binary mode leaves line endings as they are in the file; parse removes the '\r' itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CatalogueError(path + ": cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), path);
}

Catalogue Catalogue::parse(std::string_view text, const std::string& source) {
  Catalogue cat;
  int lineNumber = 0;
  std::size_t pos = 0;
  // The <= lets an empty last line through, and setting pos to size + 1 ends the loop. For "a\nb",
  // of size 3, pos goes 0, 2, 4.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++lineNumber;
    // The cut comes before the split into words, so a '#' cannot be part of a name or value.
    if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> words = splitWords(line);
    if (words.empty()) continue;
    LineReader reader{source, lineNumber};
    if (words.size() < 2) reader.fail(quoteToken(words[0]) + " needs a name");
    std::string name(words[1]);

    if (words[0] == "sprite") {
      SpriteInfo s;
      s.name = name;
      // Remembers that a box was given, since its numbers alone could not tell an explicit box
      // from an omitted one.
      bool hasBox = false;
      applyFields(reader, words,
                  {{"size",
                    [&](std::string_view v) {
                      auto n = reader.toInts(v, 'x', 2, "size");
                      s.width = n[0];
                      s.height = n[1];
                    }},
                   {"frames", [&](std::string_view v) { s.frames = reader.toInt(v, "frames"); }},
                   {"origin",
                    [&](std::string_view v) {
                      auto n = reader.toInts(v, ',', 2, "origin");
                      s.originX = n[0];
                      s.originY = n[1];
                    }},
                   {"box",
                    [&](std::string_view v) {
                      auto n = reader.toInts(v, ',', 4, "box");
                      s.boxX = n[0], s.boxY = n[1], s.boxW = n[2], s.boxH = n[3];
                      hasBox = true;
                    }}},
                  {"size"});
      // Checked after all fields are read, because they may come in any order.
      if (s.width <= 0 || s.height <= 0) reader.fail("size must be positive");
      if (s.frames < 1) reader.fail("frames must be at least 1");
      // Without a box field, the box takes the picture's full size.
      if (!hasBox) s.boxW = s.width, s.boxH = s.height;
      if (cat.spriteIndex_.count(name)) reader.fail("sprite " + quoteToken(name) + " listed twice");
      // The index is taken before the push, when the list's size equals the new entry's position.
      cat.spriteIndex_[name] = cat.sprites_.size();
      cat.sprites_.push_back(s);
    } else if (words[0] == "sound") {
      SoundInfo s;
      s.name = name;
      applyFields(reader, words,
                  {{"number", [&](std::string_view v) { s.number = reader.toInt(v, "number"); }},
                   {"file", [&](std::string_view v) { s.file = std::string(v); }}},
                  {"number", "file"});
      if (cat.soundIndex_.count(name)) reader.fail("sound " + quoteToken(name) + " listed twice");
      // Numbers must be unique as well as names, or soundByNumber could reach only the first of
      // two sounds.
      for (const SoundInfo& other : cat.sounds_)
        if (other.number == s.number) reader.fail("sound number " + std::to_string(s.number) + " used twice");
      cat.soundIndex_[name] = cat.sounds_.size();
      cat.sounds_.push_back(s);
    } else if (words[0] == "font") {
      FontInfo f;
      f.name = name;
      applyFields(reader, words,
                  {{"file", [&](std::string_view v) { f.file = std::string(v); }},
                   {"size", [&](std::string_view v) { f.size = reader.toInt(v, "size"); }},
                   {"outline", [&](std::string_view v) { f.outline = reader.toInt(v, "outline"); }}},
                  {"file", "size"});
      if (f.size <= 0) reader.fail("size must be positive");
      // Names are unique within one type only: a font and a sprite may share one.
      if (cat.fontIndex_.count(name)) reader.fail("font " + quoteToken(name) + " listed twice");
      cat.fontIndex_[name] = cat.fonts_.size();
      cat.fonts_.push_back(f);
    } else {
      reader.fail("unknown entry " + quoteToken(words[0]) + " (expected sprite, sound or font)");
    }
  }
  return cat;
}

const SpriteInfo* Catalogue::sprite(std::string_view name) const {
  auto it = spriteIndex_.find(name);
  // The index stores positions rather than pointers, so entries stay reachable when the list
  // reallocates while it grows.
  return it == spriteIndex_.end() ? nullptr : &sprites_[it->second];
}

const SoundInfo* Catalogue::sound(std::string_view name) const {
  auto it = soundIndex_.find(name);
  return it == soundIndex_.end() ? nullptr : &sounds_[it->second];
}

// A linear search, since only names are indexed; parse lets no number occur twice, so the first
// match is the only one.
const SoundInfo* Catalogue::soundByNumber(int number) const {
  for (const SoundInfo& s : sounds_)
    if (s.number == number) return &s;
  return nullptr;
}

const FontInfo* Catalogue::font(std::string_view name) const {
  auto it = fontIndex_.find(name);
  return it == fontIndex_.end() ? nullptr : &fonts_[it->second];
}

}  // namespace delve
