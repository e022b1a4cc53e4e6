// Files kept in memory, for tests. A test can make the next writes fail to play a full disk, make a
// file unreadable to play one that the system refuses to read, and say when a durable write is due
// to play the disk's grouped waits. Each file remembers whether its bytes were made durable.
#pragma once

#include <map>
#include <set>

#include "platform/storage.h"

namespace delve {

class MemoryStorage : public Storage {
 public:
  ReadResult read(const std::string& name, std::size_t limit) override {
    if (unreadable_.count(name)) return ReadResult::unreadable("Permission denied");
    auto it = files_.find(name);
    if (it == files_.end()) return ReadResult::missing();
    if (it->second.size() > limit) return ReadResult::tooLarge(limit);
    return ReadResult::found(it->second);
  }
  WriteResult replace(const std::string& name, const Bytes& bytes, Durability durability) override {
    ++writes_;
    ++writesOf_[name];
    if (failWrites_) return WriteResult::failed("No space left on device");
    files_[name] = bytes;
    replaced_[name] = bytes;
    setDurable(name, durability == Durability::Durable);
    unreadable_.erase(name);  // a new file took its place
    return WriteResult::done();
  }
  // Whatever a test did to the files since, by comparing the bytes.
  bool unchangedSinceReplace(const std::string& name) override {
    const auto file = files_.find(name), replaced = replaced_.find(name);
    return file != files_.end() && replaced != replaced_.end() && !unreadable_.count(name) &&
           file->second == replaced->second;
  }
  WriteResult makeDurable(const std::string& name) override {
    if (!files_.count(name)) return WriteResult::failed("No such file or directory");
    setDurable(name, true);
    return WriteResult::done();
  }
  bool durableWriteDue() override { return durableDue_; }
  WriteResult keepCopy(const std::string& name, const std::string& copy) override {
    auto it = files_.find(name);
    if (it == files_.end()) return WriteResult::failed("No such file or directory");
    const Bytes bytes = it->second;
    return replace(copy, bytes, isDurable(name) ? Durability::Durable : Durability::Quick);
  }
  SetAsideResult setAside(const std::string& name, const std::string& label) override {
    auto it = files_.find(name);
    if (it == files_.end()) return {WriteResult::failed("No such file or directory"), {}};
    if (failWrites_) return {WriteResult::failed("Read-only file system"), {}};
    std::string aside;
    for (int n = 1; aside.empty() || files_.count(aside); ++n)
      aside = name + "." + label + "-" + std::to_string(n);
    setDurable(aside, isDurable(name));
    quick_.erase(name);
    if (unreadable_.erase(name)) unreadable_.insert(aside);
    files_[aside] = std::move(it->second);
    files_.erase(it);
    return {WriteResult::done(), aside};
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
  void setDurableWriteDue(bool due) { durableDue_ = due; }
  // Files put there by a test count as on the disk.
  bool isDurable(const std::string& name) const { return files_.count(name) && !quick_.count(name); }

 private:
  void setDurable(const std::string& name, bool durable) {
    if (durable)
      quick_.erase(name);
    else
      quick_.insert(name);
  }

  std::map<std::string, Bytes> files_;
  std::set<std::string> unreadable_;
  std::set<std::string> quick_;            // files whose bytes are not yet on the disk
  std::map<std::string, Bytes> replaced_;  // what the last replace of each file wrote
  int writes_ = 0;
  std::map<std::string, int> writesOf_;
  bool failWrites_ = false;
  bool durableDue_ = true;
};

}  // namespace delve
