// The save folder on the disk: whole replaces, reads that stop at their limit, temporaries that no
// stale entry can block, copies as links, files moved aside without replacing any, and the
// durable writes' pace.
#include "platform/local/folder_storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace delve {
namespace {

constexpr std::size_t kLimit = 1 << 20;

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

Bytes readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The bytes of a file that was found; nothing for a missing or an unreadable one.
std::optional<Bytes> found(const ReadResult& result) {
  if (!result.isFound()) return std::nullopt;
  return result.bytes;
}

std::vector<std::string> entries(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FolderStorage, ReplacesWholeFilesInARealFolder) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  EXPECT_TRUE(storage.read("default1.ini", kLimit).isMissing());
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("first, longer content"), Durability::Durable));
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("second"), Durability::Quick));
  EXPECT_EQ(found(storage.read("default1.ini", kLimit)), bytesOf("second"));
  ASSERT_TRUE(storage.replace("empty", {}, Durability::Durable));
  EXPECT_EQ(found(storage.read("empty", kLimit)), Bytes{});
  EXPECT_EQ(entries(temp), (std::vector<std::string>{"default1.ini", "empty"})) << "no temporary stays";
}

TEST(FolderStorage, CreatesAMissingFolder) {
  TempFolder temp;
  FolderStorage storage(temp / "a/b");
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("x"), Durability::Durable));
  EXPECT_EQ(readWhole(temp / "a/b/default1.ini"), bytesOf("x"));
}

TEST(FolderStorage, FolderThatCannotBeMadeFailsWithoutCrashing) {
  TempFolder temp;
  std::ofstream(temp / "plain") << "a file, not a folder";
  FolderStorage storage(temp / "plain/sub");
  EXPECT_FALSE(storage.replace("default1.ini", bytesOf("x"), Durability::Durable));
  EXPECT_TRUE(storage.read("default1.ini", kLimit).isMissing()) << "nothing can lie under a plain file";
}

TEST(FolderStorage, FailedReplaceLeavesTheOldFileAndNoTemporary) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  // A folder in the file's place: the rename fails and the temporary file is cleaned up.
  std::filesystem::create_directory(temp / "taken");
  EXPECT_FALSE(storage.replace("taken", bytesOf("new"), Durability::Durable));
  EXPECT_EQ(entries(temp), std::vector<std::string>{"taken"});
}

// A crash may leave anything under a temporary's name, and other programs their own files beside
// a save: no save may fail for them, and only our plain files of programs that ended are removed.
TEST(FolderStorage, StaleTemporariesNeverBlockASave) {
  TempFolder temp;
  std::filesystem::create_directory(temp / "default1.ini.tmp");
  std::ofstream(temp / "default1.ini.bak.tmp") << "somebody else's";
  const std::string running = "default1.ini.tmp-" + std::to_string(::getppid()) + "-1";
  const std::string ended = "default1.ini.tmp-999999999-4";
  const std::string endedFolder = "default1.ini.tmp-999999998-1";
  std::ofstream(temp / running) << "another game's write in progress";
  std::ofstream(temp / ended) << "left by a crash";
  std::filesystem::create_directory(temp / endedFolder);
  std::ofstream(temp / "other.tmp-999999999-4") << "not a temporary of the save";

  FolderStorage storage(temp.path().string());
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(storage.replace("default1.ini", bytesOf("save " + std::to_string(i)), Durability::Quick));
  EXPECT_EQ(readWhole(temp / "default1.ini"), bytesOf("save 2"));
  EXPECT_EQ(entries(temp),
            (std::vector<std::string>{"default1.ini", "default1.ini.bak.tmp", "default1.ini.tmp", running,
                                      endedFolder, "other.tmp-999999999-4"}));
}

// A run that ended while writing the file left its temporary; the next run's first step is keeping
// the copy: the old temporary goes before a new one is made, so that a crash leaves at most one.
TEST(FolderStorage, KeepingACopyFirstRemovesTheFilesLeftoverTemporaries) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("save"), Durability::Durable));
  FolderStorage next(temp.path().string());
  std::ofstream(temp / "default1.ini.tmp-999999999-7") << "left by a crash";
  ASSERT_TRUE(next.keepCopy("default1.ini", "default1.ini.bak"));
  EXPECT_EQ(entries(temp), (std::vector<std::string>{"default1.ini", "default1.ini.bak"}));
}

TEST(FolderStorage, NamesItsTemporaries) {
  struct Case {
    const char* entry;
    bool temporary;
  } cases[] = {
      {"default1.ini.tmp", false},      {"default1.ini.tmp-12-3", true},  {"default1.ini.tmp-12-", false},
      {"default1.ini.tmp-12", false},   {"default1.ini.tmp-x-3", false},  {"default1.ini.tmp-0-3", false},
      {"default1.ini.tmpx", false},     {"default1.ini", false},          {"default1.ini.bak.tmp-1-1", false},
      {"default1.ini.tmp-1-2x", false}, {"xdefault1.ini.tmp-1-1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FolderStorage::isTemporaryOf(c.entry, "default1.ini"), c.temporary) << c.entry;
}

TEST(FolderStorage, ReadsAtMostItsLimit) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  ASSERT_TRUE(storage.replace("exact", Bytes(100, 1), Durability::Quick));
  ASSERT_TRUE(storage.replace("over", Bytes(101, 1), Durability::Quick));
  EXPECT_EQ(storage.read("exact", 100).bytes.size(), 100u);
  EXPECT_TRUE(storage.read("over", 100).isTooLarge());
  EXPECT_EQ(storage.read("over", 100).reason, "larger than 100 bytes");
  {
    // A sparse gigabyte is answered from its size alone.
    std::ofstream huge(temp / "huge", std::ios::binary);
    huge.seekp((std::streamoff{1} << 30) - 1);
    huge.put('x');
  }
  EXPECT_TRUE(storage.read("huge", kLimit).isTooLarge());
  // A stream with no size stops one byte past the limit.
  EXPECT_TRUE(readWholeFile("/dev/zero", 1000, false).isTooLarge());
  EXPECT_EQ(readWholeFile("/dev/null", 1000, false).bytes.size(), 0u);
}

// How the read of a file that may not be read ends, as a user without special rights sees it: the
// tests may run as root, who reads everything, so then the read runs in a child that gives up root.
ReadResult readAsPlainUser(const std::string& folder, const std::string& name) {
  if (::geteuid() != 0) return FolderStorage(folder).read(name, kLimit);
  int pipe[2];
  if (::pipe(pipe) != 0) return ReadResult::missing();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    const int nobody = 65534;
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(9);
    const ReadResult result = FolderStorage(folder).read(name, kLimit);
    const char status = static_cast<char>(result.status);
    if (::write(pipe[1], &status, 1) != 1) ::_exit(8);
    if (::write(pipe[1], result.reason.data(), result.reason.size()) < 0) ::_exit(7);
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, std::size_t(n));
  ::close(pipe[0]);
  ::waitpid(child, nullptr, 0);
  if (answer.empty()) return ReadResult::unreadable("the child could not report");
  ReadResult result;
  result.status = static_cast<ReadResult::Status>(answer[0]);
  result.reason = answer.substr(1);
  return result;
}

TEST(FolderStorage, TellsAMissingFileFromOneThatCannotBeRead) {
  TempFolder temp;
  std::filesystem::permissions(temp.path(), std::filesystem::perms::owner_all |
                                                std::filesystem::perms::others_read |
                                                std::filesystem::perms::others_exec);
  std::filesystem::create_directory(temp / "folder");
  ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0644), 0);
  std::ofstream(temp / "secret") << "[w]";
  std::filesystem::permissions(temp / "secret", std::filesystem::perms::none);
  struct Case {
    const char* name;
    ReadResult::Status status;
    const char* reason;
  } cases[] = {
      {"missing", ReadResult::Status::Missing, ""},
      {"folder", ReadResult::Status::Unreadable, "Is a directory"},
      {"pipe", ReadResult::Status::Unreadable, "not a regular file"},
      {"secret", ReadResult::Status::Unreadable, "Permission denied"},
  };
  for (const Case& c : cases) {
    const ReadResult result = readAsPlainUser(temp.path().string(), c.name);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.reason, c.reason) << c.name;
  }
}

TEST(FolderStorage, KeptCopyIsALinkThatTheNextReplaceLeavesWithTheOldBytes) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("old"), Durability::Durable));
  ASSERT_TRUE(storage.keepCopy("default1.ini", "default1.ini.bak"));
  EXPECT_TRUE(std::filesystem::equivalent(temp / "default1.ini", temp / "default1.ini.bak"))
      << "a link costs no copy and no sync";
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("new"), Durability::Durable));
  EXPECT_EQ(readWhole(temp / "default1.ini"), bytesOf("new"));
  EXPECT_EQ(readWhole(temp / "default1.ini.bak"), bytesOf("old"));

  // A crash between keeping the copy and replacing the file leaves the two as one file: keeping it
  // again leaves no temporary, and the next replace still leaves the copy as it was.
  ASSERT_TRUE(storage.keepCopy("default1.ini", "default1.ini.bak"));
  ASSERT_TRUE(storage.keepCopy("default1.ini", "default1.ini.bak"));
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("newer"), Durability::Durable));
  EXPECT_EQ(readWhole(temp / "default1.ini"), bytesOf("newer"));
  EXPECT_EQ(readWhole(temp / "default1.ini.bak"), bytesOf("new"));
  EXPECT_FALSE(storage.keepCopy("none", "none.bak"));
  EXPECT_EQ(entries(temp), (std::vector<std::string>{"default1.ini", "default1.ini.bak"}));
}

TEST(FolderStorage, SetAsideNeverReplacesAFileAlreadyThere) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  std::vector<std::string> kept;
  for (const char* bytes : {"first", "second", "third"}) {
    ASSERT_TRUE(storage.replace("default1.ini", bytesOf(bytes), Durability::Quick));
    const SetAsideResult aside = storage.setAside("default1.ini", "damaged");
    ASSERT_TRUE(aside.result) << aside.result.reason;
    EXPECT_TRUE(aside.name.starts_with("default1.ini.damaged-")) << aside.name;
    EXPECT_EQ(readWhole(temp / aside.name), bytesOf(bytes));
    kept.push_back(aside.name);
  }
  // Within one second the names differ by their ending alone.
  EXPECT_EQ(std::set<std::string>(kept.begin(), kept.end()).size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(temp / "default1.ini"));
  EXPECT_FALSE(storage.setAside("default1.ini", "damaged").result) << "nothing there to move";
}

TEST(FolderStorage, DurableWritesAreDueAtMostOncePerInterval) {
  TempFolder temp;
  FolderStorage rare(temp.path().string(), std::chrono::hours(1));
  EXPECT_TRUE(rare.durableWriteDue()) << "the first write of a run";
  ASSERT_TRUE(rare.replace("a", bytesOf("1"), Durability::Quick));
  EXPECT_TRUE(rare.durableWriteDue()) << "a quick write waited for nothing";
  ASSERT_TRUE(rare.replace("a", bytesOf("2"), Durability::Durable));
  EXPECT_FALSE(rare.durableWriteDue());
  ASSERT_TRUE(rare.replace("a", bytesOf("3"), Durability::Quick));
  EXPECT_FALSE(rare.durableWriteDue());
  FolderStorage always(temp.path().string(), std::chrono::seconds(0));
  ASSERT_TRUE(always.makeDurable("a"));
  EXPECT_TRUE(always.durableWriteDue());
}

}  // namespace
}  // namespace delve
