// Files kept in memory, for tests. A test can make the next writes fail to play a full disk.
#pragma once

#include <map>

#include "platform/storage.h"

namespace delve {

class MemoryStorage : public Storage {
 public:
  std::optional<Bytes> read(const std::string& name) override {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  bool replace(const std::string& name, const Bytes& bytes) override {
    ++writes_;
    if (failWrites_) return false;
    files_[name] = bytes;
    return true;
  }

  std::map<std::string, Bytes>& files() { return files_; }
  int writes() const { return writes_; }
  void setFailWrites(bool fail) { failWrites_ = fail; }

 private:
  std::map<std::string, Bytes> files_;
  int writes_ = 0;
  bool failWrites_ = false;
};

}  // namespace delve
