/*
 * Checks what a save writes and what a load makes of good, odd, damaged, unreadable and oversized
 * files. The tests for loading put scrambled text straight into a MemoryStorage under
 * default1.ini, run SaveFile::load and compare the resulting state; the tests for writing look at
 * the stored bytes, the backup and the report text. Key rows come from SaveFile::keys(), while
 * fieldOfKey gives a second, separately written mapping to hold them against. The backup tests
 * start from two completed writes, and the order of their later steps (spoil a file, load, write)
 * decides which file may be replaced. The last two tests repeat the essentials in a real folder.
 */
#include "core/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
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

// Text passed as a C string ends at its first zero byte, so an input that contains one has to be
// given as a byte list.
Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Drops the one-letter prefix, so "w21" gives 21. std::stoi throws when no digits follow, which
// fails the test that asked.
int keyNumber(std::string_view key) {
  return std::stoi(std::string(key.substr(1)));
}

// Every saved field gets its own value: wholes far beyond 2^53, fractions that have no short
// binary form, negatives and tiny numbers, so a key that lands in the wrong field shows.
Wp1 distinctState() {
  Wp1 state;
  int i = 0;
  // The rows for w1 and w21 both write money, so the later one wins: i = 1 stores 1.1, then i = 21
  // stores 21.1. Compare a loaded value with this state and not with what a single row was given.
  for (const SaveKey& key : SaveFile::keys()) {
    ++i;
    double value = 0;
    switch (i % 4) {
      case 0:
        // i = 4 gives 1.03125 * 2^64 and i = 100 gives 1.78125 * 2^160. The fraction i / 128 is
        // exact in binary, so these values test size and not rounding.
        value = std::ldexp(1.0 + i / 128.0, 60 + i);
        break;
      case 1:
        value = i + 0.1;
        break;
      case 2:
        value = -(i * 1e17 + 0.5);
        break;
      default:
        // i = 3 gives about 1e-300, tiny but still above the smallest normal double (about
        // 2.2e-308), so it keeps full precision and can be compared exactly.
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
  // The order of these pointers is the order of the key numbers: w46 to w61 use two keys per
  // accessory, w62 to w69 use one. Reordering the array would move every accessory key to another
  // field.
  const Accessory* accessories[] = {&w.ring, &w.earing, &w.shoulder, &w.pendant};
  // build and option count from 0, but m, ml, petlv and potion count from 1: w11 is build[0],
  // while w22 is m[1]. Slot 0 of those four arrays is reached by no key here.
  if (k >= 11 && k <= 20) return w.build[k - 11];
  if (k >= 22 && k <= 29) return w.m[k - 21];
  if (k >= 30 && k <= 37) return w.ml[k - 29];
  // Even keys hold op1 and odd keys op2 of the same accessory. For w49 the index is (49 - 46) / 2
  // = 1 by integer division, and 49 is odd, so it is earing.op2. The index1 and index2 keys below
  // work the same way from 54.
  if (k >= 46 && k <= 53) return k % 2 == 0 ? accessories[(k - 46) / 2]->op1 : accessories[(k - 46) / 2]->op2;
  if (k >= 54 && k <= 61)
    return k % 2 == 0 ? accessories[(k - 54) / 2]->index1 : accessories[(k - 54) / 2]->index2;
  if (k >= 62 && k <= 65) return accessories[k - 62]->worn;
  if (k >= 66 && k <= 69) return accessories[k - 66]->lv;
  if (k >= 74 && k <= 86) return w.option[k - 74];
  // petlv is split over two ranges of keys: w88 to w90 are petlv[1] to petlv[3], and w106 to w108,
  // further down, continue with petlv[4] to petlv[6].
  if (k >= 88 && k <= 90) return w.petlv[k - 87];
  if (k >= 97 && k <= 100) return w.potion[k - 96];
  if (k >= 106 && k <= 108) return w.petlv[k - 102];
  switch (k) {
    // Two keys share one field: both are written with the same amount, but a load takes money from
    // w21.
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
  // ADD_FAILURE records the failure without leaving the function, so a value must still be
  // returned and the caller goes on with its own comparison.
  ADD_FAILURE() << "no field for key w" << k;
  return 0;
}

// These are 8 + 4 + 1 = 13 numbers, which leaves 102 of the numbers 1 to 115 in use. The layout
// test builds its expected list from this.
bool isUnusedKeyNumber(int k) {
  return (k >= 38 && k <= 45) || (k >= 70 && k <= 73) || k == 113;
}

// Counts line ends and not lines, so a last line without one is not counted. The report tests rely
// on one line end per message.
int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The order of the bytes is reversed and each byte b becomes (256 - b) mod 256. For "abc" the
// bytes 61 62 63 turn into 63 62 61 and then 9D 9E 9F.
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
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
  // end.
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
  // This has to stop the test on a mismatch, because the loop below indexes expected by the row
  // number of keys.
  ASSERT_EQ(expected.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Rows must follow the key numbers upwards, skipping just the unused ones: row 20 is w21, and
    // row 37 is w46 because w38 to w45 are skipped.
    EXPECT_EQ(keys[i].key, "w" + std::to_string(expected[i])) << "row " << i;
    EXPECT_EQ(keys[i].loaded, expected[i] != 1) << keys[i].key << ": only w1 is never read back";
  }
}

TEST(SaveKeys, EveryKeyNamesItsOwnField) {
  // Writing through one key must change that key's field and no other key's, except that w1 and w21
  // are both money.
  auto keys = SaveFile::keys();
  for (const SaveKey& key : keys) {
    // A fresh state for each key, so that the mark left by an earlier key cannot be mistaken for
    // this one's.
    Wp1 state;
    // 123456.5 is exact in binary, so it can be compared with == after passing through a field.
    key.field.get(state) = 123456.5;
    for (const SaveKey& other : keys) {
      // The set of the two names makes the check work in both directions, w1 against w21 and w21
      // against w1. A key compared with itself is already covered by the address.
      bool same = &other == &key ||
                  std::set<std::string_view>{key.key, other.key} == std::set<std::string_view>{"w1", "w21"};
      EXPECT_EQ(other.field.read(state) == 123456.5, same) << key.key << " also changes " << other.key;
    }
    // The loop above shows that keys do not collide, but two swapped rows would still pass it.
    // Comparing with fieldOfKey catches the swap.
    EXPECT_EQ(fieldOfKey(state, keyNumber(key.key)), 123456.5) << key.key << " holds the wrong field";
  }
}

TEST(SaveFile, RoundTripKeepsEveryKeyExactly) {
  MemoryStorage storage;
  std::ostringstream report;
  SaveFile save(storage, report);
  const Wp1 written = distinctState();
  // Values are compared exactly after the load, so the text has to carry enough digits to restore
  // each double, including the huge and the tiny ones.
  ASSERT_TRUE(save.write(written));

  Wp1 loaded;
  save.load(loaded);
  // Comparing key by key names the key that went wrong; the whole-state comparison after it also
  // covers fields that no key holds.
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
  // Undoes the scrambling with its own formula instead of calling scramble(), so an error there
  // cannot cancel itself out. A stored 0 gives 256, which the cast to char turns back into 0.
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
    // from_chars stops at the first character that does not fit, so the end pointer is checked as
    // well: a value with anything after its number would otherwise pass.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
    ASSERT_TRUE(error == std::errc{} && end == value.data() + value.size()) << line;
    EXPECT_EQ(read, fieldOfKey(state, k)) << line;
    if (key == "w1") w1 = value;
    if (key == "w21") w21 = value;
  }
  EXPECT_EQ(order.size(), 102u);
  // is_sorted lets equal neighbours through, so the set size below is needed too. Together they
  // show 102 different keys in rising order.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 102u);
  EXPECT_FALSE(w1.empty());
  EXPECT_EQ(w1, w21);
}

TEST(SaveFile, NoFileGivesTheNewGame) {
  MemoryStorage storage;
  // Starts from a state full of other values, so a field that the load forgot to reset would show
  // up in the comparison.
  Wp1 state = distinctState();
  SaveFile(storage).load(state);
  EXPECT_TRUE(state == newGameAfterLoad());
}

TEST(SaveFile, MissingKeysGiveTheirDefaults) {
  MemoryStorage storage;
  // One readable key is enough for the file to count as a save, so the absent keys get defaults
  // and no backup is looked for.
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
    // 99 stands in neither the files nor the defaults, so a load that left money alone would be
    // noticed. The first case expects 0, the default, although w1 holds 500.
    state.money = 99;
    SaveFile(storage).load(state);
    EXPECT_EQ(state.money, c.money) << c.text;
  }
}

// Blanks and a pair of quotes around the value are dropped and a leading plus is accepted, but the
// number must then fill the whole value: "12abc" gives the default 1, not 12. The last case is
// 2^55 + 3; doubles of that size lie 8 apart, so both the file's text and the expected literal
// round to 36028797018963968.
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
    // w10 shows that a bad value spoils just its own key. It also keeps the file loadable: with
    // w6=abc alone no key could be read, and the file would count as damaged.
    storage.files()["default1.ini"] = scramble(bytesOf(std::string("[w]\nw10=3\nw6=") + c.value + "\n"));
    Wp1 state;
    state.stage = 99;
    SaveFile(storage).load(state);
    EXPECT_EQ(state.stage, c.stage) << "value \"" << c.value << "\"";
    EXPECT_EQ(state.crystal, 3) << "value \"" << c.value << "\"";
  }
}

// Where 1 is expected, w6 was not accepted and stage kept its default. A line that cannot be used
// is skipped and reading goes on, which is why w6=9 still counts after the junk and the unknown
// keys.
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

// Starts each test with second (money 222, stage 9) in default1.ini and first (money 111, stage 5)
// in its backup, both written by the same SaveFile. Tests that go on with save therefore also
// check what it does about files it wrote itself.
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
  // Goes straight to the stored bytes, so it also shows a file that is marked unreadable. It
  // creates an empty entry when the name is missing; ask storage.files().count() when absence is
  // the question.
  Bytes& file(const std::string& name) { return storage.files()[name]; }
  bool loads(const std::string& name) { return storage.files().count(name) && SaveFile::loads(file(name)); }
  // The files whose name starts as the save's and that are neither it nor its backup.
  std::vector<std::string> asides() {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : storage.files())
      if (name.starts_with("default1.ini.") && name != "default1.ini.bak") names.push_back(name);
    return names;
  }

  MemoryStorage storage;
  std::ostringstream report;
  // save refers to storage and report, so both must be declared before it: members are constructed
  // in the order of their declaration and destroyed in reverse.
  SaveFile save{storage, report};
  Wp1 first, second;
};

TEST_F(SaveBackup, KeepsTheReplacedFile) {
  EXPECT_EQ(file("default1.ini"), scramble(bytesOf(SaveFile::text(second))));
  EXPECT_EQ(file("default1.ini.bak"), scramble(bytesOf(SaveFile::text(first))));
}

// A file counts as damaged when no key can be read from it, whatever the cause. The load must then
// take the backup, still return true, and put a non-empty file aside under a new name.
TEST_F(SaveBackup, FileThatYieldsNoKeyLoadsTheBackupAndIsKept) {
  struct Case {
    const char* name;
    Bytes disk;
  } cases[] = {
      {"empty", {}},
      {"one byte", {0x41}},
      {"garbage", {0x00, 0x13, 0xFE, 0x80, 0x41, 0x0A}},
      {"plain, unscrambled text", bytesOf("[w]\nw6=7\n")},
      {"only unreadable values", scramble(bytesOf("[w]\nw6=abc\nw21=nan\n"))},
      {"no w section", scramble(bytesOf("[v]\nw6=7\n"))},
      {"cut short: the section header is lost",
       [&] {
         // Scrambling reverses the text, so the end of the file holds its beginning: dropping the
         // last 3 bytes removes "[w]". The key lines are still there, but they now belong to no
         // section and are not read.
         const Bytes whole = scramble(bytesOf(SaveFile::text(second)));
         return Bytes(whole.begin(), whole.end() - 3);
       }()},
      {"larger than a save can be", Bytes(SaveFile::kMaxBytes + 1, 0x41)},
  };
  for (const Case& c : cases) {
    MemoryStorage disk;
    // The backup here is the fixture's newer save, so 222 and 9 can come from nowhere but the
    // backup.
    disk.files()["default1.ini.bak"] = file("default1.ini");
    disk.files()["default1.ini"] = c.disk;
    std::ostringstream told;
    SaveFile run(disk, told);
    Wp1 state;
    ASSERT_TRUE(run.load(state)) << c.name;
    EXPECT_EQ(state.money, 222) << c.name;
    EXPECT_EQ(state.stage, 9) << c.name;
    EXPECT_NE(told.str().find("loading its backup memory/default1.ini.bak"), std::string::npos) << c.name;
    // Whatever a non-empty file holds might be progress: it is kept, not written over.
    const bool kept = !c.disk.empty();
    // count() is used because files()["..."] would create the entry it asks about. An empty file
    // holds nothing worth keeping, so no copy is expected for it.
    EXPECT_EQ(disk.files().count("default1.ini.damaged-1"), kept ? 1u : 0u) << c.name;
    if (kept) {
      EXPECT_EQ(disk.files()["default1.ini.damaged-1"], c.disk) << c.name;
      EXPECT_NE(told.str().find("kept the save that could not be loaded as memory/default1.ini.damaged-1"),
                std::string::npos)
          << c.name << ": " << told.str();
      EXPECT_NE(run.takeNotice().find("memory/default1.ini.damaged-1"), std::string::npos) << c.name;
    }
    EXPECT_TRUE(run.write(state)) << c.name;
    EXPECT_TRUE(SaveFile::loads(disk.files()["default1.ini"])) << c.name;
  }
}

// Whatever this run wrote before, the backup becomes only a file that loads: an empty file once
// passed for this run's own last write and emptied a good backup.
TEST(SaveBackupRule, OnlyAFileThatLoadsBecomesTheBackup) {
  Wp1 good;
  good.money = 777;
  good.stage = 40;
  const Bytes goodBytes = scramble(bytesOf(SaveFile::text(good)));
  struct Case {
    const char* name;
    Bytes main;
  } cases[] = {
      {"a 0-byte main", {}},
      {"a 1-byte main", {0x41}},
      {"a damaged main", bytesOf("not a save at all")},
  };
  for (const Case& c : cases) {
    // The failing variant leaves no loadable main file after the first write, so the old backup is
    // the one good save left and must survive the next write too.
    for (const bool firstWriteFails : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (firstWriteFails ? ", the first write failing" : ""));
      MemoryStorage disk;
      disk.files()["default1.ini"] = c.main;
      disk.files()["default1.ini.bak"] = goodBytes;
      // The rule that must hold after each write, failed or not: at least one of the two files
      // loads.
      const auto pairLoads = [&] {
        return (disk.files().count("default1.ini") && SaveFile::loads(disk.files()["default1.ini"])) ||
               (disk.files().count("default1.ini.bak") && SaveFile::loads(disk.files()["default1.ini.bak"]));
      };
      std::ostringstream told;
      SaveFile run(disk, told);
      Wp1 state;
      ASSERT_TRUE(run.load(state));
      EXPECT_EQ(state.money, 777) << "the game goes on from the backup";
      // Set after the load, so that putting a damaged main file aside still succeeds and just the
      // write that follows fails.
      disk.setFailWrites(firstWriteFails);
      EXPECT_EQ(run.write(state), !firstWriteFails);
      EXPECT_EQ(disk.files()["default1.ini.bak"], goodBytes) << "the backup is as it was";
      EXPECT_TRUE(pairLoads());
      disk.setFailWrites(false);
      // If the first write succeeded, its 777 becomes the backup now; if it failed, there is no
      // loadable main file and the old backup, also 777, stays. Either way the backup loads.
      state.money = 778;
      ASSERT_TRUE(run.write(state));
      EXPECT_TRUE(SaveFile::loads(disk.files()["default1.ini.bak"]));
      // Now the main file holds 778 and loads, so it becomes the backup while 779 takes its place.
      // Both variants end in the same state.
      state.money = 779;
      ASSERT_TRUE(run.write(state));
      EXPECT_TRUE(pairLoads());
      Wp1 backup;
      MemoryStorage onlyBackup;
      // load looks at default1.ini first, so the backup's bytes are placed under that name in an
      // otherwise empty storage to read them by themselves.
      onlyBackup.files()["default1.ini"] = disk.files()["default1.ini.bak"];
      SaveFile(onlyBackup).load(backup);
      EXPECT_EQ(backup.money, 778) << "the backup is the save before the last";
    }
  }
}

TEST_F(SaveBackup, WithoutUsableBackupDamageGivesANewGameKeepsTheFileAndSaysSo) {
  file("default1.ini") = bytesOf("garbage");
  file("default1.ini.bak") = bytesOf("more garbage");
  // The first number is already taken, so the file put aside in this test has to get the next free
  // one, 2.
  file("default1.ini.damaged-1") = bytesOf("kept by an earlier run");
  Wp1 state = distinctState();
  ASSERT_TRUE(save.load(state));
  EXPECT_TRUE(state == newGameAfterLoad());
  EXPECT_NE(
      report.str().find("memory/default1.ini is damaged and its backup is damaged; starting a new game"),
      std::string::npos)
      << report.str();
  EXPECT_EQ(file("default1.ini.damaged-2"), bytesOf("garbage")) << "an earlier one is never replaced";
  EXPECT_EQ(file("default1.ini.damaged-1"), bytesOf("kept by an earlier run"));
  // Checked through count(), since file() would create the missing entry. The damaged file was
  // moved and not copied, which leaves its place free for the next write.
  EXPECT_FALSE(storage.files().count("default1.ini"));
  const std::string notice = save.takeNotice();
  EXPECT_NE(notice.find("a new game starts"), std::string::npos) << notice;
  EXPECT_NE(notice.find("memory/default1.ini.damaged-2"), std::string::npos) << notice;
  EXPECT_EQ(save.takeNotice(), "") << "told once";
  ASSERT_TRUE(save.write(state));
  EXPECT_EQ(file("default1.ini.damaged-2"), bytesOf("garbage"));
}

TEST_F(SaveBackup, FileThatCannotBeKeptAsideIsNeverWrittenOver) {
  file("default1.ini") = bytesOf("garbage");
  storage.files().erase("default1.ini.bak");
  storage.setFailWrites(true);  // the rename aside fails too
  Wp1 state;
  ASSERT_TRUE(save.load(state));
  storage.setFailWrites(false);
  EXPECT_EQ(file("default1.ini"), bytesOf("garbage"));
  // Putting a file aside does not add to this counter, so the write below must raise it by exactly
  // 1 although it also moves the damaged file first.
  const int writes = storage.writes();
  // The next write tries again to keep it first, and writes only once it is kept.
  ASSERT_TRUE(save.write(state));
  EXPECT_EQ(file("default1.ini.damaged-1"), bytesOf("garbage"));
  EXPECT_EQ(storage.writes(), writes + 1);
  EXPECT_TRUE(SaveFile::loads(file("default1.ini")));
}

// No load comes between the damage and the write, and this same SaveFile wrote a good file there
// before. The write must therefore look at what is in the file now and not rely on what it last
// wrote.
TEST_F(SaveBackup, DamagedFileNeverReplacesTheBackup) {
  file("default1.ini") = bytesOf("garbage");
  Wp1 third;
  third.money = 333;
  ASSERT_TRUE(save.write(third));
  EXPECT_EQ(file("default1.ini.bak"), scramble(bytesOf(SaveFile::text(first))));
  EXPECT_EQ(file("default1.ini"), scramble(bytesOf(SaveFile::text(third))));
}

// A quick write (the disk was waited for less than a moment ago) replaces only the save: the backup
// always holds a save whose bytes reached the disk.
TEST_F(SaveBackup, QuickWritesNeverMoveTheBackup) {
  const Bytes backupBefore = file("default1.ini.bak");
  // With no durable write due, an ordinary write returns before its bytes are known to be on the
  // disk.
  storage.setDurableWriteDue(false);
  Wp1 later = second;
  for (int i = 0; i < 3; ++i) {
    later.money += 1;
    ASSERT_TRUE(save.write(later));
    EXPECT_EQ(file("default1.ini.bak"), backupBefore);
    EXPECT_FALSE(storage.isDurable("default1.ini"));
  }
  // The last of the three quick writes, with money 222 + 3 = 225. The next one saves 226 and makes
  // this file the backup, so the saves of 223 and 224 are in neither file.
  const Bytes quick = file("default1.ini");
  // The next durable write puts that quick file on the disk before it becomes the backup.
  storage.setDurableWriteDue(true);
  later.money += 1;
  ASSERT_TRUE(save.write(later));
  EXPECT_EQ(file("default1.ini.bak"), quick);
  EXPECT_TRUE(storage.isDurable("default1.ini.bak"));
  EXPECT_TRUE(storage.isDurable("default1.ini"));

  // Leaving waits for the disk whenever; the end of a run settles a quick last write.
  storage.setDurableWriteDue(false);
  ASSERT_TRUE(save.write(later, SaveUrgency::Leaving));
  EXPECT_TRUE(storage.isDurable("default1.ini"));
  // An ordinary write after the one for leaving is quick again, so the file is not durable until
  // settle() makes it so, without a new state being given.
  ASSERT_TRUE(save.write(later));
  EXPECT_FALSE(storage.isDurable("default1.ini"));
  ASSERT_TRUE(save.settle());
  EXPECT_TRUE(storage.isDurable("default1.ini"));
}

// Three failures in a row give one report line, and a good write in between makes the next failure
// worth a second line. Without this a full disk would add a line at every save.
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
  // Writes still fail at this point, but the file is good, so the load needs nothing put aside.
  save.load(state);
  EXPECT_EQ(state.money, 333);
}

// A save that is there but cannot be read may hold progress that nobody has seen: it loads from
// the backup or stops the game, and it is never written over. Kept aside, it leaves the save's
// place to the game's writes.
TEST_F(SaveBackup, UnreadableFileLoadsTheBackupAndIsKeptAside) {
  const Bytes before = file("default1.ini");
  storage.setUnreadable("default1.ini");
  Wp1 state;
  ASSERT_TRUE(save.load(state));
  EXPECT_EQ(state.money, 111) << "the backup's state";
  EXPECT_NE(report.str().find("cannot read memory/default1.ini (Permission denied); loading its backup"),
            std::string::npos)
      << report.str();
  EXPECT_EQ(file("default1.ini.unreadable-1"), before);
  // The mark moves with the file, so the renamed file still cannot be read; the test sees its
  // bytes through file(), which ignores the mark.
  EXPECT_TRUE(storage.read("default1.ini.unreadable-1", SaveFile::kMaxBytes).isUnreadable());
  state.money = 444;
  EXPECT_TRUE(save.write(state));
  EXPECT_EQ(file("default1.ini.unreadable-1"), before);
}

TEST_F(SaveBackup, UnreadableFileThatCannotBeKeptAsideIsNeverWrittenOver) {
  const Bytes before = file("default1.ini"), backupBefore = file("default1.ini.bak");
  storage.setUnreadable("default1.ini");
  storage.setFailWrites(true);  // the move aside fails, and keeps failing
  Wp1 state;
  ASSERT_TRUE(save.load(state));
  EXPECT_NE(report.str().find("could not move memory/default1.ini aside"), std::string::npos) << report.str();
  // Clears what the load reported, so the later check sees just what the two refused writes add.
  report.str("");
  const int writesBefore = storage.writes();
  state.money = 444;
  EXPECT_FALSE(save.write(state));
  EXPECT_FALSE(save.write(state));
  EXPECT_EQ(storage.writes(), writesBefore) << "nothing was even tried";
  EXPECT_EQ(file("default1.ini"), before);
  EXPECT_EQ(file("default1.ini.bak"), backupBefore);
  EXPECT_EQ(report.str(), "") << "told once, when the load could not move it";
}

// Here the file turns unreadable after the save wrote it and no load follows. The write refuses
// and leaves the file under its own name, even though the storage would accept a write.
TEST_F(SaveBackup, FileThatBecomesUnreadableIsNeverWrittenOver) {
  const Bytes before = file("default1.ini");
  storage.setUnreadable("default1.ini");
  const int writesBefore = storage.writes();
  EXPECT_FALSE(save.write(second));
  EXPECT_EQ(storage.writes(), writesBefore);
  EXPECT_EQ(file("default1.ini"), before);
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
    // Copies the files but not the count of writes, which starts at 0 for this new storage. That
    // is why the check below can compare writes() with 0.
    disk.files() = storage.files();
    c.backup(disk);
    disk.setUnreadable("default1.ini");
    // Taken after the backup was spoiled, so that any difference found later comes from load or
    // write.
    const auto filesBefore = disk.files();
    SaveFile stopped(disk, report);
    Wp1 state;
    EXPECT_FALSE(stopped.load(state)) << c.name;
    const std::string& message = stopped.stopReason();
    EXPECT_NE(message.find("cannot read memory/default1.ini (Permission denied)"), std::string::npos)
        << c.name << ": " << message;
    EXPECT_NE(message.find(c.told), std::string::npos) << c.name << ": " << message;
    EXPECT_FALSE(stopped.write(state)) << c.name;
    EXPECT_EQ(disk.writes(), 0) << c.name << ": a stopped game writes nothing";
    EXPECT_EQ(disk.files(), filesBefore) << c.name << ": and moves nothing";
  }
}

// The unreadable backup stays, so second is not kept anywhere once third replaces it. Saving the
// current state goes before refreshing the backup, and the report tells of the problem.
TEST_F(SaveBackup, BackupThatCannotBeReadIsNeverWrittenOver) {
  const Bytes backupBefore = file("default1.ini.bak");
  storage.setUnreadable("default1.ini.bak");
  Wp1 third;
  third.money = 333;
  EXPECT_TRUE(save.write(third)) << "the save itself goes on";
  EXPECT_EQ(file("default1.ini"), scramble(bytesOf(SaveFile::text(third))));
  EXPECT_EQ(file("default1.ini.bak"), backupBefore);
  EXPECT_TRUE(storage.read("default1.ini.bak", SaveFile::kMaxBytes).isUnreadable());
  EXPECT_NE(report.str().find("memory/default1.ini.bak"), std::string::npos) << report.str();
}

// Only finite numbers reach the file, so that a reload never turns miles into their default.
TEST(SaveFile, WritesOnlyNumbersThatLoadBack) {
  MemoryStorage storage;
  std::ostringstream report;
  SaveFile save(storage, report);
  Wp1 state;
  state.money = std::numeric_limits<double>::infinity();
  state.monsterhp = -std::numeric_limits<double>::infinity();
  state.stage = std::nan("");
  state.crystal = std::nan("");
  // Two fields are NaN and the state is written twice, yet one report line is expected for all of
  // it. It names w6, which comes before w10 in the key order.
  ASSERT_TRUE(save.write(state));
  ASSERT_TRUE(save.write(state));
  Wp1 loaded;
  ASSERT_TRUE(save.load(loaded));
  // Infinity is stored as the largest finite double of the same sign, because a load rejects "inf"
  // and would give the default instead.
  EXPECT_EQ(loaded.money, std::numeric_limits<double>::max());
  EXPECT_EQ(loaded.monsterhp, -std::numeric_limits<double>::max());
  EXPECT_EQ(loaded.stage, 1) << "a NaN is saved as the key's default";
  EXPECT_EQ(loaded.crystal, 0);
  EXPECT_EQ(lineCount(report.str()), 1) << "reported once: " << report.str();
  EXPECT_NE(report.str().find("w6 is not a number"), std::string::npos) << report.str();
  const Bytes plain = scramble(storage.files()["default1.ini"]);
  EXPECT_EQ(std::string(plain.begin(), plain.end()), SaveFile::text(state)) << "the same text either way";
}

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened gives empty Bytes and no error.
Bytes readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(SaveFileOnDisk, KeepsScrambledFileAndBackupOnDisk) {
  TempFolder temp;
  FolderStorage storage(temp.path().string());
  SaveFile save(storage);
  Wp1 first = distinctState(), second = distinctState();
  second.money = 5;
  // SaveUrgency::Leaving makes both writes wait for the disk. An ordinary second write could be a
  // quick one, which would leave the backup unmoved and make this test depend on timing.
  ASSERT_TRUE(save.write(first, SaveUrgency::Leaving));
  ASSERT_TRUE(save.write(second, SaveUrgency::Leaving));
  EXPECT_EQ(readWhole(temp / "default1.ini"), scramble(bytesOf(SaveFile::text(second))));
  EXPECT_EQ(readWhole(temp / "default1.ini.bak"), scramble(bytesOf(SaveFile::text(first))));
  Wp1 loaded;
  save.load(loaded);
  EXPECT_TRUE(loaded == second);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives the entries in no fixed order, so they are sorted before the
  // comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"default1.ini", "default1.ini.bak"})) << "no temporary stays";
}

TEST(SaveFileOnDisk, HugeFileIsDamagedAndNeverReadWhole) {
  TempFolder temp;
  {
    FolderStorage storage(temp.path().string());
    Wp1 good;
    good.money = 55;
    ASSERT_TRUE(SaveFile(storage).write(good));
    // Turns the good save into the backup and frees the main name for the huge file.
    std::filesystem::rename(temp / "default1.ini", temp / "default1.ini.bak");
  }
  // A sparse gigabyte: reading it whole would take its size in memory.
  {
    std::ofstream huge(temp / "default1.ini", std::ios::binary);
    // Seeking to 2^30 - 1 and writing one byte gives a file of exactly 2^30 bytes, 1024 times the
    // limit of 1048576 named in the report, without writing the rest of it.
    huge.seekp((std::streamoff{1} << 30) - 1);
    huge.put('x');
  }
  FolderStorage storage(temp.path().string());
  std::ostringstream report;
  SaveFile save(storage, report);
  Wp1 state;
  ASSERT_TRUE(save.load(state));
  EXPECT_EQ(state.money, 55);
  EXPECT_NE(report.str().find("is damaged (larger than 1048576 bytes); loading its backup"),
            std::string::npos)
      << report.str();
  EXPECT_FALSE(std::filesystem::exists(temp / "default1.ini")) << "kept aside";
}

}  // namespace
}  // namespace delve
