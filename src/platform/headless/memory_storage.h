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
    ++writesOf_[name];
    if (failWrites_) return false;
    files_[name] = bytes;
    return true;
  }

  std::map<std::string, Bytes>& files() { return files_; }
  // Replacements asked for, in all and of one file (failed ones included).
  int writes() const { return writes_; }
  int writes(const std::string& name) const {
    auto it = writesOf_.find(name);
    return it == writesOf_.end() ? 0 : it->second;
  }
  void setFailWrites(bool fail) { failWrites_ = fail; }

 private:
  std::map<std::string, Bytes> files_;
  int writes_ = 0;
  std::map<std::string, int> writesOf_;
  bool failWrites_ = false;
};

}  // namespace delve
