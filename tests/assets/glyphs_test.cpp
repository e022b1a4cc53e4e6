// The fonts the game loads are Debian's Nanum fonts cut down to the characters of the game's
// sources: every character of every text the game can draw must have kept its glyph. The texts come
// from the tables they are made of, from the amount text at every unit, and from what the game
// really draws while it is played, so that a text put together in code is checked too.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/building_table.h"
#include "core/number_text.h"
#include "core/potions.h"
#include "core/save_file.h"
#include "core/text_tables.h"
#include "economy/accessories.h"
#include "economy/mines.h"
#include "economy/ore_market.h"
#include "economy/pets.h"
#include "economy/shop.h"
#include "robot/autoplayer.h"
#include "support/late_save.h"
#include "support/test_game.h"

namespace delve {
namespace {

using testing::TestGame;

// The code points of a UTF-8 text.
std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3f);
    out.push_back(c);
    i += length;
  }
  return out;
}

// The catalogue's fonts opened from the files the game loads, and the characters they lack with
// the first text that wanted each.
class CutFonts {
 public:
  CutFonts() {
    TTF_Init();
    for (const FontInfo& f : testing::shippedCatalogue().fonts()) {
      const std::string path = std::string(DELVE_ASSET_DIR) + "/" + f.file;
      fonts_.emplace(f.name, std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>(
                                 TTF_OpenFont(path.c_str(), f.size), TTF_CloseFont));
      EXPECT_NE(fonts_.at(f.name), nullptr) << path << ": " << TTF_GetError();
    }
  }
  ~CutFonts() {
    fonts_.clear();
    TTF_Quit();
  }

  // Looks at a text as drawn in one font, or in every font when none is named.
  void check(std::string_view text, const std::string& font = {}) {
    for (auto& [name, f] : fonts_) {
      if (!f || (!font.empty() && name != font)) continue;
      for (char32_t c : codePoints(text))
        if (c >= 0x20 && !lacking_.contains({name, c}) && !TTF_GlyphIsProvided32(f.get(), c))
          lacking_.emplace(std::pair{name, c}, text);
    }
  }

  // One line per character lacking from a font: the font, the character and a text that wants it.
  std::string report() const {
    std::string out;
    for (const auto& [key, text] : lacking_) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", unsigned(key.second));
      out += key.first + " lacks " + code + " of '" + text + "'\n";
    }
    return out;
  }

 private:
  std::map<std::string, std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>> fonts_;
  std::map<std::pair<std::string, char32_t>, std::string> lacking_;
};

TEST(CutFonts, HoldEveryTextOfTheTablesAndEveryAmount) {
  CutFonts fonts;
  const auto each = [&](const auto& table) {
    for (const auto& text : table) fonts.check(text);
  };
  each(texts::kStatLabels);
  for (const auto& row : texts::kOrePriceLabels) each(row);
  each(texts::kWeaponNames);
  each(texts::kHelmetNames);
  each(texts::kBodyArmourNames);
  each(texts::kTrouserNames);
  each(texts::kMessages);
  for (const texts::SayText& t : texts::kFeedbackTexts) each(std::array{t.before, t.after});
  for (const BuildingRow& b : kBuildings) each(std::array{b.name, b.priceLine, b.effectLine});
  for (const PotionRow& p : kPotions) each(std::array{p.title, p.effectLine});
  for (const RewardRow& r : kRewards) each(std::array{r.title, r.priceLine, r.effectLine});
  fonts.check(kPotionPriceLine);
  for (const PetRow& p : kPets) each(std::array{p.name, p.buff});
  for (const MineKeyRow& m : kMineKeys) each(std::array{m.title, m.caption ? m.caption : ""});
  for (const AccessoryRow& a : kAccessories) fonts.check(a.word);
  for (const OreRow& o : kOreRows) fonts.check(o.grade);
  // Every unit of the amount text and every digit, up to the largest amount a double holds.
  for (double amount = 1; std::isfinite(amount); amount *= 7.3) {
    fonts.check(amountText(amount));
    fonts.check(num(amount));
  }
  EXPECT_EQ(fonts.report(), "");
}

// Each text as drawn, in its own font: a new game and a late one, played by the robot with every
// errand (it opens every panel, buys, sells, mines, rerolls, rebirths and looks at the menu).
TEST(CutFonts, HoldEveryTextDrawnInPlay) {
  CutFonts fonts;
  int texts = 0;
  for (const bool late : {false, true}) {
    TestGame game([&](TestGame& g) {
      if (late) SaveFile(g.storage()).write(lateSave());
    });
    Autoplayer player;
    for (int frame = 0; frame < 30000; ++frame) {
      player.beforeFrame(game.game());
      game.frame();
      for (const DrawnText& t : game.drawn().texts()) fonts.check(t.text, t.font);
      texts += int(game.drawn().texts().size());
    }
  }
  EXPECT_GT(texts, 100000);
  EXPECT_EQ(fonts.report(), "");
}

}  // namespace
}  // namespace delve
