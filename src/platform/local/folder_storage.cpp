#include "platform/local/folder_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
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

constexpr std::string_view kTemporaryMark = ".tmp";

// The process that made a temporary "NAME.tmp-PID-N", or -1 when `entry` is no temporary of
// `name`. Nothing else is taken for ours: a save exported next to other files must never remove
// a "NAME.tmp" of somebody else's.
long temporaryOwner(std::string_view entry, std::string_view name) {
  if (!entry.starts_with(name)) return -1;
  entry.remove_prefix(name.size());
  if (!entry.starts_with(kTemporaryMark)) return -1;
  entry.remove_prefix(kTemporaryMark.size());
  if (!entry.starts_with('-')) return -1;
  entry.remove_prefix(1);
  const std::size_t dash = entry.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == entry.size()) return -1;
  long pid = 0;
  auto [end, error] = std::from_chars(entry.data(), entry.data() + dash, pid);
  if (error != std::errc{} || end != entry.data() + dash || pid <= 0) return -1;
  unsigned long serial = 0;
  auto [serialEnd, serialError] =
      std::from_chars(entry.data() + dash + 1, entry.data() + entry.size(), serial);
  if (serialError != std::errc{} || serialEnd != entry.data() + entry.size()) return -1;
  return pid;
}

bool processRuns(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

enum class Exchange { Done, Failed, NoTarget, Unsupported };

// Swapping the two names and removing the old file under the temporary's name is as much one step
// as a rename over it, and spares the file system the write-out that it starts for a file renamed
// over another: a quick save that the next one replaces never reaches the disk at all.
Exchange exchangeInto(const std::string& temporary, const std::string& target) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno == ENOENT) return Exchange::NoTarget;
    return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP ? Exchange::Unsupported : Exchange::Failed;
  }
  if (::unlink(temporary.c_str()) == 0) return Exchange::Done;
  // What was there is no plain file (a folder): put it back as it was.
  const int error = errno;
  ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
  errno = error;
  return Exchange::Failed;
#else
  (void)temporary;
  (void)target;
  return Exchange::Unsupported;
#endif
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::size_t limit, bool regularOnly) {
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
  const bool regular = S_ISREG(info.st_mode);
  if (regular && static_cast<std::uintmax_t>(info.st_size) > limit) return ReadResult::tooLarge(limit);
  // One read more than the file's size tells its end, and one more than the limit a file that
  // grew (or a pipe that goes on) past it.
  Bytes bytes(regular ? static_cast<std::size_t>(info.st_size) + 1 : std::min<std::size_t>(limit + 1, 65536));
  std::size_t got = 0;
  while (true) {
    if (got == bytes.size()) {
      if (got > limit) return ReadResult::tooLarge(limit);
      bytes.resize(std::min(limit + 1, bytes.size() * 2));
    }
    const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ReadResult::unreadable(systemReason(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (regular && got < bytes.size()) break;  // short of the size plus one: the end
  }
  if (got > limit) return ReadResult::tooLarge(limit);
  bytes.resize(got);
  return ReadResult::found(std::move(bytes));
}

FolderStorage::FolderStorage(std::string folder, std::chrono::steady_clock::duration durableEvery)
    : folder_(folder.empty() ? "." : std::move(folder)), durableEvery_(durableEvery) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

std::string FolderStorage::path(const std::string& name) const {
  return (std::filesystem::path(folder_) / name).string();
}

bool FolderStorage::isTemporaryOf(const std::string& entry, const std::string& name) {
  return temporaryOwner(entry, name) >= 0;
}

ReadResult FolderStorage::read(const std::string& name, std::size_t limit) {
  return readWholeFile(path(name), limit);
}

bool FolderStorage::durableWriteDue() {
  return !anyDurable_ || std::chrono::steady_clock::now() - lastDurable_ >= durableEvery_;
}

void FolderStorage::removeStaleTemporaries(const std::string& name) {
  if (!cleaned_.insert(name).second) return;
  DIR* folder = ::opendir(folder_.c_str());
  if (folder == nullptr) return;
  const long self = static_cast<long>(::getpid());
  while (const dirent* entry = ::readdir(folder)) {
    const long owner = temporaryOwner(entry->d_name, name);
    if (owner < 0) continue;
    // Ours from an earlier run, or from a program that ended while writing. Every temporary of
    // this run is renamed or removed before its call returns, so one under our own number is
    // left by an earlier program that had it.
    if (owner != self && processRuns(owner)) continue;
    struct stat info {};
    const std::string stale = path(entry->d_name);
    // Only plain files: a folder or anything else under such a name is not ours to remove.
    if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(stale.c_str());
  }
  ::closedir(folder);
}

std::string FolderStorage::temporaryPrefix(const std::string& target) {
  if (pid_ == 0) pid_ = static_cast<long>(::getpid());
  return target + std::string(kTemporaryMark) + "-" + std::to_string(pid_) + "-";
}

int FolderStorage::createTemporary(const std::string& name, std::string& temporary) {
  const std::string prefix = temporaryPrefix(path(name));
  // Exclusive: never into a file that is there already, which could be a link to a kept copy.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = prefix + std::to_string(++temporaries_);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

WriteResult FolderStorage::replace(const std::string& name, const Bytes& bytes, Durability durability) {
  return replaceThrough(name, path(name), bytes, durability);
}

WriteResult FolderStorage::replaceThrough(const std::string& name, const std::string& target,
                                          const Bytes& bytes, Durability durability) {
  removeStaleTemporaries(name);
  std::string temporary;
  FileHandle file(createTemporary(name, temporary));
  if (file.get() < 0) return WriteResult::failed(systemReason(errno));
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    return WriteResult::failed(systemReason(error));
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(file.get(), bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    if (n == 0) return fail(ENOSPC);  // a full disk may also show as a write of nothing
    written += static_cast<std::size_t>(n);
  }
  // A durable file's bytes must be on the disk before the rename makes them the file, or a power
  // cut could leave an empty file under the old name.
  if (durability == Durability::Durable) {
    if (::fsync(file.get()) != 0) return fail(errno);
    noteDurableWrite();
    anyDurable_ = true;
  }
  struct stat written_ {};
  const bool stamped = ::fstat(file.get(), &written_) == 0;
  if (!file.close()) return fail(errno);
  if (!putInPlace(temporary, target)) return fail(errno);
  if (stamped)
    stamps_[name] = FileStamp::of(written_);
  else
    stamps_.erase(name);
  // The folder is not synced: the file system keeps its renames and links in order, so a power cut
  // leaves either the old pair of files or the new one. Syncing it would only make this save
  // outlive a power cut a few seconds sooner, at the cost of a second wait for the disk.
  return WriteResult::done();
}

bool FolderStorage::putInPlace(const std::string& temporary, const std::string& target) {
  if (exchangeWorks_) {
    switch (exchangeInto(temporary, target)) {
      case Exchange::Done:
        return true;
      case Exchange::Failed:
        return false;
      case Exchange::Unsupported:
        exchangeWorks_ = false;
        break;
      case Exchange::NoTarget:
        break;
    }
  }
  return ::rename(temporary.c_str(), target.c_str()) == 0;
}

bool FolderStorage::unchangedSinceReplace(const std::string& name) {
  const auto stamp = stamps_.find(name);
  if (stamp == stamps_.end()) return false;
  struct stat now {};
  return ::stat(path(name).c_str(), &now) == 0 && FileStamp::of(now) == stamp->second;
}

WriteResult FolderStorage::makeDurable(const std::string& name) {
  FileHandle file(::open(path(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) return WriteResult::failed(systemReason(errno));
  if (::fsync(file.get()) != 0) return WriteResult::failed(systemReason(errno));
  noteDurableWrite();
  anyDurable_ = true;
  return WriteResult::done();
}

WriteResult FolderStorage::keepCopy(const std::string& name, const std::string& copy) {
  const std::string source = path(name), target = path(copy);
  // Already a link to the same file (a program ended between keeping it and replacing the
  // original): a rename between two links of one file would do nothing and leave its temporary.
  struct stat sourceInfo {};
  struct stat targetInfo {};
  if (::stat(source.c_str(), &sourceInfo) != 0) return WriteResult::failed(systemReason(errno));
  const bool targetThere = ::stat(target.c_str(), &targetInfo) == 0;
  if (targetThere && sourceInfo.st_dev == targetInfo.st_dev && sourceInfo.st_ino == targetInfo.st_ino)
    return WriteResult::done();

  // Both names' leftovers go before a new temporary of either is made: a run that ended while
  // writing the file, followed by one that ends while keeping its copy, leaves at most one.
  removeStaleTemporaries(name);
  removeStaleTemporaries(copy);
  const std::string prefix = temporaryPrefix(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temporary = prefix + std::to_string(++temporaries_);
    if (::link(source.c_str(), temporary.c_str()) == 0) {
      if (targetThere ? putInPlace(temporary, target) : ::rename(temporary.c_str(), target.c_str()) == 0)
        return WriteResult::done();
      const int error = errno;
      ::unlink(temporary.c_str());
      return WriteResult::failed(systemReason(error));
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return WriteResult::failed(systemReason(ENOENT));
    break;  // no hard links here (some file systems of memory cards): copy the bytes instead
  }
  ReadResult original = read(name, static_cast<std::size_t>(sourceInfo.st_size));
  if (!original.isFound())
    return WriteResult::failed(original.isMissing() ? systemReason(ENOENT) : original.reason);
  return replaceThrough(copy, target, original.bytes, Durability::Durable);
}

SetAsideResult FolderStorage::setAside(const std::string& name, const std::string& label) {
  const std::string source = path(name);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char moment[32];
  std::strftime(moment, sizeof moment, "%Y%m%d-%H%M%S", &local);
  const std::string base = name + "." + label + "-" + moment;
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    const std::string target = path(aside);
    // A link never replaces what is there; the original name goes once the new one holds it.
    if (::link(source.c_str(), target.c_str()) == 0) {
      ::unlink(source.c_str());
      stamps_.erase(name);
      return {WriteResult::done(), aside};
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) return {WriteResult::failed(systemReason(ENOENT)), {}};
    // No hard links here: a rename, once nothing is found under the new name.
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) continue;
    if (::rename(source.c_str(), target.c_str()) != 0) return {WriteResult::failed(systemReason(errno)), {}};
    stamps_.erase(name);
    return {WriteResult::done(), aside};
  }
  return {WriteResult::failed(systemReason(EEXIST)), {}};
}

}  // namespace delve
