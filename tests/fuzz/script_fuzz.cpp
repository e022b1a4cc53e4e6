// The input script and the command line from arbitrary bytes. A script either gives events in
// frame order with finite coordinates, or fails with a usage error that names one of its lines; the
// command line either gives options or a usage error; every message is one short line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/command_line.h"
#include "require.h"

namespace delve {
namespace {

using fuzz::require;

// Short enough to read and free of bytes that a terminal would act on.
void requireShortLine(const std::string& message) {
  require(message.size() <= 512, "a message stays short");
  require(
      std::none_of(message.begin(), message.end(), [](char c) { return (c >= 0 && c < ' ') || c == '\x7f'; }),
      "a message holds no control bytes");
}

void checkScript(const std::string& text) {
  const long lines = std::count(text.begin(), text.end(), '\n') + 1;
  try {
    const std::vector<ScriptEvent> events = parseScript(text);
    require(static_cast<long>(events.size()) <= lines, "at most one event a line");
    for (std::size_t i = 0; i < events.size(); ++i) {
      require(events[i].frame >= 0, "frames are not negative");
      require(std::isfinite(events[i].x) && std::isfinite(events[i].y), "coordinates are finite");
      require(i == 0 || events[i - 1].frame <= events[i].frame, "events come in frame order");
    }
  } catch (const UsageError& e) {
    const std::string message = e.what();
    requireShortLine(message);
    const std::string prefix = "script line ";
    require(message.compare(0, prefix.size(), prefix) == 0, "a script error names its line");
    const long line = std::strtol(message.c_str() + prefix.size(), nullptr, 10);
    require(line >= 1 && line <= lines, "the named line is one of the script's");
  }
}

void checkCommandLine(const std::string& text) {
  std::vector<std::string> args;
  std::string::size_type begin = 0;
  while (begin <= text.size()) {
    const std::string::size_type end = std::min(text.find('\0', begin), text.size());
    args.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  try {
    const Options options = parseCommandLine(args);
    require(!options.frames || *options.frames >= 1, "a frame count is at least 1");
    require(!options.headless || options.frames, "headless runs have a frame count");
  } catch (const UsageError& e) {
    requireShortLine(e.what());
  }
}

}  // namespace
}  // namespace delve

// The first byte chooses: even, a script; odd, command-line arguments separated by NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0)
    delve::checkScript(text);
  else
    delve::checkCommandLine(text);
  return 0;
}
