// What every family painter shares: the palette, the drawing context and a few common widgets.
#pragma once

#include <string>
#include <string_view>

#include "platform/catalogue.h"
#include "raster.h"
#include "text.h"

namespace delve::art {

// One friendly palette: warm ink outlines, creamy lights, saturated but soft colours.
namespace pal {
constexpr Color kInk = rgb(0x2b1d2f);
constexpr Color kInkSoft = rgb(0x4a3550);
constexpr Color kCream = rgb(0xfff4dc);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kGold = rgb(0xffc93c);
constexpr Color kGoldDeep = rgb(0xd98b1e);
constexpr Color kSilver = rgb(0xc9d3de);
constexpr Color kRed = rgb(0xe8504a);
constexpr Color kGreen = rgb(0x5cc85a);
constexpr Color kBlue = rgb(0x4a9be8);
constexpr Color kPurple = rgb(0x9a6ae0);
constexpr Color kOrange = rgb(0xf59a3c);
constexpr Color kSkin = rgb(0xffd3b0);
constexpr Color kWood = rgb(0x9a643c);
constexpr Color kWoodDark = rgb(0x6b4026);
constexpr Color kStone = rgb(0x6d6380);
constexpr Color kPanel = rgb(0x3b2c46);
constexpr Color kPanelLight = rgb(0x574465);
}  // namespace pal

struct Studio {
  Text& text;
  const Catalogue& catalogue;
};

// The number at the end of a name ("monster__12" -> 12), or -1.
int trailingNumber(std::string_view name);
bool startsWith(std::string_view name, std::string_view prefix);

// A glossy blob: vertical gradient from light to dark with a soft highlight, inked outline.
void blob(Image& img, const Shape& s, Color base, float outline = 3);
// A highlight streak at the top-left of a round part.
void shine(Image& img, Vec c, float rx, float ry, float opacity = 0.55f);
void sparkle(Image& img, Vec c, float r, Color colour = pal::kWhite);
// A faceted gem of radius r.
void gem(Image& img, Vec c, float r, Color base);
// A chunky rounded button with a label; `hot` draws it lit (selected or pressed).
void button(Studio& st, Image& img, float x, float y, float w, float h, Color base, const std::string& label,
            bool hot = false, int textSize = 30);
// A framed board: dark wood frame around a plum panel.
void board(Image& img, float x, float y, float w, float h, float radius = 24);
// A coin marked "M", the miles.
void coin(Image& img, Vec c, float r);
// A padlock of size r, shut or open.
void padlock(Image& img, Vec c, float r, bool locked);

// Family painters: each draws one frame of the named picture into `img` (the frame's size) and says
// whether the picture is of its family.
bool paintMonster(Studio&, const SpriteInfo&, int frame, Image& img);
bool paintHero(Studio&, const SpriteInfo&, int frame, Image& img);
bool paintWeapon(Studio&, const SpriteInfo&, int frame, Image& img);
bool paintBattle(Studio&, const SpriteInfo&, int frame, Image& img);  // backdrops, fade, web, hp bar, header
bool paintLoot(Studio&, const SpriteInfo&, int frame, Image& img);    // ore, gems, coins
bool paintPet(Studio&, const SpriteInfo&, int frame, Image& img);
bool paintIcon(Studio&, const SpriteInfo&, int frame, Image& img);     // accessories, buildings, shop rows
bool paintControl(Studio&, const SpriteInfo&, int frame, Image& img);  // tabs, panels, buttons, HUD
bool paintScreen(Studio&, const SpriteInfo&, int frame, Image& img);   // boards, tutorial, cover, app icon
bool paintAnswer(Studio&, const SpriteInfo&, int frame, Image& img);   // the screen's answers to the player

// Pieces other families reuse.
void drawBackdrop(Image& img, int level);  // 1..10, 720x440
void drawMonsterKind(Image& img, int kind, int frame);
void drawHeroLayer(Image& img, char layer, int grade, bool fighting, int frame);
void drawPetKind(Image& img, int kind, bool walking, int frame);
void drawOre(Image& img, Vec c, float r, int tier);
void drawWeaponLook(Image& img, int look, Vec grip, float scale);
void drawBuilding(Image& img, int n);  // 1..9, on a 100x100 tile
Color potionColour(int potion);        // 1..4
void drawBottle(Image& img, Vec c, float r, int potion);

}  // namespace delve::art
