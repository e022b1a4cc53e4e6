// Leaving the game from outside (the window closed, the system ending the app) writes the save first.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

// Reads the child's stderr until the window says it presented its first frame, or the time is up.
bool awaitFirstPresent(int fd, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::string seen;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;  // the child is gone
    seen.append(buffer, std::size_t(n));
    if (seen.find("first present at") != std::string::npos) return true;
  }
  return false;
}

TEST(Leaving, TerminationWritesTheSaveBeforeTheFirstAutosave) {
  const auto dir = std::filesystem::temp_directory_path() / ("delve_leave_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  int errors[2];
  ASSERT_EQ(::pipe(errors), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(errors[1], STDERR_FILENO);
    ::close(errors[0]);
    ::close(errors[1]);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The window tells the moment it first showed a frame: by then start-up has run.
    ::setenv("DELVE_REPORT_FIRST_PRESENT", "1", 1);
    // Under the sanitizers: the system's EGL and driver libraries that a window loads keep some
    // memory to the end, which is not this program's leak and would turn the exit code to 1.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
    const std::string saveDir = dir.string();
    ::execl(DELVE_EXE_PATH, DELVE_EXE_PATH, "--save-dir", saveDir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(errors[1]);
  // The window game runs in real time: the first autosave would come only after 10 seconds.
  const bool presented = awaitFirstPresent(errors[0], std::chrono::seconds(30));
  ::kill(child, SIGTERM);  // SDL turns it into a quit event, as a closed window
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(errors[0]);
  ASSERT_TRUE(presented) << "the game never presented its first frame";
  EXPECT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "default1.ini"));
  std::filesystem::remove_all(dir);
}

}  // namespace
