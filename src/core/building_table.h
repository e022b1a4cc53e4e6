// The nine buildings that pay income: price, the floor that unlocks them, the miles of one payment,
// the fixed texts of their rows and where their buy buttons ride. The clock pays from this table and
// the panel sells from it.
#pragma once

#include <array>
#include <string_view>

namespace delve {

struct BuildingRow {
  std::string_view name;
  double price;     // miles
  double minFloor;  // 0: no floor needed
  double income;    // miles per payment for each one owned
  std::string_view priceLine, effectLine;
  double button;  // the buy button's row offset on panel 4
};

inline constexpr double kBuildingCap = 500;

// Building row r (1..9) counts in build[r - 1]; kBuildings[0] is row 1. A row added here is sold by
// the panel, paid by the clock and given its buy button's kind (buildingbuy10); wp1 keeps counts
// for ten kinds.
// clang-format off
inline constexpr std::array kBuildings = std::to_array<BuildingRow>({
    {.name = "토지", .price = 12, .minFloor = 0, .income = 1, .priceLine = "가격 : 12마일", .effectLine = "효과 : 5초마다 1마일 획득", .button = 22},
    {.name = "1층 주택", .price = 240, .minFloor = 100, .income = 4, .priceLine = "가격 : 240마일", .effectLine = "효과 : 5초마다 4마일 획득", .button = 172},
    {.name = "2층 주택", .price = 4800, .minFloor = 200, .income = 20, .priceLine = "가격 : 4800마일", .effectLine = "효과 : 5초마다 20마일 획득", .button = 322},
    {.name = "상가", .price = 96000, .minFloor = 300, .income = 180, .priceLine = "가격 : 9만6천마일", .effectLine = "효과 : 5초마다 180마일 획득", .button = 472},
    {.name = "큰 상가", .price = 1900000, .minFloor = 400, .income = 1800, .priceLine = "가격 : 190만마일", .effectLine = "효과 : 5초마다 1800마일 획득", .button = 622},
    {.name = "아파트1", .price = 35000000, .minFloor = 500, .income = 22000, .priceLine = "가격 : 3500만마일", .effectLine = "효과 : 5초마다 22000마일 획득", .button = 771},
    {.name = "아파트2", .price = 840000000, .minFloor = 600, .income = 500000, .priceLine = "가격 : 8억4천만마일", .effectLine = "효과 : 5초마다 50만마일 획득", .button = 921},
    {.name = "빌딩1", .price = 16000000000.0, .minFloor = 700, .income = 3900000, .priceLine = "가격 : 160억마일", .effectLine = "효과 : 5초마다 390만마일 획득", .button = 1071},
    {.name = "빌딩2", .price = 330000000000.0, .minFloor = 800, .income = 33000000, .priceLine = "가격 : 3300억마일", .effectLine = "효과 : 5초마다 3300만마일 획득", .button = 1221},
});
// clang-format on
inline constexpr int kBuildingCount = int(kBuildings.size());

}  // namespace delve
