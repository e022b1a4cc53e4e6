/*
 * Checks which bytes count as a save that loads, how a brought file takes the place of the save in
 * storage, and what is handed out on export. The sample saves are real output of SaveFile::write,
 * and damaged ones are those bytes with their tail removed. Each case that needs storage gets a
 * fresh MemoryStorage, sets up the main file and its backup there, makes one call, and then
 * compares the verdict as well as the files left behind.
 */
#include "core/save_transfer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/save_file.h"
#include "core/scramble.h"
#include "platform/local/memory_storage.h"

namespace delve {
namespace {

// The bytes that SaveFile writes for a game on floor `stage`.
Bytes saveOfFloor(double stage) {
  // A storage of its own for each call, so the bytes come from a first write with no earlier save
  // around.
  MemoryStorage storage;
  Wp1 state;
  // The floor is what makes two sample saves differ, and the tests below tell the brought, current
  // and backup files apart by comparing bytes.
  state.stage = state.highstage = stage;
  EXPECT_TRUE(SaveFile(storage).write(state));
  return storage.files()[SaveFile::kFileName];
}

// A save cut short: the text is stored reversed, so the cut takes its section header.
Bytes cutShort(Bytes bytes) {
  // Needs at least 4 bytes, since a smaller unsigned size would wrap round to a huge one. In
  // "[w]\n" the header and its line end are four characters, which reversed storage puts last.
  bytes.resize(bytes.size() - 4);
  return bytes;
}

std::optional<Bytes> fileIn(MemoryStorage& storage, const char* name) {
  // A missing file gives nullopt and an empty file gives an engaged optional with no bytes, so the
  // two never compare equal.
  auto it = storage.files().find(name);
  return it == storage.files().end() ? std::nullopt : std::optional<Bytes>(it->second);
}

TEST(SaveFile, LoadsOnlyBytesThatHoldAKnownKey) {
  const std::string unscrambled = "[w]\nw6=5\n";
  struct Case {
    const char* name;
    Bytes bytes;
    bool loads;
  } cases[] = {
      {"a save", saveOfFloor(3), true},
      {"one known key", scramble(Bytes(unscrambled.begin(), unscrambled.end())), true},
      {"empty", {}, false},
      {"cut short", cutShort(saveOfFloor(3)), false},
      {"the text not scrambled", Bytes(unscrambled.begin(), unscrambled.end()), false},
      {"keys of no field",
       [] {
         // The section is well formed, but a file in which no key belongs to a field must not pass
         // as a save.
         const std::string text = "[w]\nw38=1\nw200=4\n";
         return scramble(Bytes(text.begin(), text.end()));
       }(),
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveFile::loads(c.bytes), c.loads) << c.name;
}

TEST(SaveImport, InstallsALoadableFileAndKeepsTheSaveItReplaces) {
  // Three different floors, so a mix-up of the files shows as unequal bytes.
  const Bytes brought = saveOfFloor(40), current = saveOfFloor(7), backup = saveOfFloor(5);
  const Bytes damaged = cutShort(current);
  // The number 1 is expected because the storage holds no other file kept aside.
  const std::string aside = std::string(SaveFile::kFileName) + ".damaged-1";
  struct Case {
    const char* name;
    std::function<void(MemoryStorage&)> before;  // the storage holds `backup` as the backup first
    ImportVerdict verdict;
    // True only where the replaced save became the backup. It is false both when there was nothing
    // fit to keep and when the import was refused.
    bool backupKept;
    std::optional<Bytes> mainAfter, backupAfter;
    std::string keptAside;
  } cases[] = {
      {"no save yet", [](MemoryStorage& s) { s.files().erase(SaveFile::kFileName); },
       ImportVerdict::Installed, false, brought, backup, ""},
      {"the save in place becomes the backup", [](MemoryStorage&) {}, ImportVerdict::Installed, true, brought,
       current, ""},
      {"a save written quickly reaches the disk before it becomes the backup",
       [&](MemoryStorage& s) { s.replace(SaveFile::kFileName, current, Durability::Quick); },
       ImportVerdict::Installed, true, brought, current, ""},
      // The game played the backup: it stays, and the file it could not load is kept aside.
      {"a damaged save is kept aside, the backup stays",
       [&](MemoryStorage& s) { s.files()[SaveFile::kFileName] = damaged; }, ImportVerdict::Installed, false,
       brought, backup, aside},
      {"an empty save holds nothing to keep", [](MemoryStorage& s) { s.files()[SaveFile::kFileName] = {}; },
       ImportVerdict::Installed, false, brought, backup, ""},
      {"a save that cannot be read is never replaced",
       [](MemoryStorage& s) { s.setUnreadable(SaveFile::kFileName); }, ImportVerdict::CurrentUnreadable,
       false, current, backup, ""},
      {"a backup that cannot be read is never written over",
       [](MemoryStorage& s) { s.setUnreadable(SaveFile::kBackupName); }, ImportVerdict::BackupNotKept, false,
       current, backup, ""},
      {"a full storage changes nothing", [](MemoryStorage& s) { s.setFailWrites(true); },
       ImportVerdict::BackupNotKept, false, current, backup, ""},
  };
  for (const Case& c : cases) {
    MemoryStorage storage;
    // Files put straight into the map must count as durable: the cases that leave this backup
    // alone still expect it to be on the disk.
    storage.files()[SaveFile::kBackupName] = backup;
    storage.files()[SaveFile::kFileName] = current;
    // Runs after both files are in place, so a case can erase or overwrite them or make the
    // storage fail from here on.
    c.before(storage);

    const SaveImport result = importSave(storage, brought);
    EXPECT_EQ(result.verdict, c.verdict) << c.name;
    EXPECT_EQ(result.backupKept, c.backupKept) << c.name;
    EXPECT_EQ(result.keptAside, c.keptAside) << c.name;
    EXPECT_EQ(fileIn(storage, SaveFile::kFileName), c.mainAfter) << c.name;
    EXPECT_EQ(fileIn(storage, SaveFile::kBackupName), c.backupAfter) << c.name;
    // The quickly written save puts this to the test: its bytes were not yet durable when the
    // import turned them into the backup.
    EXPECT_TRUE(storage.isDurable(SaveFile::kBackupName)) << c.name << ": the backup is not on the disk";
    if (!c.keptAside.empty()) {
      // The name alone would not do: the file kept aside must hold the damaged bytes unchanged.
      EXPECT_EQ(fileIn(storage, aside.c_str()), damaged) << c.name;
    }
  }
}

TEST(SaveImport, RefusesFilesThatDoNotLoadBeforeTouchingAnything) {
  const Bytes current = saveOfFloor(7);
  const std::string plain = "[w]\nw6=30\n";
  struct Case {
    const char* name;
    Bytes file;
    ImportVerdict verdict;
  } cases[] = {
      {"empty", {}, ImportVerdict::Empty},
      {"cut short", cutShort(saveOfFloor(30)), ImportVerdict::NotASave},
      {"random bytes", {0x13, 0x80, 0xff, 0x00, 0x5b, 0x77}, ImportVerdict::NotASave},
      {"the text not scrambled", Bytes(plain.begin(), plain.end()), ImportVerdict::NotASave},
  };
  for (const Case& c : cases) {
    MemoryStorage storage;
    storage.files()[SaveFile::kFileName] = current;
    EXPECT_EQ(importSave(storage, c.file).verdict, c.verdict) << c.name;
    // Placing the current save through files() does not count as a write, so zero means importSave
    // itself wrote nothing.
    EXPECT_EQ(storage.writes(), 0) << c.name;
    // Still one file: no backup and no file kept aside was made for a refused import.
    EXPECT_EQ(storage.files().size(), 1u) << c.name;
  }
}

TEST(SaveExport, HandsOverTheSaveThatAStartWouldLoad) {
  const Bytes current = saveOfFloor(7), backup = saveOfFloor(5);
  struct Case {
    const char* name;
    // nullopt leaves the file out of the storage altogether, which is not the same as a damaged
    // one.
    std::optional<Bytes> main, kept;
    bool unreadable;
    std::optional<Bytes> exported;
    bool fromBackup;
    const char* problem;
  } cases[] = {
      {"the save", current, backup, false, current, false, ""},
      {"a damaged save gives its backup", cutShort(current), backup, false, backup, true, ""},
      {"no save yet", std::nullopt, std::nullopt, false, std::nullopt, false,
       "there is no save in memory/default1.ini"},
      {"nothing that loads", cutShort(current), cutShort(backup), false, std::nullopt, false,
       "neither memory/default1.ini nor its backup memory/default1.ini.bak holds a save that loads"},
      {"a save that cannot be read", current, backup, true, std::nullopt, false,
       "cannot read memory/default1.ini (Permission denied)"},
  };
  for (const Case& c : cases) {
    MemoryStorage storage;
    if (c.main) storage.files()[SaveFile::kFileName] = *c.main;
    if (c.kept) storage.files()[SaveFile::kBackupName] = *c.kept;
    // Only the main file becomes unreadable. Its loadable backup must not be exported in its
    // place, unlike the damaged save, which does fall back.
    if (c.unreadable) storage.setUnreadable(SaveFile::kFileName);
    const SaveExport result = exportSave(storage);
    EXPECT_EQ(result.bytes, c.exported) << c.name;
    EXPECT_EQ(result.fromBackup, c.fromBackup) << c.name;
    EXPECT_NE(result.problem.find(c.problem), std::string::npos) << c.name << ": " << result.problem;
    // A problem is told exactly when no bytes are handed over, so the two can never contradict
    // each other.
    EXPECT_EQ(result.problem.empty(), c.exported.has_value()) << c.name;
  }
}

}  // namespace
}  // namespace delve
