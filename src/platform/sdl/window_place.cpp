/*
 * Keeps the window's place as a small text section and fits a remembered place to the current
 * displays. Loading reads the settings file from storage and parses it all or nothing; saving
 * writes the text that the parser accepts. Fitting is a separate step, which loading does not do,
 * so a loaded place may still lie off every display.
 */
#include "platform/sdl/window_place.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace delve {
namespace {

std::string_view trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The settings' keys and the field each fills; one table for the reading and the writing.
struct PlaceKey {
  const char* name;
  int WindowPlace::*field;
};
constexpr PlaceKey kPlaceKeys[] = {{"x", &WindowPlace::x},
                                   {"y", &WindowPlace::y},
                                   {"width", &WindowPlace::width},
                                   {"height", &WindowPlace::height}};
constexpr const char* kFullscreenKey = "fullscreen";

// Length shared by two spans, 0 when they are apart: 100 to 500 and 400 to 1000 share 100. The
// 64-bit sums keep large values from the file from overflowing an int.
std::int64_t overlap(std::int64_t aStart, std::int64_t aLength, std::int64_t bStart, std::int64_t bLength) {
  return std::max<std::int64_t>(0, std::min(aStart + aLength, bStart + bLength) - std::max(aStart, bStart));
}

}  // namespace

std::optional<WindowPlace> parseWindowPlace(std::string_view text) {
  WindowPlace place;
  bool inWindow = false;
  unsigned found = 0;  // a bit for each key of kPlaceKeys, and one more for full screen
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    // Done before any `continue`, so every pass uses up a line and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.starts_with('[')) {
      inWindow = line == "[window]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inWindow || equals == std::string_view::npos) continue;
    const std::string_view key = trim(line.substr(0, equals)), value = trim(line.substr(equals + 1));
    int number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must fill the whole value: "12px", an empty value or one too large for an int
    // rejects the file. This holds for unknown keys in the section too, while lines outside it are
    // ignored.
    if (error != std::errc{} || rest != value.data() + value.size()) return std::nullopt;
    for (std::size_t i = 0; i < std::size(kPlaceKeys); ++i) {
      if (key != kPlaceKeys[i].name) continue;
      // A repeated key overwrites the earlier value, and its bit is merely set again.
      place.*kPlaceKeys[i].field = number;
      found |= 1u << i;
    }
    if (key == kFullscreenKey) {
      if (number != 0 && number != 1) return std::nullopt;
      place.fullscreen = number == 1;
      found |= 1u << std::size(kPlaceKeys);
    }
  }
  // Four keys use bits 0 to 3 and full screen bit 4, so a complete file gives (2 << 4) - 1 = 31.
  if (found != (2u << std::size(kPlaceKeys)) - 1) return std::nullopt;
  return place;
}

std::string windowPlaceText(const WindowPlace& place) {
  std::string text = "[window]\n";
  for (const PlaceKey& key : kPlaceKeys)
    text += std::string(key.name) + "=" + std::to_string(place.*key.field) + "\n";
  return text + kFullscreenKey + "=" + (place.fullscreen ? "1" : "0") + "\n";
}

WindowPlace fitToDisplays(WindowPlace place, std::span<const DisplayArea> displays) {
  if (displays.empty()) return place;
  const DisplayArea* home = &displays.front();
  std::int64_t most = 0;
  for (const DisplayArea& d : displays) {
    const std::int64_t shared =
        overlap(place.x, place.width, d.x, d.width) * overlap(place.y, place.height, d.y, d.height);
    // Strictly greater, so on a tie the earlier display stays.
    if (shared > most) {
      most = shared;
      home = &d;
    }
  }
  // The size is settled before the position, whose upper limit depends on it: on a display from 0
  // to 1920, a width of 400 at x 1800 moves to 1520. The inner min() lowers the minimum on a
  // display smaller than it, because std::clamp needs its lower bound not above its upper one.
  place.width = std::clamp(place.width, std::min(kMinWindowWidth, home->width), home->width);
  place.height = std::clamp(place.height, std::min(kMinWindowHeight, home->height), home->height);
  place.x = std::clamp(place.x, home->x, home->x + home->width - place.width);
  place.y = std::clamp(place.y, home->y, home->y + home->height - place.height);
  return place;
}

std::optional<WindowPlace> loadWindowPlace(Storage& storage) {
  // A few lines: anything far larger is no settings file of ours.
  const ReadResult file = storage.read(kSettingsFileName, 4096);
  if (!file.isFound()) return std::nullopt;
  return parseWindowPlace(
      std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}

WriteResult saveWindowPlace(Storage& storage, const WindowPlace& place) {
  const std::string text = windowPlaceText(place);
  return storage.replace(kSettingsFileName, Bytes(text.begin(), text.end()), Durability::Durable);
}

}  // namespace delve
