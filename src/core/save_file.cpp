#include "core/save_file.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "core/decimal.h"
#include "core/scramble.h"

namespace delve {
namespace {

// Written in this order. Key numbers 38 to 45, 70 to 73 and 113 belong to no field.
// clang-format off
constexpr std::array<SaveKey, kSaveKeyCount> kSaveKeys = {{
    // Progress, currencies and the social rewards; "w7" and "w8" are replaced at start-up.
    {.key = "w1", .field = [](auto& w) -> auto& { return w.money; }, .fallback = 0, .loaded = false},
    {.key = "w2", .field = [](auto& w) -> auto& { return w.facebook; }, .fallback = 0},
    {.key = "w3", .field = [](auto& w) -> auto& { return w.playstore; }, .fallback = 0},
    {.key = "w4", .field = [](auto& w) -> auto& { return w.friendcc; }, .fallback = 0},
    {.key = "w5", .field = [](auto& w) -> auto& { return w.monsterhp; }, .fallback = 25},
    {.key = "w6", .field = [](auto& w) -> auto& { return w.stage; }, .fallback = 1},
    {.key = "w7", .field = [](auto& w) -> auto& { return w.weapondamage; }, .fallback = 0},
    {.key = "w8", .field = [](auto& w) -> auto& { return w.speedvar; }, .fallback = 0},
    {.key = "w9", .field = [](auto& w) -> auto& { return w.monsternum; }, .fallback = 1},
    {.key = "w10", .field = [](auto& w) -> auto& { return w.crystal; }, .fallback = 0},
    // build0 .. build9
    {.key = "w11", .field = [](auto& w) -> auto& { return w.build[0]; }, .fallback = 0},
    {.key = "w12", .field = [](auto& w) -> auto& { return w.build[1]; }, .fallback = 0},
    {.key = "w13", .field = [](auto& w) -> auto& { return w.build[2]; }, .fallback = 0},
    {.key = "w14", .field = [](auto& w) -> auto& { return w.build[3]; }, .fallback = 0},
    {.key = "w15", .field = [](auto& w) -> auto& { return w.build[4]; }, .fallback = 0},
    {.key = "w16", .field = [](auto& w) -> auto& { return w.build[5]; }, .fallback = 0},
    {.key = "w17", .field = [](auto& w) -> auto& { return w.build[6]; }, .fallback = 0},
    {.key = "w18", .field = [](auto& w) -> auto& { return w.build[7]; }, .fallback = 0},
    {.key = "w19", .field = [](auto& w) -> auto& { return w.build[8]; }, .fallback = 0},
    {.key = "w20", .field = [](auto& w) -> auto& { return w.build[9]; }, .fallback = 0},
    {.key = "w21", .field = [](auto& w) -> auto& { return w.money; }, .fallback = 0},
    // m1 .. m8, then the sale locks ml1 .. ml8
    {.key = "w22", .field = [](auto& w) -> auto& { return w.m[1]; }, .fallback = 0},
    {.key = "w23", .field = [](auto& w) -> auto& { return w.m[2]; }, .fallback = 0},
    {.key = "w24", .field = [](auto& w) -> auto& { return w.m[3]; }, .fallback = 0},
    {.key = "w25", .field = [](auto& w) -> auto& { return w.m[4]; }, .fallback = 0},
    {.key = "w26", .field = [](auto& w) -> auto& { return w.m[5]; }, .fallback = 0},
    {.key = "w27", .field = [](auto& w) -> auto& { return w.m[6]; }, .fallback = 0},
    {.key = "w28", .field = [](auto& w) -> auto& { return w.m[7]; }, .fallback = 0},
    {.key = "w29", .field = [](auto& w) -> auto& { return w.m[8]; }, .fallback = 0},
    {.key = "w30", .field = [](auto& w) -> auto& { return w.ml[1]; }, .fallback = 0},
    {.key = "w31", .field = [](auto& w) -> auto& { return w.ml[2]; }, .fallback = 0},
    {.key = "w32", .field = [](auto& w) -> auto& { return w.ml[3]; }, .fallback = 0},
    {.key = "w33", .field = [](auto& w) -> auto& { return w.ml[4]; }, .fallback = 0},
    {.key = "w34", .field = [](auto& w) -> auto& { return w.ml[5]; }, .fallback = 0},
    {.key = "w35", .field = [](auto& w) -> auto& { return w.ml[6]; }, .fallback = 0},
    {.key = "w36", .field = [](auto& w) -> auto& { return w.ml[7]; }, .fallback = 0},
    {.key = "w37", .field = [](auto& w) -> auto& { return w.ml[8]; }, .fallback = 0},
    // Accessories: the potentials' indices, their amounts, worn flags and levels
    {.key = "w46", .field = [](auto& w) -> auto& { return w.ring.op1; }, .fallback = 0},
    {.key = "w47", .field = [](auto& w) -> auto& { return w.ring.op2; }, .fallback = 0},
    {.key = "w48", .field = [](auto& w) -> auto& { return w.earing.op1; }, .fallback = 0},
    {.key = "w49", .field = [](auto& w) -> auto& { return w.earing.op2; }, .fallback = 0},
    {.key = "w50", .field = [](auto& w) -> auto& { return w.shoulder.op1; }, .fallback = 0},
    {.key = "w51", .field = [](auto& w) -> auto& { return w.shoulder.op2; }, .fallback = 0},
    {.key = "w52", .field = [](auto& w) -> auto& { return w.pendant.op1; }, .fallback = 0},
    {.key = "w53", .field = [](auto& w) -> auto& { return w.pendant.op2; }, .fallback = 0},
    {.key = "w54", .field = [](auto& w) -> auto& { return w.ring.index1; }, .fallback = 0},
    {.key = "w55", .field = [](auto& w) -> auto& { return w.ring.index2; }, .fallback = 0},
    {.key = "w56", .field = [](auto& w) -> auto& { return w.earing.index1; }, .fallback = 0},
    {.key = "w57", .field = [](auto& w) -> auto& { return w.earing.index2; }, .fallback = 0},
    {.key = "w58", .field = [](auto& w) -> auto& { return w.shoulder.index1; }, .fallback = 0},
    {.key = "w59", .field = [](auto& w) -> auto& { return w.shoulder.index2; }, .fallback = 0},
    {.key = "w60", .field = [](auto& w) -> auto& { return w.pendant.index1; }, .fallback = 0},
    {.key = "w61", .field = [](auto& w) -> auto& { return w.pendant.index2; }, .fallback = 0},
    {.key = "w62", .field = [](auto& w) -> auto& { return w.ring.worn; }, .fallback = 0},
    {.key = "w63", .field = [](auto& w) -> auto& { return w.earing.worn; }, .fallback = 0},
    {.key = "w64", .field = [](auto& w) -> auto& { return w.shoulder.worn; }, .fallback = 0},
    {.key = "w65", .field = [](auto& w) -> auto& { return w.pendant.worn; }, .fallback = 0},
    {.key = "w66", .field = [](auto& w) -> auto& { return w.ring.lv; }, .fallback = 1},
    {.key = "w67", .field = [](auto& w) -> auto& { return w.earing.lv; }, .fallback = 1},
    {.key = "w68", .field = [](auto& w) -> auto& { return w.shoulder.lv; }, .fallback = 1},
    {.key = "w69", .field = [](auto& w) -> auto& { return w.pendant.lv; }, .fallback = 1},
    // The stat table, stat 0 .. 12
    {.key = "w74", .field = [](auto& w) -> auto& { return w.option[0]; }, .fallback = 0},
    {.key = "w75", .field = [](auto& w) -> auto& { return w.option[1]; }, .fallback = 0},
    {.key = "w76", .field = [](auto& w) -> auto& { return w.option[2]; }, .fallback = 0},
    {.key = "w77", .field = [](auto& w) -> auto& { return w.option[3]; }, .fallback = 140},
    {.key = "w78", .field = [](auto& w) -> auto& { return w.option[4]; }, .fallback = 100},
    {.key = "w79", .field = [](auto& w) -> auto& { return w.option[5]; }, .fallback = 10},
    {.key = "w80", .field = [](auto& w) -> auto& { return w.option[6]; }, .fallback = 0},
    {.key = "w81", .field = [](auto& w) -> auto& { return w.option[7]; }, .fallback = 30},
    {.key = "w82", .field = [](auto& w) -> auto& { return w.option[8]; }, .fallback = 100},
    {.key = "w83", .field = [](auto& w) -> auto& { return w.option[9]; }, .fallback = 100},
    {.key = "w84", .field = [](auto& w) -> auto& { return w.option[10]; }, .fallback = 0},
    {.key = "w85", .field = [](auto& w) -> auto& { return w.option[11]; }, .fallback = 100},
    {.key = "w86", .field = [](auto& w) -> auto& { return w.option[12]; }, .fallback = 100},
    // Weapon, pets, armour, mines, potions and looks
    {.key = "w87", .field = [](auto& w) -> auto& { return w.weaponlevel; }, .fallback = 0},
    {.key = "w88", .field = [](auto& w) -> auto& { return w.petlv[1]; }, .fallback = 0},
    {.key = "w89", .field = [](auto& w) -> auto& { return w.petlv[2]; }, .fallback = 0},
    {.key = "w90", .field = [](auto& w) -> auto& { return w.petlv[3]; }, .fallback = 0},
    {.key = "w91", .field = [](auto& w) -> auto& { return w.head; }, .fallback = 1},
    {.key = "w92", .field = [](auto& w) -> auto& { return w.torso; }, .fallback = 1},
    {.key = "w93", .field = [](auto& w) -> auto& { return w.pant; }, .fallback = 1},
    {.key = "w94", .field = [](auto& w) -> auto& { return w.mine1cool; }, .fallback = 36000},
    {.key = "w95", .field = [](auto& w) -> auto& { return w.mine2cool; }, .fallback = 36000},
    {.key = "w96", .field = [](auto& w) -> auto& { return w.imiweaponlevel; }, .fallback = 0},
    {.key = "w97", .field = [](auto& w) -> auto& { return w.potion[1]; }, .fallback = 0},
    {.key = "w98", .field = [](auto& w) -> auto& { return w.potion[2]; }, .fallback = 0},
    {.key = "w99", .field = [](auto& w) -> auto& { return w.potion[3]; }, .fallback = 0},
    {.key = "w100", .field = [](auto& w) -> auto& { return w.potion[4]; }, .fallback = 0},
    {.key = "w101", .field = [](auto& w) -> auto& { return w.mine2open; }, .fallback = 0},
    {.key = "w102", .field = [](auto& w) -> auto& { return w.headskin; }, .fallback = 1},
    {.key = "w103", .field = [](auto& w) -> auto& { return w.torsoskin; }, .fallback = 1},
    {.key = "w104", .field = [](auto& w) -> auto& { return w.pantskin; }, .fallback = 1},
    {.key = "w105", .field = [](auto& w) -> auto& { return w.weaponskin; }, .fallback = 0},
    {.key = "w106", .field = [](auto& w) -> auto& { return w.petlv[4]; }, .fallback = 0},
    {.key = "w107", .field = [](auto& w) -> auto& { return w.petlv[5]; }, .fallback = 0},
    {.key = "w108", .field = [](auto& w) -> auto& { return w.petlv[6]; }, .fallback = 0},
    // Settings and lifetime counters
    {.key = "w109", .field = [](auto& w) -> auto& { return w.sound; }, .fallback = 1},
    {.key = "w110", .field = [](auto& w) -> auto& { return w.restartdamage; }, .fallback = 0},
    {.key = "w111", .field = [](auto& w) -> auto& { return w.highstage; }, .fallback = 0},
    {.key = "w112", .field = [](auto& w) -> auto& { return w.plusstage; }, .fallback = 0},
    {.key = "w114", .field = [](auto& w) -> auto& { return w.stresslv; }, .fallback = 0},
    {.key = "w115", .field = [](auto& w) -> auto& { return w.stress; }, .fallback = 600},
}};
// clang-format on

constexpr int keyNumber(const char* key) {
  int number = 0;
  for (const char* digit = key + 1; *digit != '\0'; ++digit) number = number * 10 + (*digit - '0');
  return number;
}

constexpr int kMaxKeyNumber = 115;

constexpr bool keysAscend() {
  for (std::size_t i = 1; i < kSaveKeys.size(); ++i)
    if (keyNumber(kSaveKeys[i].key) <= keyNumber(kSaveKeys[i - 1].key)) return false;
  return keyNumber(kSaveKeys.back().key) <= kMaxKeyNumber;
}
static_assert(keysAscend(), "save keys must be written in ascending order");

// Row of each key number, -1 for numbers that name no key.
constexpr auto kRowOfNumber = [] {
  std::array<int, kMaxKeyNumber + 1> rows{};
  rows.fill(-1);
  for (std::size_t i = 0; i < kSaveKeys.size(); ++i) rows[keyNumber(kSaveKeys[i].key)] = static_cast<int>(i);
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

SaveFile::SaveFile(Storage& storage, std::ostream& report) : storage_(storage), report_(report) {}

std::span<const SaveKey> SaveFile::keys() {
  return kSaveKeys;
}

namespace {

// The INI text, a line for each key; valueText(i, value) gives the i-th key's value as text.
template <class ValueText>
std::string iniText(const Wp1& state, ValueText&& valueText) {
  std::string text = "[w]\n";
  text.reserve(kSaveKeyCount * 32);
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
    ShownValue& shown = shown_[i];
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (shown.text.empty() || shown.bits != bits) {
      shown.bits = bits;
      if (std::isnan(value) && !std::exchange(reportedNaN_, true))
        report_ << "delve: " << kSaveKeys[i].key << " is not a number; it is saved as its default "
                << decimal::shortest(kSaveKeys[i].fallback) << "\n";
      shown.text = decimal::shortest(savedValue(kSaveKeys[i], value));
    }
    return shown.text;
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
