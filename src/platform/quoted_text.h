// Outside input as a message shows it, one short line whatever was typed or fed in.
#pragma once

#include <string>
#include <string_view>

namespace delve {

// In quotes, at most 40 characters with an ellipsis after them, control bytes and broken UTF-8
// escaped.
std::string quoteToken(std::string_view token);

}  // namespace delve
