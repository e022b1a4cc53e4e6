#include "core/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/scramble.h"
#include "platform/local/folder_storage.h"
#include "platform/local/memory_storage.h"
#include "support/temp_folder.h"

namespace delve {
namespace {

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

int keyNumber(std::string_view key) {
  return std::stoi(std::string(key.substr(1)));
}

// Every saved field gets its own value: wholes far beyond 2^53, fractions that have no short
// binary form, negatives and tiny numbers, so a key that lands in the wrong field shows.
Wp1 distinctState() {
  Wp1 state;
  int i = 0;
  for (const SaveKey& key : SaveFile::keys()) {
    ++i;
    double value = 0;
    switch (i % 4) {
      case 0:
        value = std::ldexp(1.0 + i / 128.0, 60 + i);
        break;
      case 1:
        value = i + 0.1;
        break;
      case 2:
        value = -(i * 1e17 + 0.5);
        break;
      default:
        value = i * 1e-300 / 3;
        break;
    }
    key.field.get(state) = value;
  }
  return state;
}

// What a load of nothing gives: the new-game values, except the two that start-up recomputes.
Wp1 newGameAfterLoad() {
  Wp1 state;
  state.weapondamage = 0;
  state.speedvar = 0;
  return state;
}

// The field that the key with this number holds, written out from the key table of the game's design
// and not from SaveFile's own table.
double fieldOfKey(const Wp1& w, int k) {
  const Accessory* accessories[] = {&w.ring, &w.earing, &w.shoulder, &w.pendant};
  if (k >= 11 && k <= 20) return w.build[k - 11];
  if (k >= 22 && k <= 29) return w.m[k - 21];
  if (k >= 30 && k <= 37) return w.ml[k - 29];
  if (k >= 46 && k <= 53) return k % 2 == 0 ? accessories[(k - 46) / 2]->op1 : accessories[(k - 46) / 2]->op2;
  if (k >= 54 && k <= 61)
    return k % 2 == 0 ? accessories[(k - 54) / 2]->index1 : accessories[(k - 54) / 2]->index2;
  if (k >= 62 && k <= 65) return accessories[k - 62]->worn;
  if (k >= 66 && k <= 69) return accessories[k - 66]->lv;
  if (k >= 74 && k <= 86) return w.option[k - 74];
  if (k >= 88 && k <= 90) return w.petlv[k - 87];
  if (k >= 97 && k <= 100) return w.potion[k - 96];
  if (k >= 106 && k <= 108) return w.petlv[k - 102];
  switch (k) {
    case 1:
    case 21:
      return w.money;
    case 2:
      return w.facebook;
    case 3:
      return w.playstore;
    case 4:
      return w.friendcc;
    case 5:
      return w.monsterhp;
    case 6:
      return w.stage;
    case 7:
      return w.weapondamage;
    case 8:
      return w.speedvar;
    case 9:
      return w.monsternum;
    case 10:
      return w.crystal;
    case 87:
      return w.weaponlevel;
    case 91:
      return w.head;
    case 92:
      return w.torso;
    case 93:
      return w.pant;
    case 94:
      return w.mine1cool;
    case 95:
      return w.mine2cool;
    case 96:
      return w.imiweaponlevel;
    case 101:
      return w.mine2open;
    case 102:
      return w.headskin;
    case 103:
      return w.torsoskin;
    case 104:
      return w.pantskin;
    case 105:
      return w.weaponskin;
    case 109:
      return w.sound;
    case 110:
      return w.restartdamage;
    case 111:
      return w.highstage;
    case 112:
      return w.plusstage;
    case 114:
      return w.stresslv;
    case 115:
      return w.stress;
  }
  ADD_FAILURE() << "no field for key w" << k;
  return 0;
}

bool isUnusedKeyNumber(int k) {
  return (k >= 38 && k <= 45) || (k >= 70 && k <= 73) || k == 113;
}

// The bytes of a file that was found; nothing for a missing or an unreadable one.
std::optional<Bytes> found(const ReadResult& result) {
  if (!result.isFound()) return std::nullopt;
  return result.bytes;
}

int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(Scramble, ReversesAndNegatesEveryByte) {
  struct Case {
    const char* name;
    Bytes in, out;
  } cases[] = {
      {"text abc", bytesOf("abc"), {0x9D, 0x9E, 0x9F}},
      {"empty stays empty", {}, {}},
      {"0 and 128 keep their value", {0x00, 0x80}, {0x80, 0x00}},
      {"1 and 255 swap", {0x01, 0xFF}, {0x01, 0xFF}},
      {"one byte", {0x10}, {0xF0}},
  };
  for (const Case& c : cases) EXPECT_EQ(scramble(c.in), c.out) << c.name;
}

TEST(Scramble, TwiceGivesBackTheInput) {
  Bytes every;
  for (int b = 0; b < 256; ++b) every.push_back(static_cast<std::uint8_t>(b));
  every.push_back(7);  // odd length, so the middle byte is negated in place
  EXPECT_EQ(scramble(scramble(every)), every);
}

TEST(SaveKeys, TableMatchesTheFileLayout) {
  auto keys = SaveFile::keys();
  ASSERT_EQ(keys.size(), 102u);
  std::vector<int> expected;
  for (int k = 1; k <= 115; ++k)
    if (!isUnusedKeyNumber(k)) expected.push_back(k);
  ASSERT_EQ(expected.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].key, "w" + std::to_string(expected[i])) << "row " << i;
    EXPECT_EQ(keys[i].loaded, expected[i] != 1) << keys[i].key << ": only w1 is never read back";
  }
}

TEST(SaveKeys, EveryKeyNamesItsOwnField) {
  // Writing through one key must change that key's field and no other key's, except that w1 and w21
  // are both money.
  auto keys = SaveFile::keys();
  for (const SaveKey& key : keys) {
    Wp1 state;
    key.field.get(state) = 123456.5;
    for (const SaveKey& other : keys) {
      bool same =
          &other == &key || std::set<std::string>{key.key, other.key} == std::set<std::string>{"w1", "w21"};
      EXPECT_EQ(other.field.read(state) == 123456.5, same) << key.key << " also changes " << other.key;
    }
    EXPECT_EQ(fieldOfKey(state, keyNumber(key.key)), 123456.5) << key.key << " holds the wrong field";
  }
}

TEST(SaveFile, RoundTripKeepsEveryKeyExactly) {
  MemoryStorage storage;
  std::ostringstream report;
  SaveFile save(storage, report);
  const Wp1 written = distinctState();
  ASSERT_TRUE(save.write(written));

  Wp1 loaded;
  save.load(loaded);
  for (const SaveKey& key : SaveFile::keys())
    EXPECT_EQ(key.field.read(loaded), key.field.read(written)) << key.key;
  EXPECT_TRUE(loaded == written) << "the load changed a field that is not saved";
  EXPECT_EQ(report.str(), "");
}

TEST(SaveFile, WrittenBytesAreTheScrambledIniText) {
  MemoryStorage storage;
  SaveFile save(storage);
  const Wp1 state = distinctState();
  ASSERT_TRUE(save.write(state));

  const Bytes& disk = storage.files().at("default1.ini");
  std::string text(disk.size(), '\0');
  for (std::size_t i = 0; i < disk.size(); ++i) text[i] = static_cast<char>(256 - disk[disk.size() - 1 - i]);

  std::istringstream lines(text);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "[w]");
  std::vector<int> order;
  std::string w1, w21;
  while (std::getline(lines, line)) {
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    const int k = keyNumber(key);
    order.push_back(k);
    double read = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
    ASSERT_TRUE(error == std::errc{} && end == value.data() + value.size()) << line;
    EXPECT_EQ(read, fieldOfKey(state, k)) << line;
    if (key == "w1") w1 = value;
    if (key == "w21") w21 = value;
  }
  EXPECT_EQ(order.size(), 102u);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 102u);
  EXPECT_FALSE(w1.empty());
  EXPECT_EQ(w1, w21);
}

TEST(SaveFile, NoFileGivesTheNewGame) {
  MemoryStorage storage;
  Wp1 state = distinctState();
  SaveFile(storage).load(state);
  EXPECT_TRUE(state == newGameAfterLoad());
}

TEST(SaveFile, MissingKeysGiveTheirDefaults) {
  MemoryStorage storage;
  storage.files()["default1.ini"] = scramble(bytesOf("[w]\nw6=12\n"));
  Wp1 state = distinctState();
  SaveFile(storage).load(state);
  Wp1 expected = newGameAfterLoad();
  expected.stage = 12;  // and the monster has 25 hit points on that floor
  EXPECT_TRUE(state == expected);
  EXPECT_EQ(state.monsterhp, 25);
}

TEST(SaveFile, MoneyComesFromW21Alone) {
  struct Case {
    const char* text;
    double money;
  } cases[] = {
      {"[w]\nw1=500\n", 0},
      {"[w]\nw21=7.5\n", 7.5},
      {"[w]\nw1=500\nw21=7.5\n", 7.5},
  };
  for (const Case& c : cases) {
    MemoryStorage storage;
    storage.files()["default1.ini"] = scramble(bytesOf(c.text));
    Wp1 state;
    state.money = 99;
    SaveFile(storage).load(state);
    EXPECT_EQ(state.money, c.money) << c.text;
  }
}

TEST(SaveFile, ReadsValuesLenientlyButOnlyFiniteNumbers) {
  struct Case {
    const char* value;
    double stage;
  } cases[] = {
      {"abc", 1},     {"inf", 1},      {"-inf", 1},
      {"nan", 1},     {"1e999", 1},    {"", 1},
      {"12abc", 1},   {"0x10", 1},     {"1,5", 1},
      {"\"\"", 1},    {"42", 42},      {" 42 ", 42},
      {"\"42\"", 42}, {"+7", 7},       {"-3.5", -3.5},
      {"1e20", 1e20}, {"7.000000", 7}, {"36028797018963971", 36028797018963971.0},
  };
  for (const Case& c : cases) {
    MemoryStorage storage;
    storage.files()["default1.ini"] = scramble(bytesOf(std::string("[w]\nw10=3\nw6=") + c.value + "\n"));
    Wp1 state;
    state.stage = 99;
    SaveFile(storage).load(state);
    EXPECT_EQ(state.stage, c.stage) << "value \"" << c.value << "\"";
    EXPECT_EQ(state.crystal, 3) << "value \"" << c.value << "\"";
  }
}

TEST(SaveFile, ParsesIniLinesLeniently) {
  struct Case {
    const char* name;
    const char* text;
    double stage;
  } cases[] = {
      {"windows line ends", "[w]\r\nw6=9\r\n", 9},
      {"blanks around key, value and section", "[ w ]\n  w6 = 9  \n", 9},
      {"no final line end", "[w]\nw6=9", 9},
      {"comments, junk and unknown keys", "[w]\n; note\njunk\nw999=1\nw38=4\nw021=3\nw6=9\n", 9},
      {"other sections are not read", "[x]\nw6=9\n", 1},
      {"keys before any section are not read", "w6=9\n[w]\nw10=1\n", 1},
      {"a later section ends w", "[w]\nw6=9\n[x]\nw6=4\n", 9},
      {"the first of repeated keys counts", "[w]\nw6=9\nw6=4\n", 9},
  };
  for (const Case& c : cases) {
    MemoryStorage storage;
    storage.files()["default1.ini"] = scramble(bytesOf(c.text));
    Wp1 state;
    SaveFile(storage).load(state);
    EXPECT_EQ(state.stage, c.stage) << c.name;
  }
}

class SaveBackup : public testing::Test {
 protected:
  SaveBackup() {
    first.money = 111;
    first.stage = 5;
    second.money = 222;
    second.stage = 9;
    EXPECT_TRUE(save.write(first));
    EXPECT_TRUE(save.write(second));
  }
  Bytes& file(const char* name) { return storage.files()[name]; }

  MemoryStorage storage;
  std::ostringstream report;
  SaveFile save{storage, report};
  Wp1 first, second;
};

TEST_F(SaveBackup, KeepsTheReplacedFile) {
  EXPECT_EQ(file("default1.ini"), scramble(bytesOf(SaveFile::text(second))));
  EXPECT_EQ(file("default1.ini.bak"), scramble(bytesOf(SaveFile::text(first))));
}

TEST_F(SaveBackup, FileThatYieldsNoKeyLoadsTheBackup) {
  struct Case {
    const char* name;
    Bytes disk;
  } cases[] = {
      {"empty", {}},
      {"garbage", {0x00, 0x13, 0xFE, 0x80, 0x41, 0x0A}},
      {"plain, unscrambled text", bytesOf("[w]\nw6=7\n")},
      {"only unreadable values", scramble(bytesOf("[w]\nw6=abc\nw21=nan\n"))},
      {"no w section", scramble(bytesOf("[v]\nw6=7\n"))},
  };
  for (const Case& c : cases) {
    file("default1.ini") = c.disk;
    report.str("");
    Wp1 state;
    save.load(state);
    EXPECT_EQ(state.money, 111) << c.name;
    EXPECT_EQ(state.stage, 5) << c.name;
    EXPECT_NE(report.str().find("backup"), std::string::npos) << c.name;
  }
}

TEST_F(SaveBackup, WithoutUsableBackupDamageGivesANewGameAndSaysSo) {
  file("default1.ini") = bytesOf("garbage");
  file("default1.ini.bak") = bytesOf("more garbage");
  Wp1 state = distinctState();
  save.load(state);
  EXPECT_TRUE(state == newGameAfterLoad());
  EXPECT_NE(report.str().find("new game"), std::string::npos);
}

TEST_F(SaveBackup, DamagedFileNeverReplacesTheBackup) {
  file("default1.ini") = bytesOf("garbage");
  Wp1 third;
  third.money = 333;
  ASSERT_TRUE(save.write(third));
  EXPECT_EQ(file("default1.ini.bak"), scramble(bytesOf(SaveFile::text(first))));
  EXPECT_EQ(file("default1.ini"), scramble(bytesOf(SaveFile::text(third))));
}

TEST_F(SaveBackup, FailedWriteKeepsTheFilesAndIsReportedOncePerRunOfFailures) {
  const Bytes before = file("default1.ini"), backupBefore = file("default1.ini.bak");
  Wp1 third;
  third.money = 333;
  storage.setFailWrites(true);
  EXPECT_FALSE(save.write(third));
  EXPECT_FALSE(save.write(third));
  EXPECT_FALSE(save.write(third));
  EXPECT_EQ(file("default1.ini"), before);
  EXPECT_EQ(file("default1.ini.bak"), backupBefore);
  EXPECT_EQ(lineCount(report.str()), 1) << report.str();
  EXPECT_NE(report.str().find("could not write memory/default1.ini: No space left on device"),
            std::string::npos)
      << "names the file where it lies and the system's reason: " << report.str();

  storage.setFailWrites(false);
  EXPECT_TRUE(save.write(third));
  storage.setFailWrites(true);
  EXPECT_FALSE(save.write(third));
  EXPECT_EQ(lineCount(report.str()), 2) << "a new failure after a good write is news again";

  Wp1 state;
  save.load(state);
  EXPECT_EQ(state.money, 333);
}

// A save that is there but cannot be read may hold progress that nobody has seen: it loads from
// the backup or stops the game, and it is never written over.
TEST_F(SaveBackup, UnreadableFileLoadsTheBackupAndIsNeverWrittenOver) {
  const Bytes before = file("default1.ini"), backupBefore = file("default1.ini.bak");
  storage.setUnreadable("default1.ini");
  Wp1 state;
  save.load(state);
  EXPECT_EQ(state.money, 111) << "the backup's state";
  EXPECT_NE(report.str().find("cannot read memory/default1.ini (Permission denied); loading its backup"),
            std::string::npos)
      << report.str();

  report.str("");
  const int writesBefore = storage.writes();
  state.money = 444;
  EXPECT_FALSE(save.write(state));
  EXPECT_FALSE(save.write(state));
  EXPECT_EQ(storage.writes(), writesBefore) << "nothing was even tried";
  EXPECT_EQ(file("default1.ini"), before);
  EXPECT_EQ(file("default1.ini.bak"), backupBefore);
  EXPECT_EQ(lineCount(report.str()), 1) << report.str();
  EXPECT_NE(report.str().find("memory/default1.ini"), std::string::npos) << report.str();
  EXPECT_NE(report.str().find("Permission denied"), std::string::npos) << report.str();
}

TEST_F(SaveBackup, UnreadableFileWithoutBackupThatLoadsStopsAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(MemoryStorage&)> backup;
    const char* told;
  } cases[] = {
      {"no backup", [](MemoryStorage& disk) { disk.files().erase("default1.ini.bak"); }, "is missing"},
      {"damaged backup", [](MemoryStorage& disk) { disk.files()["default1.ini.bak"] = bytesOf("junk"); },
       "is damaged"},
      {"unreadable backup", [](MemoryStorage& disk) { disk.setUnreadable("default1.ini.bak"); },
       "cannot be read (Permission denied)"},
  };
  for (const Case& c : cases) {
    MemoryStorage disk;
    disk.files() = storage.files();
    c.backup(disk);
    disk.setUnreadable("default1.ini");
    SaveFile stopped(disk, report);
    Wp1 state;
    try {
      stopped.load(state);
      ADD_FAILURE() << c.name << ": the load went on";
    } catch (const SaveUnreadable& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("cannot read memory/default1.ini (Permission denied)"), std::string::npos)
          << c.name << ": " << message;
      EXPECT_NE(message.find(c.told), std::string::npos) << c.name << ": " << message;
    }
    EXPECT_FALSE(stopped.write(state)) << c.name;
    EXPECT_EQ(disk.writes(), 0) << c.name << ": a stopped game writes nothing";
  }
}

TEST_F(SaveBackup, BackupThatCannotBeReadIsNeverWrittenOver) {
  const Bytes backupBefore = file("default1.ini.bak");
  storage.setUnreadable("default1.ini.bak");
  Wp1 third;
  third.money = 333;
  EXPECT_TRUE(save.write(third)) << "the save itself goes on";
  EXPECT_EQ(file("default1.ini"), scramble(bytesOf(SaveFile::text(third))));
  EXPECT_EQ(file("default1.ini.bak"), backupBefore);
  EXPECT_TRUE(storage.read("default1.ini.bak").isUnreadable());
  EXPECT_NE(report.str().find("memory/default1.ini.bak"), std::string::npos) << report.str();
}

Bytes readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(FolderStorage, ReplacesWholeFilesInARealFolder) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  EXPECT_TRUE(storage.read("default1.ini").isMissing());
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("first, longer content")));
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("second")));
  EXPECT_EQ(found(storage.read("default1.ini")), bytesOf("second"));
  ASSERT_TRUE(storage.replace("empty", {}));
  EXPECT_EQ(found(storage.read("empty")), Bytes{});
  EXPECT_FALSE(std::filesystem::exists(temp / "default1.ini.tmp")) << "the temporary file stays behind";
}

TEST(FolderStorage, CreatesAMissingFolder) {
  TempFolder temp;
  FolderStorage storage(temp / "a/b");
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("x")));
  EXPECT_EQ(readWhole(temp / "a/b/default1.ini"), bytesOf("x"));
}

TEST(FolderStorage, FolderThatCannotBeMadeFailsWithoutCrashing) {
  TempFolder temp;
  std::ofstream(temp / "plain") << "a file, not a folder";
  FolderStorage storage(temp / "plain/sub");
  EXPECT_FALSE(storage.replace("default1.ini", bytesOf("x")));
  EXPECT_TRUE(storage.read("default1.ini").isMissing()) << "nothing can lie under a plain file";
}

TEST(FolderStorage, FailedReplaceLeavesTheOldFile) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("old")));
  // A folder where the temporary file must go: the new bytes cannot even be written.
  std::filesystem::create_directory(temp / "default1.ini.tmp");
  EXPECT_FALSE(storage.replace("default1.ini", bytesOf("new")));
  EXPECT_EQ(found(storage.read("default1.ini")), bytesOf("old"));

  // A folder in the file's place: the rename fails and the temporary file is cleaned up.
  std::filesystem::create_directory(temp / "taken");
  EXPECT_FALSE(storage.replace("taken", bytesOf("new")));
  EXPECT_FALSE(std::filesystem::exists(temp / "taken.tmp"));
}

TEST(FolderStorage, SaveFileKeepsScrambledFileAndBackupOnDisk) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  SaveFile save(storage);
  Wp1 first = distinctState(), second = distinctState();
  second.money = 5;
  ASSERT_TRUE(save.write(first));
  ASSERT_TRUE(save.write(second));
  EXPECT_EQ(readWhole(temp / "default1.ini"), scramble(bytesOf(SaveFile::text(second))));
  EXPECT_EQ(readWhole(temp / "default1.ini.bak"), scramble(bytesOf(SaveFile::text(first))));
  Wp1 loaded;
  save.load(loaded);
  EXPECT_TRUE(loaded == second);
}

// How the read of a file that may not be read ends, as a user without special rights sees it: the
// tests may run as root, who reads everything, so then the read runs in a child that gives up root.
ReadResult readAsPlainUser(const std::string& folder, const std::string& name) {
  if (::geteuid() != 0) return FolderStorage(folder).read(name);
  int pipe[2];
  if (::pipe(pipe) != 0) return ReadResult::missing();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    const int nobody = 65534;
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(9);
    const ReadResult result = FolderStorage(folder).read(name);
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
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("old")));
  std::ofstream(temp / "default1.ini.tmp") << "left by a crash";
  ASSERT_TRUE(storage.keepCopy("default1.ini", "default1.ini.bak"));
  EXPECT_TRUE(std::filesystem::equivalent(temp / "default1.ini", temp / "default1.ini.bak"))
      << "a link costs no copy and no sync";
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("new")));
  EXPECT_EQ(readWhole(temp / "default1.ini"), bytesOf("new"));
  EXPECT_EQ(readWhole(temp / "default1.ini.bak"), bytesOf("old"));
  EXPECT_FALSE(std::filesystem::exists(temp / "default1.ini.tmp"));
  EXPECT_FALSE(std::filesystem::exists(temp / "default1.ini.bak.tmp"));

  // A crash between keeping the copy and replacing the file leaves the two as one file, and maybe
  // a temporary that is a link to it too: the next save must still leave the copy as it was.
  ASSERT_TRUE(storage.keepCopy("default1.ini", "default1.ini.bak"));
  ASSERT_TRUE(storage.keepCopy("default1.ini", "default1.ini.bak"));
  EXPECT_FALSE(std::filesystem::exists(temp / "default1.ini.tmp"));
  std::filesystem::create_hard_link(temp / "default1.ini.bak", temp / "default1.ini.tmp");
  ASSERT_TRUE(storage.replace("default1.ini", bytesOf("newer")));
  EXPECT_EQ(readWhole(temp / "default1.ini"), bytesOf("newer"));
  EXPECT_EQ(readWhole(temp / "default1.ini.bak"), bytesOf("new"));
  EXPECT_FALSE(storage.keepCopy("none", "none.bak"));
  EXPECT_FALSE(std::filesystem::exists(temp / "none.bak"));
}

}  // namespace
}  // namespace delve
