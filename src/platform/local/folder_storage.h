// Files in a folder of the disk, replaced crash-safely: the new bytes go to a temporary file in
// the same folder, which is flushed, synced and then renamed over the old one.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "platform/storage.h"

namespace delve {

// A file of the disk read whole. Missing means not there at all; anything else that keeps its
// bytes from us (permissions, an I/O error, a folder or a device in its place) is unreadable, with
// the system's reason. With `regularOnly` false a pipe or a device is read too (a script given as
// /dev/stdin); a folder never is. A file of more than `limit` bytes is unreadable, and is not read
// beyond its first `limit` + 1 bytes.
ReadResult readWholeFile(const std::string& path, bool regularOnly = true,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

class FolderStorage : public Storage {
 public:
  // The folder is created when missing.
  explicit FolderStorage(std::string folder);
  ReadResult read(const std::string& name) override;
  WriteResult replace(const std::string& name, const Bytes& bytes) override;
  // A hard link where the file system has them: the bytes are already on the disk and synced, so
  // the copy costs no sync of its own. Elsewhere a copy.
  WriteResult keepCopy(const std::string& name, const std::string& copy) override;
  std::string where(const std::string& name) const override { return path(name); }
  const std::string& folder() const { return folder_; }

 private:
  std::string path(const std::string& name) const;
  // One fixed temporary name per file: a temporary left by a crash is removed by the next write.
  std::string temporaryOf(const std::string& name) const;
  WriteResult replaceThrough(const std::string& temporary, const std::string& target, const Bytes& bytes);
  std::string folder_;
};

}  // namespace delve
