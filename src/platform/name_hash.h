// A hash and an equality for the short names that code looks things up by every frame (kinds, the robot's
// notes): inlined, reading the name's ends a word at a time, where the library's is a call built for long
// keys. Names that differ only in their middle share a bucket, which costs a comparison, not a result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace delve {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const {
    const std::size_t n = s.size();
    std::uint64_t head = 0, tail = 0;
    if (n >= 8) {
      std::memcpy(&head, s.data(), 8);
      std::memcpy(&tail, s.data() + n - 8, 8);
    } else if (n >= 4) {
      std::uint32_t h = 0, t = 0;
      std::memcpy(&h, s.data(), 4);
      std::memcpy(&t, s.data() + n - 4, 4);
      head = h;
      tail = t;
    } else {
      for (char c : s) head = head << 8 | static_cast<unsigned char>(c);
    }
    std::uint64_t h = (head ^ n) * 0x9E3779B97F4A7C15ull;
    h ^= (tail + (h >> 29)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
};

namespace detail {
template <class T>
bool sameAt(const char* p, const char* q) {
  T u, v;
  std::memcpy(&u, p, sizeof u);
  std::memcpy(&v, q, sizeof v);
  return u == v;
}
}  // namespace detail

// Equality of two short names, inlined, both ends a word at a time: the library's is a call.
inline bool sameName(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char *p = a.data(), *q = b.data();
  if (n > 16) return std::memcmp(p, q, n) == 0;
  if (n >= 8)
    return detail::sameAt<std::uint64_t>(p, q) && detail::sameAt<std::uint64_t>(p + n - 8, q + n - 8);
  if (n >= 4)
    return detail::sameAt<std::uint32_t>(p, q) && detail::sameAt<std::uint32_t>(p + n - 4, q + n - 4);
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

}  // namespace delve
