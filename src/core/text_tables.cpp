/*
 * Holds the game's display texts as fixed tables that are looked up by position, so an entry's
 * place matters as much as its wording. The feedback texts are templates: say picks one by its
 * enum value and joins its parts around an optional number. The other tables hold finished strings
 * or labels.
 */
#include "core/text_tables.h"

#include "core/number_text.h"

namespace delve::texts {

// Several labels end in a blank that separates them from an amount appended later.
const std::array<std::string_view, 13> kStatLabels = {
    "잠재능력 미설정", "잠재능력 설정실패", "잠재능력 설정실패",    "크리티컬 데미지 ",
    "총 데미지 ",      "추가공격 확률",     "추가 공격력 ",         "크리티컬 확률 ",
    "마일 획득 ",      "일반전리품 드랍 ",  "레어전리품 드랍 확률", "몬스터 hp ",
    "이속 ",
};

// The row is the batch size (1, 10, 100, 1000) and the column the ore. Amounts are written out
// rather than calculated, so a changed price must be edited in all four rows: column 3 reads 3000,
// 30,000, 300,000 and 3,000,000.
const std::array<std::array<std::string_view, 8>, 4> kOrePriceLabels = {{
    {"1개당 2마일", "1개당 15마일", "1개당 150마일", "1개당 3000마일", "1개당 6만마일", "1개당 200만마일",
     "1개당 1억마일", "1개당 100억마일"},
    {"10개당 20마일", "10개당 150마일", "10개당 1500마일", "10개당 3만마일", "10개당 60만마일",
     "10개당 2천만마일", "10개당 10억마일", "10개당 1000억마일"},
    {"100개당 200마일", "100개당 1500마일", "100개당 15000마일", "100개당 30만마일", "100개당 600만마일",
     "100개당 2억마일", "100개당 100억마일", "100개당 1조마일"},
    {"1000개당 2000마일", "1000개당 15000마일", "1000개당 15만마일", "1000개당 300만마일",
     "1000개당 6000만마일", "1000개당 20억마일", "1000개당 1000억마일", "1000개당 10조마일"},
}};

// Inserting a name in the middle shifts every later one to another index. With too few names the
// array still compiles and its last entries are empty; too many do not compile.
const std::array<std::string_view, 31> kWeaponNames = {
    "주워온 막대기",
    "12K 카본 막대기",
    "효자손",
    "효자손 골드에디션",
    "쓸만한 검",
    "블러드테일",
    "꿀밤바",
    "드래곤소드",
    "드래곤소드 다이아에디션",
    "체인홀소드",
    "다크 체인홀소드",
    "수성사인펜",
    "쓸만한 검 파이어에디션",
    "노란색 광선검",
    "빨간색 광선검",
    "아다만티움 검",
    "무형문화재",
    "샤크티스",
    "소형 실버로즈",
    "아빠의 스패너",
    "봉인된 디스트로이어",
    "해방된 디스트로이어",
    "봉인된 리퍼",
    "연필",
    "태극검",
    "갈고리",
    "녹슨 중형 실버로즈",
    "사탕",
    "해방된 리퍼",
    "대형 실버로즈",
    "제작자 여의봉",
};

// The helmet, body armour and trouser tables run in parallel: one index names the pieces of one
// set, such as index 2 for the spy mask, top and trousers. Reorder or extend all three together.
const std::array<std::string_view, 7> kHelmetNames = {
    "철통 투구",          "철통 투구 골드에디션", "스파이 마스크",
    "블랙 스파이 마스크", "알류미늄맨 슈트 헬멧", "알류미늄맨 아이스슈트 헬멧",
    "슈크림 가면"};
const std::array<std::string_view, 7> kBodyArmourNames = {
    "철통 갑옷",        "철통 갑옷 골드에디션", "스파이 상의",
    "블랙 스파이 상의", "알류미늄맨 슈트 상체", "알류미늄맨 아이스슈트 상체",
    "슈크림 상의"};
const std::array<std::string_view, 7> kTrouserNames = {
    "철통 바지",        "철통 바지 골드에디션", "스파이 하의",
    "블랙 스파이 하의", "알류미늄맨 슈트 하체", "알류미늄맨 아이스슈트 하체",
    "슈크림 하의"};

// Index 7 has no entry.
const std::array<std::string_view, 16> kMessages = {
    "크리스탈이 부족합니다.",
    "마일이 부족합니다.",
    "옵션을 재설정 하시겠습니까?",
    "광산에 입장 하시겠습니까?",
    "최대치입니다.",
    "스테이지가 부족합니다.",
    "정말로 환생을 하시겠습니까?",
    "",
    "아직 사용할 수 없습니다.",
    "강화에 실패했습니다.",
    "강화에 성공했습니다!",
    "등급이 올랐습니다!",
    "게임을 종료하시겠습니까?",
    "진화에 실패했습니다.",
    "진화에 성공했습니다!",
    "등록 완료!",
};

// clang-format off
const std::array<SayText, static_cast<int>(Say::Count)> kFeedbackTexts = {{
    {.before = "+1단계", .after = "", .number = false},
    {.before = "", .after = "/5강화", .number = true},
    {.before = "", .after = "등급", .number = true},
    {.before = "+1채", .after = "", .number = false},
    {.before = "열쇠 획득!", .after = "", .number = false},
    {.before = "+", .after = "%", .number = true},
    {.before = "", .after = "/10단계", .number = true},
    {.before = "", .after = "급!", .number = true},
    {.before = "+", .after = "", .number = true},
    {.before = "MAX", .after = "", .number = false},
    {.before = "완료", .after = "", .number = false},
    {.before = "", .after = "초", .number = true},
    {.before = "터치!", .after = "", .number = false},
    {.before = "환생 완료!", .after = "", .number = false},
    {.before = "환생 총데미지 +", .after = "%", .number = true},
    {.before = "이 버전에서는 랭킹을 볼 수 없습니다", .after = "", .number = false},
}};
// clang-format on

}  // namespace delve::texts

namespace delve {

// Builds a text as before, number, after. The entry with "환생 총데미지 +" and "%" gives "환생 총데미지 +5%"
// when the number's text is 5.
std::string say(texts::Say text, double number) {
  // The enum value is the index, so kFeedbackTexts must keep the order of Say. The access is
  // unchecked, and Say::Count, being the table's size, is not a valid argument.
  const texts::SayText& t = texts::kFeedbackTexts[static_cast<std::size_t>(text)];
  std::string out(t.before);
  // Entries whose number flag is false ignore the argument, so its value does not matter for fixed
  // texts such as "MAX".
  if (t.number) out += num(number);
  out += t.after;
  return out;
}

}  // namespace delve
