// Placeholder until the save file lands: loads nothing, writes nothing.
#pragma once

#include "core/wp1.h"
#include "platform/storage.h"

namespace delve {

class SaveFile {
 public:
  static constexpr const char* kFileName = "default1.ini";
  explicit SaveFile(Storage& storage) : storage_(storage) {}
  void load(Wp1&) {}
  bool write(const Wp1&) { return true; }

 private:
  [[maybe_unused]] Storage& storage_;
};

}  // namespace delve
