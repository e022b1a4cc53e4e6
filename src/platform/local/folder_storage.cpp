#include "platform/local/folder_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace delve {
namespace {

std::string systemReason(int error) {
  return std::strerror(error);
}

// Closes the file on every way out.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }
  // Closes now and tells whether the close itself went well (on some file systems it reports a
  // failed write).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

ReadResult readWholeFile(const std::string& path, bool regularOnly, std::size_t limit) {
  // Not blocking on open, so that a pipe in the save file's place cannot hang the start-up.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (regularOnly ? O_NONBLOCK : 0);
  FileHandle file(::open(path.c_str(), flags));
  if (file.get() < 0) {
    // ENOTDIR: a part of the path is a plain file, so nothing can lie there.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::missing();
    return ReadResult::unreadable(systemReason(errno));
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return ReadResult::unreadable(systemReason(errno));
  if (S_ISDIR(info.st_mode)) return ReadResult::unreadable(systemReason(EISDIR));
  if (regularOnly && !S_ISREG(info.st_mode)) return ReadResult::unreadable("not a regular file");
  const auto tooLarge = [&] {
    return ReadResult::unreadable("larger than " + std::to_string(limit) + " bytes");
  };
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > limit) return tooLarge();
  Bytes bytes;
  if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t buffer[8192];
  while (true) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ReadResult::unreadable(systemReason(errno));
    }
    if (n == 0) break;
    // A file may grow after the look at its size, and a pipe has none.
    if (static_cast<std::size_t>(n) > limit - bytes.size()) return tooLarge();
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return ReadResult::found(std::move(bytes));
}

FolderStorage::FolderStorage(std::string folder) : folder_(folder.empty() ? "." : std::move(folder)) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

std::string FolderStorage::path(const std::string& name) const {
  return (std::filesystem::path(folder_) / name).string();
}

ReadResult FolderStorage::read(const std::string& name) {
  return readWholeFile(path(name));
}

std::string FolderStorage::temporaryOf(const std::string& name) const {
  return path(name) + ".tmp";
}

WriteResult FolderStorage::replace(const std::string& name, const Bytes& bytes) {
  return replaceThrough(temporaryOf(name), path(name), bytes);
}

WriteResult FolderStorage::replaceThrough(const std::string& temporary, const std::string& target,
                                          const Bytes& bytes) {
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    return WriteResult::failed(systemReason(error));
  };
  // A new file every time, never one opened again: a temporary left by a crash may be a link to a
  // kept copy, and writing into it would change that copy in place.
  ::unlink(temporary.c_str());
  FileHandle file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (file.get() < 0) return WriteResult::failed(systemReason(errno));
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(file.get(), bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    if (n == 0) return fail(ENOSPC);  // a full disk may also show as a write of nothing
    written += static_cast<std::size_t>(n);
  }
  // The bytes must be on the disk before the rename makes them the file, or a power cut could
  // leave an empty file under the old name.
  if (::fsync(file.get()) != 0) return fail(errno);
  if (!file.close()) return fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
  // The folder is not synced: the file system keeps its renames and links in order, so a power cut
  // leaves either the old pair of files or the new one, both whole. Syncing it would only make this
  // save outlive a power cut a few seconds sooner, at the cost of a second wait for the disk.
  return WriteResult::done();
}

WriteResult FolderStorage::keepCopy(const std::string& name, const std::string& copy) {
  // Through the temporary name of `name` itself, which its next replace truncates anyway: one
  // temporary name for the pair, so that a crash at any moment leaves at most one stray file.
  const std::string source = path(name), target = path(copy), temporary = temporaryOf(name);
  ::unlink(temporary.c_str());  // left by a crash, or nothing
  if (::link(source.c_str(), temporary.c_str()) == 0) {
    if (::rename(temporary.c_str(), target.c_str()) == 0) {
      // Where the copy already was a link to the same file (a crash came between keeping it and
      // replacing the original), the rename does nothing and leaves the temporary behind.
      ::unlink(temporary.c_str());
      return WriteResult::done();
    }
    const int error = errno;
    ::unlink(temporary.c_str());
    return WriteResult::failed(systemReason(error));
  }
  if (errno == ENOENT) return WriteResult::failed(systemReason(ENOENT));
  // No hard links here (some file systems of memory cards): copy the bytes instead.
  ReadResult original = read(name);
  if (!original.isFound())
    return WriteResult::failed(original.isMissing() ? systemReason(ENOENT) : original.reason);
  return replaceThrough(temporary, target, original.bytes);
}

}  // namespace delve
