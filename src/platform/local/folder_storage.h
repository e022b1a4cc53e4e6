// Files in a folder of the disk, replaced crash-safely: the new bytes go to a temporary file in
// the same folder, which is flushed, synced and then renamed over the old one.
#pragma once

#include <string>

#include "platform/storage.h"

namespace delve {

class FolderStorage : public Storage {
 public:
  // The folder is created when missing.
  explicit FolderStorage(std::string folder);
  std::optional<Bytes> read(const std::string& name) override;
  bool replace(const std::string& name, const Bytes& bytes) override;
  const std::string& folder() const { return folder_; }

 private:
  std::string path(const std::string& name) const;
  std::string folder_;
};

}  // namespace delve
