// Raw bytes of named files in the game's private folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace delve {

using Bytes = std::vector<std::uint8_t>;

class Storage {
 public:
  virtual ~Storage() = default;
  // The whole file, or nullopt when it does not exist or cannot be read.
  virtual std::optional<Bytes> read(const std::string& name) = 0;
  // Replaces the file as one step: afterwards it holds either the old bytes or all of the new ones,
  // whatever happens meanwhile. Returns false (and leaves the old file) when the write fails.
  virtual bool replace(const std::string& name, const Bytes& bytes) = 0;
};

}  // namespace delve
