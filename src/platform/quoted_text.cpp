/*
 * Walks the token one character at a time, copying printable ASCII and valid UTF-8 sequences and
 * turning other bytes into visible escapes. The decoder only tells how long a valid sequence is.
 * When it finds none, the loop escapes a single byte and tries again at the next.
 */
#include "platform/quoted_text.h"

namespace delve {
namespace {

// The length of the UTF-8 sequence that starts the text, or 0 when it starts with none.
std::size_t utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none of
  // them may lead.
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  // Overlong forms, surrogates and code points beyond U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
    return 0;
  // U+0080 .. U+009F are control characters too.
  if (lead == 0xC2 && byte(1) < 0xA0) return 0;
  return length;
}

void appendEscaped(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '\0':
      out += "\\0";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    default:
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
  }
}

}  // namespace

std::string quoteToken(std::string_view token) {
  constexpr int kShownCharacters = 40;
  std::string out = "'";
  std::size_t i = 0;
  // An escape or a whole sequence counts as one: 40 zero bytes reach the limit with 80 characters
  // of output.
  for (int shown = 0; i < token.size() && shown < kShownCharacters; ++shown) {
    const unsigned char c = static_cast<unsigned char>(token[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t length = c >= 0x80 ? utf8Length(token.substr(i)) : 0; length > 0) {
      out.append(token.substr(i, length));
      i += length;
    } else {
      // Only this byte is consumed: the control character C2 85 comes out as two escapes and uses
      // two of the 40.
      appendEscaped(out, c);
      ++i;
    }
  }
  // Bytes are left only when the limit ended the loop, so a token of exactly 40 characters gets no
  // ellipsis.
  if (i < token.size()) out += "…";
  return out + "'";
}

}  // namespace delve
