// Files kept in memory, for tests. A test can make the next writes fail to play a full disk, and
// make a file unreadable to play one that the system refuses to read.
#pragma once

#include <map>
#include <set>

#include "platform/storage.h"

namespace delve {

class MemoryStorage : public Storage {
 public:
  ReadResult read(const std::string& name) override {
    if (unreadable_.count(name)) return ReadResult::unreadable("Permission denied");
    auto it = files_.find(name);
    if (it == files_.end()) return ReadResult::missing();
    return ReadResult::found(it->second);
  }
  WriteResult replace(const std::string& name, const Bytes& bytes) override {
    ++writes_;
    ++writesOf_[name];
    if (failWrites_) return WriteResult::failed("No space left on device");
    files_[name] = bytes;
    unreadable_.erase(name);  // a new file took its place
    return WriteResult::done();
  }
  WriteResult keepCopy(const std::string& name, const std::string& copy) override {
    auto it = files_.find(name);
    if (it == files_.end()) return WriteResult::failed("No such file or directory");
    const Bytes bytes = it->second;
    return replace(copy, bytes);
  }
  std::string where(const std::string& name) const override { return "memory/" + name; }

  std::map<std::string, Bytes>& files() { return files_; }
  // Replacements asked for, in all and of one file (failed ones included).
  int writes() const { return writes_; }
  int writes(const std::string& name) const {
    auto it = writesOf_.find(name);
    return it == writesOf_.end() ? 0 : it->second;
  }
  void setFailWrites(bool fail) { failWrites_ = fail; }
  // Reads of the file fail until something replaces it; its bytes stay as they are.
  void setUnreadable(const std::string& name) { unreadable_.insert(name); }

 private:
  std::map<std::string, Bytes> files_;
  std::set<std::string> unreadable_;
  int writes_ = 0;
  std::map<std::string, int> writesOf_;
  bool failWrites_ = false;
};

}  // namespace delve
