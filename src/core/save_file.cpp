#include "core/save_file.h"

#include <charconv>
#include <cmath>
#include <cstring>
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

std::string SaveFile::text(const Wp1& state) {
  // The shortest form that reads back as the very same double.
  return iniText(state, [](std::size_t, double value) { return decimal::shortest(value); });
}

std::string SaveFile::currentText(const Wp1& state) {
  return iniText(state, [this](std::size_t i, double value) -> const std::string& {
    ShownValue& shown = shown_[i];
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (shown.text.empty() || shown.bits != bits) {
      shown.bits = bits;
      shown.text = decimal::shortest(value);
    }
    return shown.text;
  });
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

bool SaveFile::load(Wp1& state) {
  const std::string file = storage_.where(kFileName), backupFile = storage_.where(kBackupName);
  const ReadResult main = storage_.read(kFileName);
  std::optional<Values> values;
  if (main.isFound()) values = parse(main.bytes);
  // A file that is missing gives a new game; one that is there and yields nothing, or that cannot
  // be read at all, falls back on the backup.
  if (!values && !main.isMissing()) {
    const ReadResult backup = storage_.read(kBackupName);
    if (backup.isFound()) values = parse(backup.bytes);
    const std::string problem =
        main.isUnreadable() ? "cannot read " + file + " (" + main.reason + ")" : file + " is damaged";
    const std::string backupState = backup.isUnreadable() ? "cannot be read (" + backup.reason + ")"
                                    : backup.isMissing()  ? "is missing"
                                                          : "is damaged";
    if (values) {
      report_ << "delve: " << problem << "; loading its backup " << backupFile << "\n";
    } else if (main.isUnreadable()) {
      stopped_ = true;
      throw SaveUnreadable(problem + " and its backup " + backupFile + " " + backupState +
                           "; stopping without writing anything, so that no save is lost");
    } else if (!main.bytes.empty()) {
      // The new game's writes replace the damaged file, never a backup that cannot be read.
      report_ << "delve: " << problem << " and its backup " << backupState << "; starting a new game\n";
    }
  }
  for (std::size_t i = 0; i < kSaveKeys.size(); ++i) {
    const SaveKey& key = kSaveKeys[i];
    if (!key.loaded) continue;
    key.field.get(state) = values && (*values)[i] ? *(*values)[i] : key.fallback;
  }
  return values.has_value();
}

void SaveFile::reportFailure(const std::string& what) {
  if (failing_) return;
  failing_ = true;
  report_ << "delve: " << what << "; play goes on and the next save tries again\n";
}

bool SaveFile::write(const Wp1& state) {
  if (stopped_) return false;
  // A file that is there but cannot be read may hold progress that we never saw: leave it alone.
  const ReadResult previous = storage_.read(kFileName);
  if (previous.isUnreadable()) {
    reportFailure("could not write " + storage_.where(kFileName) + ": the file there cannot be read (" +
                  previous.reason + "), so it is left as it is");
    return false;
  }

  // Keep the file being replaced only if it loads, so that a damaged file never pushes out a good
  // backup; and never put it over a backup that cannot be read.
  std::string backupProblem;
  // What this run wrote last loads: only a file changed behind our back needs reading through.
  if (previous.isFound() && (previous.bytes == lastWritten_ || parse(previous.bytes))) {
    const ReadResult backup = storage_.read(kBackupName);
    if (backup.isUnreadable())
      backupProblem = "could not keep a backup in " + storage_.where(kBackupName) +
                      ": the file there cannot be read (" + backup.reason + "), so it is left as it is";
    else if (WriteResult kept = storage_.keepCopy(kFileName, kBackupName); !kept)
      backupProblem = "could not write " + storage_.where(kBackupName) + ": " + kept.reason;
  }

  const std::string plain = currentText(state);
  Bytes bytes = scramble(Bytes(plain.begin(), plain.end()));
  const WriteResult written = storage_.replace(kFileName, bytes);
  lastWritten_ = written ? std::move(bytes) : Bytes{};
  if (!written)
    reportFailure("could not write " + storage_.where(kFileName) + ": " + written.reason);
  else if (!backupProblem.empty())
    reportFailure(backupProblem);
  else
    failing_ = false;
  return static_cast<bool>(written);
}

}  // namespace delve
