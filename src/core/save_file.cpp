#include "core/save_file.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <string_view>
#include <utility>

#include "core/decimal.h"
#include "core/scramble.h"

namespace delve {
namespace {

constexpr int kMaxKeyNumber = 115;

// The keys' names "w0" .. "w115", kept here so that each key's name is a view.
struct KeyName {
  char text[5]{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {text, size}; }
};
constexpr auto kKeyNames = [] {
  std::array<KeyName, kMaxKeyNumber + 1> names{};
  for (int n = 0; n <= kMaxKeyNumber; ++n) {
    KeyName& name = names[static_cast<std::size_t>(n)];
    name.text[name.size++] = 'w';
    if (n >= 100) name.text[name.size++] = static_cast<char>('0' + n / 100);
    if (n >= 10) name.text[name.size++] = static_cast<char>('0' + n / 10 % 10);
    name.text[name.size++] = static_cast<char>('0' + n % 10);
  }
  return names;
}();

constexpr int savedKeyCount() {
  int n = 0;
  for (const Wp1Field& f : kWp1Fields) n += (f.key != 0) + (f.secondKey != 0);
  return n;
}
static_assert(savedKeyCount() == kSaveKeyCount, "the field table names every key of the save once");

// The save's keys in the order they are written, ascending; numbers that no field names (38 to 45,
// 70 to 73 and 113) are never written.
constexpr auto kSaveKeys = [] {
  std::array<SaveKey, kSaveKeyCount> keys{};
  std::size_t n = 0;
  for (int number = 1; number <= kMaxKeyNumber; ++number) {
    const std::string_view name = kKeyNames[static_cast<std::size_t>(number)].view();
    for (const Wp1Field& f : kWp1Fields) {
      if (f.key == number)
        keys[n++] = {
            .key = name, .number = number, .field = f.field, .fallback = f.whenMissing.value_or(f.newGame)};
      if (f.secondKey == number)
        keys[n++] = {.key = name,
                     .number = number,
                     .field = f.field,
                     .fallback = f.whenMissing.value_or(f.newGame),
                     .loaded = false};
    }
  }
  return keys;
}();

// Row of each key number, -1 for numbers that name no key.
constexpr auto kRowOfNumber = [] {
  std::array<int, kMaxKeyNumber + 1> rows{};
  rows.fill(-1);
  for (std::size_t i = 0; i < kSaveKeys.size(); ++i)
    rows[static_cast<std::size_t>(kSaveKeys[i].number)] = static_cast<int>(i);
  return rows;
}();

std::string_view trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Row of a key such as "w22", or -1.
int rowOf(std::string_view key) {
  if (key.size() < 2 || key.size() > 4 || key[0] != 'w') return -1;
  int number = 0;
  auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
  if (error != std::errc{} || end != key.data() + key.size() || number < 0 || number > kMaxKeyNumber)
    return -1;
  int row = kRowOfNumber[number];
  return row >= 0 && key == kSaveKeys[row].key ? row : -1;  // "w021" is not "w21"
}

// A finite number, or nothing: "inf", "nan", overflow and trailing junk all count as unreadable.
std::optional<double> number(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = trim(text.substr(1, text.size() - 2));
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const std::optional<double> value = decimal::parse(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

SaveFile::SaveFile(Storage& storage) : SaveFile(storage, std::cerr) {}

SaveFile::SaveFile(Storage& storage, std::ostream& report) : storage_(storage), report_(report) {}

std::span<const SaveKey> SaveFile::keys() {
  return kSaveKeys;
}

namespace {

// The INI text, a line for each key; valueText(i, value) gives the i-th key's value as text.
template <class ValueText>
std::string iniText(const Wp1& state, ValueText&& valueText) {
  std::string text = "[w]\n";
  text.reserve(std::size_t{kSaveKeyCount} * 32);
  for (std::size_t i = 0; i < kSaveKeys.size(); ++i) {
    text += kSaveKeys[i].key;
    text += '=';
    text += valueText(i, kSaveKeys[i].field.read(state));
    text += '\n';
  }
  return text;
}

}  // namespace

double SaveFile::savedValue(const SaveKey& key, double value) {
  if (std::isnan(value)) return key.fallback;
  if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
  return value;
}

std::string SaveFile::text(const Wp1& state) {
  // The shortest form that reads back as the very same double.
  return iniText(
      state, [](std::size_t i, double value) { return decimal::shortest(savedValue(kSaveKeys[i], value)); });
}

std::string SaveFile::currentText(const Wp1& state) {
  return iniText(state, [this](std::size_t i, double value) -> const std::string& {
    return shown_.text(i, value, [&](double changed) {
      if (std::isnan(changed) && !std::exchange(reportedNaN_, true))
        report_ << "delve: " << kSaveKeys[i].key << " is not a number; it is saved as its default "
                << decimal::shortest(kSaveKeys[i].fallback) << "\n";
      return decimal::shortest(savedValue(kSaveKeys[i], changed));
    });
  });
}

bool SaveFile::loads(const Bytes& scrambled) {
  return parse(scrambled).has_value();
}

std::optional<SaveFile::Values> SaveFile::parse(const Bytes& scrambled) {
  const Bytes plain = scramble(scrambled);
  std::string_view rest(reinterpret_cast<const char*>(plain.data()), plain.size());
  Values values;
  bool inSection = false;
  bool any = false;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = trim(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty()) continue;
    if (line.front() == '[') {
      inSection = line.back() == ']' && trim(line.substr(1, line.size() - 2)) == "w";
      continue;
    }
    std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    int row = rowOf(trim(line.substr(0, equals)));
    if (row < 0 || values[row]) continue;  // the first of repeated keys counts
    values[row] = number(trim(line.substr(equals + 1)));
    any = any || values[row].has_value();
  }
  if (!any) return std::nullopt;
  return values;
}

namespace {

// How a file that could not be loaded is told in a message.
std::string problemOf(const ReadResult& file, const std::string& where) {
  if (file.isUnreadable()) return "cannot read " + where + " (" + file.reason + ")";
  if (file.isTooLarge()) return where + " is damaged (" + file.reason + ")";
  return where + " is damaged";
}

std::string stateOf(const ReadResult& backup) {
  if (backup.isUnreadable()) return "cannot be read (" + backup.reason + ")";
  if (backup.isMissing()) return "is missing";
  return "is damaged";
}

}  // namespace

bool SaveFile::load(Wp1& state) {
  const std::string file = storage_.where(kFileName), backupFile = storage_.where(kBackupName);
  const ReadResult main = storage_.read(kFileName, kMaxBytes);
  std::optional<Values> values;
  if (main.isFound()) values = parse(main.bytes);
  // A file that is missing gives a new game; one that is there and yields nothing, or that cannot
  // be read at all, falls back on the backup.
  if (!values && !main.isMissing()) {
    const ReadResult backup = storage_.read(kBackupName, kMaxBytes);
    if (backup.isFound()) values = parse(backup.bytes);
    const std::string problem = problemOf(main, file);
    // An empty file holds nothing to keep; anything else might be a player's progress.
    const bool worthKeeping = !main.isFound() || !main.bytes.empty();
    if (worthKeeping) asideLabel_ = main.isUnreadable() ? "unreadable" : kDamagedLabel;
    if (values) {
      report_ << "delve: " << problem << "; loading its backup " << backupFile << "\n";
      asideWhy_ = "The save could not be loaded; the game goes on from its backup.";
    } else if (main.isUnreadable()) {
      stopped_ = true;
      asideLabel_.clear();
      stopReason_ = problem + " and its backup " + backupFile + " " + stateOf(backup) +
                    "; stopping without writing anything, so that no save is lost";
    } else if (worthKeeping) {
      report_ << "delve: " << problem << " and its backup " << stateOf(backup) << "; starting a new game\n";
      asideWhy_ = "The save could not be loaded, and there is no backup that loads; a new game starts.";
    }
  }
  for (std::size_t i = 0; i < kSaveKeys.size(); ++i) {
    const SaveKey& key = kSaveKeys[i];
    if (!key.loaded) continue;
    key.field.get(state) = values && (*values)[i] ? *(*values)[i] : key.fallback;
  }
  foundSave_ = values.has_value();
  if (!asideLabel_.empty()) keepAside();
  return !stopped_;
}

bool SaveFile::keepAside() {
  if (asideLabel_.empty()) return true;
  const SetAsideResult aside = storage_.setAside(kFileName, asideLabel_);
  if (!aside.result) {
    reportFailure("could not move " + storage_.where(kFileName) + " aside (" + aside.result.reason +
                  "), so nothing is saved over it");
    return false;
  }
  asideLabel_.clear();
  const std::string kept = storage_.where(aside.name);
  report_ << "delve: kept the save that could not be loaded as " << kept << "\n";
  // As the failures of the start-up are told: in the same words as the log, which a player can
  // search for.
  notice_ = asideWhy_ + "\nThe file is kept as " + kept;
  return true;
}

void SaveFile::reportFailure(const std::string& what) {
  if (failing_) return;
  failing_ = true;
  report_ << "delve: " << what << "; play goes on and the next save tries again\n";
}

bool SaveFile::write(const Wp1& state, SaveUrgency urgency) {
  lastWriteDone_ = writeNow(state, urgency);
  ++writes_;
  return lastWriteDone_;
}

bool SaveFile::writeNow(const Wp1& state, SaveUrgency urgency) {
  if (stopped_ || !keepAside()) return false;
  // Only a file changed behind our back needs reading: this run's last write is known, and loads.
  const bool unchanged = !lastWritten_.empty() && storage_.unchangedSinceReplace(kFileName);
  const ReadResult previous = unchanged ? ReadResult::found({}) : storage_.read(kFileName, kMaxBytes);
  // A file that is there but cannot be read may hold progress that we never saw: leave it alone.
  if (previous.isUnreadable()) {
    reportFailure("could not write " + storage_.where(kFileName) + ": the file there cannot be read (" +
                  previous.reason + "), so it is left as it is");
    return false;
  }

  // Only a durable write moves the backup, and it moves there only a file that loads and whose
  // bytes are on the disk: an empty or damaged file never pushes out a good backup, and a power cut
  // after quick writes still finds the backup whole. Never over a backup that cannot be read. A
  // write goes quickly only while such a backup stands beside it.
  const bool durable = urgency == SaveUrgency::Leaving || !backupOnDisk_ || storage_.durableWriteDue();
  const Durability durability = durable ? Durability::Durable : Durability::Quick;
  std::string backupProblem;
  const bool ours = unchanged || isLastWrite(previous);
  if (durability == Durability::Durable && previous.isFound() && (ours || loads(previous.bytes))) {
    const ReadResult backup = storage_.read(kBackupName, kMaxBytes);
    if (backup.isUnreadable()) {
      backupProblem = "could not keep a backup in " + storage_.where(kBackupName) +
                      ": the file there cannot be read (" + backup.reason + "), so it is left as it is";
    } else if (WriteResult synced =
                   ours && lastDurable_ ? WriteResult::done() : storage_.makeDurable(kFileName);
               !synced) {
      backupProblem = "could not keep a backup of " + storage_.where(kFileName) + ": " + synced.reason;
    } else if (WriteResult kept = storage_.keepCopy(kFileName, kBackupName); !kept) {
      backupProblem = "could not write " + storage_.where(kBackupName) + ": " + kept.reason;
    } else {
      backupOnDisk_ = true;
    }
  }

  const std::string plain = currentText(state);
  Bytes bytes = scramble(Bytes(plain.begin(), plain.end()));
  const WriteResult written = storage_.replace(kFileName, bytes, durability);
  lastWritten_ = written ? std::move(bytes) : Bytes{};
  lastDurable_ = written && durability == Durability::Durable;
  if (!written)
    reportFailure("could not write " + storage_.where(kFileName) + ": " + written.reason);
  else if (!backupProblem.empty())
    reportFailure(backupProblem);
  else
    failing_ = false;
  return static_cast<bool>(written);
}

bool SaveFile::settle() {
  if (lastWritten_.empty() || lastDurable_) return true;
  const WriteResult synced = storage_.makeDurable(kFileName);
  if (!synced) {
    reportFailure("could not put " + storage_.where(kFileName) + " on the disk: " + synced.reason);
    return false;
  }
  lastDurable_ = true;
  return true;
}

}  // namespace delve
