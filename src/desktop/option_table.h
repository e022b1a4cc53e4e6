// A command line as a table of options: each row gives an option's name, the placeholder of its
// value, its help and what it does with the value. The parser and the usage text are both made from
// the rows, so that an option is added in one place.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/quoted_text.h"

namespace delve {

// Bad arguments or a bad script: the message names the argument or the script's line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class Options>
struct OptionRow {
  std::string_view name;        // "--frames"
  std::string_view value = {};  // its value's placeholder ("N"); empty for a switch
  std::string_view help;        // lines split by '\n'
  // Takes the value (none for a switch, or for an attached value left out); throws UsageError.
  // None for a line of the usage text that is no option.
  void (*apply)(Options& options, const std::optional<std::string>& value);
  // The value follows the name after '=' and may be left out ("--autoplay[=STRATEGY]").
  bool attached = false;
  std::string_view alias = {};  // another name of the switch ("-h")
};

// Reads the arguments by the rows; throws UsageError naming the argument that is not right.
template <class Options>
void parseOptions(std::span<const OptionRow<Options>> rows, const std::vector<std::string>& args,
                  Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const OptionRow<Options>* row = nullptr;
    std::optional<std::string> value;
    for (const OptionRow<Options>& r : rows) {
      if (!r.apply) continue;
      if (a == r.name || (!r.alias.empty() && a == r.alias)) {
        row = &r;
      } else if (r.attached && a.size() > r.name.size() && a.starts_with(r.name) && a[r.name.size()] == '=') {
        row = &r;
        value = a.substr(r.name.size() + 1);
      }
      if (row) break;
    }
    if (!row) throw UsageError("unknown argument " + quoteToken(a) + " (see --help)");
    if (!row->value.empty() && !row->attached) {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      value = args[++i];
    }
    row->apply(options, value);
  }
}

// "usage: PROGRAM [options]", the head's lines, then a line for each option with its help beside.
template <class Options>
std::string usageText(std::string_view program, std::string_view head,
                      std::span<const OptionRow<Options>> rows) {
  const auto shown = [](const OptionRow<Options>& r) {
    std::string s(r.name);
    if (!r.value.empty()) s += (r.attached ? "[=" : " ") + std::string(r.value) + (r.attached ? "]" : "");
    return s;
  };
  std::size_t width = 0;
  for (const OptionRow<Options>& r : rows) width = std::max(width, shown(r).size());
  std::string text = "usage: " + std::string(program) + " [options]\n" + std::string(head);
  for (const OptionRow<Options>& r : rows) {
    std::string left = shown(r);
    std::string_view help = r.help;
    for (bool first = true; first || !help.empty(); first = false) {
      const std::size_t end = help.find('\n');
      text +=
          "  " + left + std::string(width + 2 - left.size(), ' ') + std::string(help.substr(0, end)) + "\n";
      help = end == std::string_view::npos ? std::string_view{} : help.substr(end + 1);
      left.clear();
    }
  }
  return text;
}

}  // namespace delve
