// The save load from arbitrary bytes: in the file, in its backup, in both, and with a file that
// cannot be read. Whatever the bytes, the loaded fields are finite, writing them and loading again
// gives the very same values, a stopped load writes nothing, and scrambling twice gives back the
// bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "core/save_file.h"
#include "core/scramble.h"
#include "platform/local/memory_storage.h"
#include "require.h"

namespace delve {
namespace {

using fuzz::require;

bool sameSavedFields(const Wp1& a, const Wp1& b) {
  for (const SaveKey& key : SaveFile::keys())
    if (key.loaded && key.field.read(a) != key.field.read(b)) return false;
  return true;
}

Wp1 loadOrDie(Storage& storage) {
  std::ostringstream report;
  Wp1 state;
  SaveFile(storage, report).load(state);
  return state;
}

// The first byte says which files the rest fills; the second where the rest splits when both.
enum class Layout { File, Backup, Both, UnreadableFileAndBackup };

}  // namespace
}  // namespace delve

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace delve;
  const Bytes input(data, data + size);
  require(scramble(scramble(input)) == input, "scrambling twice gives back the input");
  if (size < 2) return 0;

  const auto layout = static_cast<Layout>(data[0] % 4);
  const Bytes rest(data + 2, data + size);
  const std::size_t split = rest.size() * data[1] / 255;
  MemoryStorage storage;
  switch (layout) {
    case Layout::File:
      storage.files()[SaveFile::kFileName] = rest;
      break;
    case Layout::Backup:
      storage.files()[SaveFile::kBackupName] = rest;
      break;
    case Layout::Both:
    case Layout::UnreadableFileAndBackup:
      storage.files()[SaveFile::kFileName] = Bytes(rest.begin(), rest.begin() + std::ptrdiff_t(split));
      storage.files()[SaveFile::kBackupName] = Bytes(rest.begin() + std::ptrdiff_t(split), rest.end());
      if (layout == Layout::UnreadableFileAndBackup) storage.setUnreadable(SaveFile::kFileName);
      break;
  }
  // What a file holds, without making one where there is none.
  const auto bytesIn = [&](const char* name) {
    const auto file = storage.files().find(name);
    return file == storage.files().end() ? std::optional<Bytes>() : file->second;
  };
  const std::optional<Bytes> fileBefore = bytesIn(SaveFile::kFileName),
                             backupBefore = bytesIn(SaveFile::kBackupName);

  std::ostringstream report;
  SaveFile save(storage, report);
  Wp1 state;
  if (!save.load(state)) {
    require(layout == Layout::UnreadableFileAndBackup, "only a file that cannot be read stops the load");
    require(!save.write(state) && storage.writes() == 0, "a stopped load writes nothing");
    return 0;
  }
  // A file kept aside holds exactly the bytes that could not be loaded.
  for (const auto& [name, bytes] : storage.files())
    if (name.starts_with("default1.ini.damaged-") || name.starts_with("default1.ini.unreadable-"))
      require(bytes == fileBefore, "the file that could not be loaded is kept as it was");
  for (const SaveKey& key : SaveFile::keys())
    require(std::isfinite(key.field.read(state)), "every loaded field is finite");

  // The state written to a fresh folder loads back exactly.
  MemoryStorage fresh;
  require(SaveFile(fresh).write(state), "a write to memory succeeds");
  require(sameSavedFields(loadOrDie(fresh), state), "write then load gives the same values");

  // Written over the fuzzed files: the same again, or untouched when the file cannot be read.
  // (A file that cannot be read was moved aside by the load: its place takes the write.)
  const bool written = save.write(state);
  require(written, "the write over the fuzzed files succeeds");
  const std::optional<Bytes> backupAfter = bytesIn(SaveFile::kBackupName);
  require(backupAfter == backupBefore || (backupAfter && SaveFile::loads(*backupAfter)),
          "the backup is what it was or a save that loads");
  require(sameSavedFields(loadOrDie(storage), state),
          "write over the old files then load gives the same values");
  return 0;
}
