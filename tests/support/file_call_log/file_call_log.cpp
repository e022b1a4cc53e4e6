// A library to preload into the real program: it writes a line for every call on the files of one
// folder (opens, writes, syncs, renames, links, removals and closes), with the call's result, so
// that a test can check their order; and it can make one of those calls fail.
//
//   DELVE_CALL_FOLDER  the folder whose files are logged (the save folder)
//   DELVE_CALL_LOG     where the lines go
//   DELVE_CALL_FAIL    "NAME:N" makes the N-th call NAME (rename, renameat2, link, fsync, ...) on the
//                      folder fail with EIO
//
// A line: "<microseconds> <call> <path> [<second path>] [<flags>] = <result> [<errno>]"; an open
// gives its flags and its result is the file descriptor, and a call on a file descriptor gives it
// before the path it was opened with.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

namespace {

struct Log {
  std::string folder;
  int fd = -1;
  std::string failName;
  long failAt = 0;
  long counts[16] = {};
  std::string paths[4096];  // by file descriptor
  std::mutex lock;

  Log() {
    const char* f = std::getenv("DELVE_CALL_FOLDER");
    const char* out = std::getenv("DELVE_CALL_LOG");
    if (f == nullptr || out == nullptr) return;
    folder = f;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    fd =
        static_cast<int>(::syscall(SYS_openat, AT_FDCWD, out, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644));
    if (const char* fail = std::getenv("DELVE_CALL_FAIL")) {
      const char* colon = std::strchr(fail, ':');
      if (colon != nullptr) {
        failName.assign(fail, colon);
        failAt = std::atol(colon + 1);
      }
    }
  }
};

Log& log() {
  static Log instance;
  return instance;
}

// Whether the path lies in the watched folder (as the game names it: folder + name).
bool watched(const char* path) {
  const Log& l = log();
  if (l.fd < 0 || path == nullptr) return false;
  std::string p = path;
  return p.compare(0, l.folder.size(), l.folder) == 0 || (p + "/").compare(0, l.folder.size(), l.folder) == 0;
}

std::string nameOf(const char* path) {
  std::string p = path;
  return p.size() >= log().folder.size() ? p.substr(log().folder.size()) : p;
}

void line(const std::string& text) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const std::string out = std::to_string(now.tv_sec * 1000000 + now.tv_nsec / 1000) + " " + text + "\n";
  ::syscall(SYS_write, log().fd, out.data(), out.size());
}

std::string result(long r, int error) {
  return r < 0 ? "= -1 " + std::to_string(error) : "= " + std::to_string(r);
}

// The n-th call of this name on the folder fails, when asked for.
bool injectFailure(const char* name) {
  Log& l = log();
  if (l.failName != name) return false;
  return ++l.counts[0] == l.failAt;
}

template <class F>
F real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

int logOpen(const char* call, const char* path, int flags, int fd, int error) {
  if (fd >= 0 && fd < 4096) log().paths[fd] = nameOf(path);
  line(std::string(call) + " " + nameOf(path) + " " + std::to_string(flags) + " " + result(fd, error));
  errno = error;
  return fd;
}

using OpenAt = int (*)(int, const char*, int, ...);
using Open = int (*)(const char*, int, ...);

int openThrough(const char* call, const char* path, int flags, mode_t mode) {
  static const Open open = real<Open>("open");
  const int fd = open(path, flags, mode);
  if (!watched(path)) return fd;
  std::lock_guard<std::mutex> guard(log().lock);
  return logOpen(call, path, flags, fd, errno);
}

int openAtThrough(const char* call, int dir, const char* path, int flags, mode_t mode) {
  static const OpenAt openat = real<OpenAt>("openat");
  const int fd = openat(dir, path, flags, mode);
  if (!watched(path)) return fd;
  std::lock_guard<std::mutex> guard(log().lock);
  return logOpen(call, path, flags, fd, errno);
}

mode_t modeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE
             ? static_cast<mode_t>(va_arg(arguments, int))
             : 0;
}

// A call on a file descriptor of the folder: logged by its path.
template <class Call>
long onDescriptor(const char* name, int fd, Call call) {
  const bool ours = log().fd >= 0 && fd >= 0 && fd < 4096 && !log().paths[fd].empty();
  if (!ours) return call();
  std::lock_guard<std::mutex> guard(log().lock);
  long r;
  int error;
  if (injectFailure(name)) {
    r = -1;
    error = EIO;
  } else {
    r = call();
    error = errno;
  }
  line(std::string(name) + " " + std::to_string(fd) + " " + log().paths[fd] + " " + result(r, error));
  if (std::strcmp(name, "close") == 0) log().paths[fd].clear();
  errno = error;
  return r;
}

// A call on one or two paths of the folder.
template <class Call>
int onPaths(const char* name, const char* first, const char* second, unsigned flags, Call call) {
  if (!watched(first) && !watched(second)) return call();
  std::lock_guard<std::mutex> guard(log().lock);
  int r;
  int error;
  if (injectFailure(name)) {
    r = -1;
    error = EIO;
  } else {
    r = call();
    error = errno;
  }
  std::string text = std::string(name) + " " + nameOf(first);
  if (second != nullptr) text += " " + nameOf(second);
  if (flags != 0) text += " " + std::to_string(flags);
  line(text + " " + result(r, error));
  errno = error;
  return r;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  return openThrough("open", path, flags, mode);
}
int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  return openThrough("open", path, flags, mode);
}
int __open_2(const char* path, int flags) {
  return openThrough("open", path, flags, 0);
}
int __open64_2(const char* path, int flags) {
  return openThrough("open", path, flags, 0);
}
int openat(int dir, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  return openAtThrough("open", dir, path, flags, mode);
}
int openat64(int dir, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  return openAtThrough("open", dir, path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t size) {
  static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
  return onDescriptor("write", fd, [&] { return static_cast<long>(next(fd, bytes, size)); });
}
int fsync(int fd) {
  static const auto next = real<int (*)(int)>("fsync");
  return static_cast<int>(onDescriptor("fsync", fd, [&] { return static_cast<long>(next(fd)); }));
}
int fdatasync(int fd) {
  static const auto next = real<int (*)(int)>("fdatasync");
  return static_cast<int>(onDescriptor("fdatasync", fd, [&] { return static_cast<long>(next(fd)); }));
}
int close(int fd) {
  static const auto next = real<int (*)(int)>("close");
  return static_cast<int>(onDescriptor("close", fd, [&] { return static_cast<long>(next(fd)); }));
}

int rename(const char* from, const char* to) {
  static const auto next = real<int (*)(const char*, const char*)>("rename");
  return onPaths("rename", from, to, 0, [&] { return next(from, to); });
}
int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
  return onPaths("rename", from, to, 0, [&] { return next(fromDir, from, toDir, to); });
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  static const auto next = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  return onPaths("renameat2", from, to, flags, [&] { return next(fromDir, from, toDir, to, flags); });
}
int link(const char* from, const char* to) {
  static const auto next = real<int (*)(const char*, const char*)>("link");
  return onPaths("link", from, to, 0, [&] { return next(from, to); });
}
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static const auto next = real<int (*)(int, const char*, int, const char*, int)>("linkat");
  return onPaths("link", from, to, 0, [&] { return next(fromDir, from, toDir, to, flags); });
}
int unlink(const char* path) {
  static const auto next = real<int (*)(const char*)>("unlink");
  return onPaths("unlink", path, nullptr, 0, [&] { return next(path); });
}
int unlinkat(int dir, const char* path, int flags) {
  static const auto next = real<int (*)(int, const char*, int)>("unlinkat");
  return onPaths("unlink", path, nullptr, 0, [&] { return next(dir, path, flags); });
}
}
