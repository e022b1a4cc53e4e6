// Files in a folder of the disk, replaced crash-safely: the new bytes go to a temporary file in
// the same folder, which is renamed over the old one; a durable replace syncs it before the rename.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <set>
#include <string>

#include "platform/storage.h"

namespace delve {

// A file of the disk read whole, at most `limit` bytes of it. Missing means not there at all;
// anything else that keeps its bytes from us (permissions, an I/O error, a folder or a device in
// its place) is unreadable, with the system's reason. With `regularOnly` false a pipe or a device
// is read too (a script given as /dev/stdin); a folder never is.
ReadResult readWholeFile(const std::string& path, std::size_t limit, bool regularOnly = true);

// What tells a file on the disk from any other bytes under its name: the file itself and what was
// last written into it. Renames, links and a change of its permissions leave it the same; a new
// file under the name, or bytes written into it, make it another.
struct FileStamp {
  dev_t device{};
  ino_t inode{};
  off_t size{};
  std::int64_t modifiedSeconds{}, modifiedNanoseconds{};

  static FileStamp of(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
  }
  bool operator==(const FileStamp&) const = default;
};

class FolderStorage : public Storage {
 public:
  // Durable writes are due at most once per `durableEvery` of wall time, so that a run of saves
  // many times a second waits for the disk only a few times a second. The folder is created when
  // missing.
  explicit FolderStorage(std::string folder,
                         std::chrono::steady_clock::duration durableEvery = std::chrono::milliseconds(100));
  ReadResult read(const std::string& name, std::size_t limit) override;
  WriteResult replace(const std::string& name, const Bytes& bytes, Durability durability) override;
  WriteResult makeDurable(const std::string& name) override;
  bool durableWriteDue() override;
  // Compares the file's stamp with the one of the last replace: no read, one look at the folder.
  bool unchangedSinceReplace(const std::string& name) override;
  // A hard link where the file system has them: the copy costs no sync of its own. Elsewhere a
  // durable copy.
  WriteResult keepCopy(const std::string& name, const std::string& copy) override;
  // To `name` + "." + label + "-YYYYMMDD-HHMMSS" in local time, with "-2", "-3", ... when taken.
  SetAsideResult setAside(const std::string& name, const std::string& label) override;
  std::string where(const std::string& name) const override { return path(name); }
  const std::string& folder() const { return folder_; }

  // Whether `entry` is a name that this storage gives its temporary files for `name`.
  static bool isTemporaryOf(const std::string& entry, const std::string& name);

 private:
  std::string path(const std::string& name) const;
  // The temporaries of the file at `target` are "TARGET.tmp-PID-N".
  std::string temporaryPrefix(const std::string& target);
  // Creates a temporary file for `name` under a name that no other file holds, open for writing.
  // Returns -1 with errno set when none could be made.
  int createTemporary(const std::string& name, std::string& temporary);
  // Removes the temporary files of `name` left by programs that no longer run, once per name.
  void removeStaleTemporaries(const std::string& name);
  WriteResult replaceThrough(const std::string& name, const std::string& target, const Bytes& bytes,
                             Durability durability);
  // Makes the temporary file the target, as one step. False with errno set when it could not.
  bool putInPlace(const std::string& temporary, const std::string& target);
  void noteDurableWrite() { lastDurable_ = std::chrono::steady_clock::now(); }

  std::string folder_;
  std::chrono::steady_clock::duration durableEvery_;
  std::chrono::steady_clock::time_point lastDurable_{};
  bool anyDurable_ = false;
  std::set<std::string> cleaned_;
  unsigned temporaries_ = 0;
  long pid_ = 0;
  bool exchangeWorks_ = true;
  std::map<std::string, FileStamp> stamps_;  // of each file as its last replace left it
};

}  // namespace delve
