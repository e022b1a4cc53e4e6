// Whole screens and boards: the menu and statistics boards with their buttons, the tutorial pages,
// the start-up cover and the application icon. They reuse the other families' drawings.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "kit.h"

namespace delve::art {
namespace {

constexpr Color kInk = pal::kInk;

// Titles are gold and carry a 3-pixel ink outline, so they stay readable on the red ribbon as well
// as on the panel. cover() starts from this style too and then overrides colour and outline for
// its second line.
TextStyle titleStyle(int size) {
  TextStyle s;
  s.size = size;
  s.outline = 3;
  s.colour = pal::kGold;
  return s;
}

// Body text has no outline, which suits small lines on a plain panel. cover() adds one of 2 pixels
// for the hint it writes across the bottom of the picture.
TextStyle bodyStyle(int size) {
  TextStyle s;
  s.size = size;
  s.outline = 0;
  s.colour = pal::kCream;
  return s;
}

void titledBoard(Studio& st, Image& img, const std::string& title) {
  const float w = float(img.width()), h = float(img.height());
  // Low boards (the menu over the battle scene) get a slimmer ribbon, so that it clears their rows.
  const float rh = h < 400 ? 42 : 58;
  // The panel starts two fifths of the ribbon's height down, so the ribbon straddles its top edge:
  // a ribbon of 58 gives 23.2, one of 42 gives 16.8. Taking the same amount off the height keeps
  // the panel's foot at the picture's edge.
  board(img, 0, rh * 0.4f, w, h - rh * 0.4f, 30);
  // A ribbon carrying the title.
  const Shape ribbon = roundRect(w / 2 - 130, 0, 260, rh, rh * 0.3f);
  // Outlines are made by filling a grown copy of the shape with ink and then the shape itself on
  // top. The order matters, since ink painted second would cover the face.
  img.fill(ribbon.grown(2.5f), kInk);
  img.fill(ribbon, linear({0, 0}, rgb(0xe8504a), {0, rh}, rgb(0xa8303a)));
  img.fill(roundRect(w / 2 - 118, 5, 236, rh * 0.17f, rh * 0.085f), pal::kWhite, 0.25f);
  st.text.draw(img, title, w / 2, rh / 2, titleStyle(h < 400 ? 28 : 34));
}

// A menu button: a wide pill with an icon on a coloured disc at its left and the label beside it.
void menuButton(Studio& st, Image& img, Color base, const std::string& label, int icon) {
  const float w = float(img.width()), h = float(img.height());
  // The pill covers y 3 to h - 5 and its shadow y 7 to h - 1, four pixels lower, so both stay
  // inside the picture. The 2.5-pixel outline just fits the 3-pixel margin.
  const Shape pill = roundRect(3, 3, w - 6, h - 8, (h - 8) / 2);
  img.fill(roundRect(3, 7, w - 6, h - 8, (h - 8) / 2), withAlpha(kInk, 0.35f));
  img.fill(pill.grown(2.5f), kInk);
  img.fill(pill, linear({0, 3}, lighter(base, 0.2f), {0, h - 5}, darker(base, 0.3f)));
  img.fill(roundRect(14, 8, w - 28, (h - 8) * 0.3f, (h - 8) * 0.15f), pal::kWhite, 0.2f);
  // The disc and icon are sized from the height alone, so a wider button only gives the label more
  // room. At a height of 100 the disc sits at (50, 46) with radius 36.
  const Vec c{h * 0.5f, h * 0.46f};
  const float r = h * 0.36f;
  img.fill(circle(c, r).grown(2.5f), kInk);
  img.fill(circle(c, r), linear({0, c.y - r}, lighter(base, 0.45f), {0, c.y + r}, darker(base, 0.15f)));
  img.fill(ellipse({c.x, c.y - r * 0.55f}, r * 0.6f, r * 0.25f), pal::kWhite, 0.25f);
  // The icons are drawn in multiples of k around c, which makes them grow with the button. At a
  // height of 100, k is 21.6.
  const float k = r * 0.6f;
  switch (icon) {
    case 0:  // statistics: bars
      for (int i = 0; i < 3; ++i) {
        // The bars are 0.6, 1.05 and 1.5 k high. Subtracting the height from c.y + 0.7 k makes
        // them share that baseline and grow upwards.
        const float bh = k * (0.6f + 0.45f * i);
        blob(img, roundRect(c.x - k * 0.9f + i * k * 0.65f, c.y + k * 0.7f - bh, k * 0.45f, bh, 3),
             i == 2 ? pal::kGold : pal::kWhite, 2);
      }
      break;
    case 1:  // ranking: a trophy
      blob(img, roundRect(c.x - k * 0.3f, c.y + k * 0.3f, k * 0.6f, k * 0.35f, 2), pal::kGoldDeep, 2);
      blob(img, roundRect(c.x - k * 0.55f, c.y + k * 0.6f, k * 1.1f, k * 0.25f, 3), pal::kWood, 2);
      // Cutting the circle with a box that starts at its centre leaves the lower half as the cup.
      // It ends at c.y + 0.3 k, exactly where the stem begins, and the rim painted next hides the
      // flat cut.
      blob(img,
           intersect(circle({c.x, c.y - k * 0.45f}, k * 0.75f),
                     roundRect(c.x - k, c.y - k * 0.45f, 2 * k, k, 0)),
           pal::kGold, 2.5f);
      img.fill(roundRect(c.x - k * 0.75f, c.y - k * 0.7f, k * 1.5f, k * 0.3f, 2).grown(2), kInk);
      img.fill(roundRect(c.x - k * 0.75f, c.y - k * 0.7f, k * 1.5f, k * 0.3f, 2), pal::kGold);
      sparkle(img, {c.x - k * 0.2f, c.y - k * 0.1f}, k * 0.2f);
      break;
    case 2: {  // the maker's page: a speech bubble with a heart
      // The tail starts inside the box, whose foot is at c.y + 0.6 k, and is united with it before
      // painting. Two separate blobs would show an ink line between bubble and tail.
      blob(img,
           unite(
               roundRect(c.x - k, c.y - k * 0.7f, 2 * k, k * 1.3f, k * 0.4f),
               polygon({{c.x - k * 0.5f, c.y + k * 0.4f}, {c.x - k * 0.7f, c.y + k}, {c.x, c.y + k * 0.5f}})),
           pal::kWhite, 2.5f);
      // Two overlapping circles make the lobes and a triangle the point. The triangle's top
      // corners, 0.45 k out, lie just within the lobes' reach of 0.47 k, so the sides run on
      // without a step.
      const Shape heart = unite(unite(circle({c.x - k * 0.22f, c.y - k * 0.18f}, k * 0.25f),
                                      circle({c.x + k * 0.22f, c.y - k * 0.18f}, k * 0.25f)),
                                polygon({{c.x - k * 0.45f, c.y - k * 0.08f},
                                         {c.x, c.y + k * 0.4f},
                                         {c.x + k * 0.45f, c.y - k * 0.08f}}));
      img.fill(heart, pal::kRed);
      break;
    }
    case 3: {  // rebirth: a circling arrow
      const Shape ring = subtract(circle(c, k * 0.8f), circle(c, k * 0.5f));
      // The wedge has its tip at the centre and reaches past the ring's outer radius of 0.8 k, so
      // it cuts right through at the upper right. The arrowhead below is placed over that gap.
      const Shape part =
          subtract(ring, polygon({{c.x, c.y}, {c.x + k, c.y - k * 1.2f}, {c.x + k * 1.2f, c.y - k * 0.2f}}));
      blob(img, part, pal::kWhite, 2.5f);
      blob(img,
           polygon({{c.x + k * 0.35f, c.y - k * 0.95f},
                    {c.x + k * 1.05f, c.y - k * 0.75f},
                    {c.x + k * 0.6f, c.y - k * 0.2f}}),
           pal::kWhite, 2.5f);
      break;
    }
    case 4:
    case 5: {  // sound on and off: a speaker, with waves or a cross
      blob(img,
           polygon({{c.x - k * 0.8f, c.y - k * 0.3f},
                    {c.x - k * 0.4f, c.y - k * 0.3f},
                    {c.x + k * 0.1f, c.y - k * 0.8f},
                    {c.x + k * 0.1f, c.y + k * 0.8f},
                    {c.x - k * 0.4f, c.y + k * 0.3f},
                    {c.x - k * 0.8f, c.y + k * 0.3f}}),
           pal::kWhite, 2.5f);
      if (icon == 4) {
        for (float rr : {0.45f, 0.8f}) {
          // A wave is a ring 0.12 k thick around the speaker's mouth, and the box starting 0.2 k
          // to the right of that mouth keeps only the arc facing away from it.
          const Shape wave = intersect(subtract(circle({c.x + k * 0.1f, c.y}, k * (rr + 0.12f)),
                                                circle({c.x + k * 0.1f, c.y}, k * rr)),
                                       roundRect(c.x + k * 0.3f, c.y - k, k, 2 * k, 0));
          img.fill(wave.grown(1.5f), kInk);
          img.fill(wave, pal::kWhite);
        }
      } else {
        // The sign flips both ends of the stroke, giving the two diagonals of the cross.
        for (float s2 : {-1.0f, 1.0f}) {
          img.fill(capsule({c.x + k * 0.35f, c.y - s2 * k * 0.35f}, {c.x + k * 0.95f, c.y + s2 * k * 0.35f},
                           k * 0.1f)
                       .grown(2),
                   kInk);
          img.fill(capsule({c.x + k * 0.35f, c.y - s2 * k * 0.35f}, {c.x + k * 0.95f, c.y + s2 * k * 0.35f},
                           k * 0.1f),
                   pal::kRed);
        }
      }
      break;
    }
    case 6: {  // rate the game: a star
      std::vector<Vec> pts;
      for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between radius 0.9 k for tips and 0.42 k for
        // notches. Starting at minus a quarter turn puts the first tip straight up, because y
        // grows downwards.
        const float a = -float(M_PI) / 2 + i * float(M_PI) / 5, rr = i % 2 ? k * 0.42f : k * 0.9f;
        pts.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
      }
      blob(img, polygon(pts), pal::kGold, 2.5f);
      break;
    }
    default: {  // tutorial: a book
      // s2 mirrors a page about the spine at c.x. The text strokes have a loop of their own, after
      // both pages, and rise outwards about as steeply as the pages' edges.
      for (float s2 : {-1.0f, 1.0f})
        blob(img,
             polygon({{c.x, c.y - k * 0.5f},
                      {c.x + s2 * k * 0.9f, c.y - k * 0.7f},
                      {c.x + s2 * k * 0.9f, c.y + k * 0.6f},
                      {c.x, c.y + k * 0.8f}}),
             pal::kCream, 2.5f);
      for (float s2 : {-1.0f, 1.0f})
        for (float dy : {-0.25f, 0.05f, 0.35f})
          img.fill(capsule({c.x + s2 * k * 0.2f, c.y + k * dy}, {c.x + s2 * k * 0.7f, c.y + k * (dy - 0.12f)},
                           1.2f),
                   rgb(0x9a8a7a));
      break;
    }
  }
  TextStyle s;
  s.size = 26;
  s.outline = 2;
  // The label is centred in what remains to the right of the h-wide square that holds the disc: on
  // a 300 by 60 button that is x 180, midway between 60 and 300. Nothing shrinks it, so a longer
  // label needs a wider picture.
  st.text.draw(img, label, (h + w) / 2, h * 0.46f, s);
}

// tutorial() draws all four lines without a test and turns each into a std::string, so none may be
// null. Use an empty string for a shorter page; Text::draw skips it.
struct TutorialPage {
  const char* title;
  const char* lines[4];
};

// The row number is the page number, counted from 0. It also selects the case in tutorialArt, the
// backdrop and the lit dot, so moving a row means moving its picture too, and a seventh page means
// raising the limits in tutorial().
constexpr TutorialPage kTutorial[6] = {
    {.title = "델브에 오신 것을 환영합니다!",
     .lines = {"용사는 스스로 걸어 내려가며", "만나는 몬스터와 싸웁니다.", "층이 깊어질수록 몬스터가",
               "강해집니다."}},
    {.title = "화면을 터치하세요",
     .lines = {"싸우는 동안 전투 화면을 누르면", "추가 데미지를 줍니다.", "빨리 누를수록",
               "빨리 쓰러뜨립니다!"}},
    {.title = "전리품과 광물",
     .lines = {"쓰러진 몬스터는 광물을 떨어뜨립니다.", "광물 탭에서 광물을 팔아", "마일을 모으세요.",
               "잠금을 걸면 팔리지 않습니다."}},
    {.title = "장비 강화",
     .lines = {"장비 탭에서 무기를 강화하고", "투구, 갑옷, 바지를 업그레이드하세요.", "장신구의 잠재능력은",
               "크리스탈로 재설정합니다."}},
    {.title = "광산과 크리스탈",
     .lines = {"광산 탭에서 열쇠를 사용하면", "10초 동안 광산을 누를 때마다", "크리스탈을 얻습니다.",
               "열쇠는 20분마다 다시 쓸 수 있습니다."}},
    {.title = "건물, 상점, 환생",
     .lines = {"건물은 5초마다 마일을 벌어 줍니다.", "상점에서 비약과 펫을 사세요.",
               "메뉴의 환생으로 처음부터 다시 시작하면", "총데미지가 영원히 올라갑니다."}},
};

// Paints a page's figures around c, straight onto the board. Sprites from the other families are
// first drawn into small pictures at their usual size and then enlarged, with both sides scaled
// alike so that they keep their proportions.
void tutorialArt(Image& img, int page, Vec c) {
  switch (page) {
    case 0: {
      Image hero(100, 96);
      // The hero comes in layers, painted in this order so that h ends up on top. The 100 x 96
      // picture is then doubled.
      for (char l : {'p', 't', 'h'}) drawHeroLayer(hero, l, 1, false, 0);
      img.drawScaled(hero, int(c.x - 190), int(c.y - 100), 200, 192);
      Image m(130, 110);
      drawMonsterKind(m, 1, 0);
      img.drawScaled(m, int(c.x + 20), int(c.y - 36), 182, 154);
      break;
    }
    case 1: {
      Image m(130, 150);
      drawMonsterKind(m, 3, 0);
      img.drawScaled(m, int(c.x - 60), int(c.y - 110), 156, 180);
      // A tapping finger with burst lines.
      for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart, run from radius 30 to 46 around the fingertip at (c.x +
        // 110, c.y - 30). The finger's own radius is 14, which leaves a clear gap inside them.
        const float a = i * float(M_PI) / 4;
        img.fill(capsule({c.x + 110 + std::cos(a) * 30, c.y - 30 + std::sin(a) * 30},
                         {c.x + 110 + std::cos(a) * 46, c.y - 30 + std::sin(a) * 46}, 3),
                 pal::kGold);
      }
      blob(img, capsule({c.x + 110, c.y - 30}, {c.x + 150, c.y + 60}, 14), pal::kSkin, 3);
      break;
    }
    case 2:
      // Steps of 84 from -210 put the four ores at -126, -42, 42 and 126, evenly about the centre.
      // Doubling t shows kinds 2, 4, 6 and 8.
      for (int t = 1; t <= 4; ++t) drawOre(img, {c.x - 210 + t * 84, c.y}, 34, t * 2);
      break;
    case 3: {
      Image hero(100, 96);
      for (char l : {'p', 't', 'h'}) drawHeroLayer(hero, l, 5, false, 0);
      img.drawScaled(hero, int(c.x - 100), int(c.y - 100), 200, 192);
      break;
    }
    case 4:
      for (int i = 0; i < 5; ++i)
        gem(img, {c.x - 160 + i * 80, c.y + (i % 2 ? -20.0f : 20.0f)}, 30,
            i % 2 ? rgb(0xb06aff) : rgb(0x5ae0ff));
      sparkle(img, {c.x + 170, c.y - 60}, 14);
      break;
    default: {
      Image pet(64, 56);
      drawPetKind(pet, 6, false, 0);
      img.drawScaled(pet, int(c.x + 40), int(c.y - 70), 160, 140);
      Image house(100, 100);
      drawBuilding(house, 3);
      img.drawScaled(house, int(c.x - 230), int(c.y - 110), 170, 170);
      coin(img, {c.x - 30, c.y + 30}, 30);
      break;
    }
  }
}

void tutorial(Studio& st, Image& img, int page) {
  const float w = float(img.width()), h = float(img.height());
  titledBoard(st, img, "튜토리얼");
  // Clamping keeps the lookup inside the six rows whatever number the sprite's name ends with.
  const TutorialPage& p = kTutorial[std::clamp(page, 0, 5)];
  st.text.draw(img, p.title, w / 2, 108, titleStyle(34));
  // A picture window.
  const Shape frame = roundRect(50, 150, w - 100, 300, 20);
  img.fill(frame.grown(3), kInk);
  Image scene(720, 440);
  drawBackdrop(scene, 1 + page);
  // Drawing the scene through a picture of the window's size crops it. The 580 x 354 copy keeps
  // the 720 x 440 proportions and, shifted by -40, still covers 540 x 314, enough for a board up
  // to 640 wide.
  Image clip(int(w - 100), 300);
  clip.drawScaled(scene, -40, -40, 580, 354);
  img.draw(clip, 50, 150);
  // The cropped scene has square corners, so a band of panel colour with the rounded window cut
  // out is laid over them. That band also covers the window's outline, which is why the outline is
  // painted again next.
  img.fill(subtract(roundRect(40, 140, w - 80, 320, 26), frame), pal::kPanel);
  img.fill(subtract(frame.grown(3), frame), kInk);
  tutorialArt(img, page, {w / 2, 320});
  for (int i = 0; i < 4; ++i) st.text.draw(img, p.lines[i], w / 2, 510 + i * 46.0f, bodyStyle(27));
  // Page dots.
  for (int i = 0; i < 6; ++i) {
    // Six dots 30 apart span 150, so starting 75 left of the middle centres the row.
    const Vec d{w / 2 - 75 + i * 30.0f, h - 62};
    img.fill(circle(d, 8).grown(2), kInk);
    img.fill(circle(d, 8), i == page ? pal::kGold : rgb(0x6a5a78));
  }
}

// The statistics board: faint guides under the stat lines, seven on the left and four on the right
// (the game writes them from y 69 of the board, 34 apart, at x 30 and 370).
void statsBoard(Studio& st, Image& img) {
  titledBoard(st, img, "통계");
  // A bar starts 3 above and 8 left of its text, and its height of 30 leaves a gap of 4 in the 34
  // step. The test on x tells the columns apart: row 4 gets a bar at x 22, y 202 and none at 362.
  for (int row = 0; row < 7; ++row)
    for (float x : {22.0f, 362.0f})
      if (x < 100 || row < 4) img.fill(roundRect(x, 66 + row * 34.0f, 318, 30, 10), rgb(0x2a2034), 0.5f);
}

// Paints from back to front with coordinates laid out for a picture of 720 x 1280; w and h only
// serve the background, the full-width bands and the centring of text. Another size would need the
// fixed numbers reworked.
void cover(Studio& st, Image& img) {
  const float w = float(img.width()), h = float(img.height());
  img.fill(roundRect(0, 0, w, h, 0), linear({0, 0}, rgb(0x1a1224), {0, h}, rgb(0x3a2650)));
  Image scene(720, 440);
  drawBackdrop(scene, 4);
  // The backdrop is enlarged one and a half times, to y 520 to 1180, with 180 pixels hanging over
  // at either side. The two bands that follow fade its top and bottom edges into the background
  // colour.
  img.drawScaled(scene, -180, 520, 1080, 660);
  img.fill(roundRect(0, 515, w, 130, 0),
           linear({0, 515}, rgb(0x1a1224), {0, 645}, withAlpha(rgb(0x1a1224), 0)));
  img.fill(roundRect(0, 1100, w, 180, 0),
           linear({0, 1100}, withAlpha(rgb(0x1a1224), 0), {0, 1200}, rgb(0x1a1224)));
  // The title.
  for (int i = 0; i < 14; ++i) {
    // Each star has a generator seeded with its own index, so adding a fifteenth would leave the
    // first fourteen where they are.
    Rng rng("cover" + std::to_string(i));
    sparkle(img, {rng.uniform(30, 690), rng.uniform(40, 480)}, rng.uniform(4, 12),
            withAlpha(pal::kWhite, rng.uniform(0.4f, 0.9f)));
  }
  TextStyle big;
  big.size = 150;
  big.outline = 8;
  big.colour = pal::kGold;
  st.text.draw(img, "Delve", w / 2, 250, big);
  TextStyle sub = titleStyle(72);
  sub.colour = pal::kCream;
  sub.outline = 6;
  st.text.draw(img, "델브", w / 2, 390, sub);
  // A hero facing a dragon on the cave floor.
  const float ground = 520 + 349 * 1.5f;
  Image hero(100, 96);
  for (char l : {'p', 't', 'h'}) drawHeroLayer(hero, l, 2, true, 1);
  Image weapon(84, 28);
  drawWeaponLook(weapon, 7, {10, 14}, 0.97f);
  // The weapon is scaled by 2.6 like the hero. Its grip, at (10, 14) in its own picture, becomes
  // (26, 36); subtracting that puts the grip on point (56, 64) of the hero's picture. It is
  // painted first, so the hero overlaps it.
  img.drawScaled(weapon, int(130 + 56 * 2.6f - 26), int(ground - 96 * 2.6f + 64 * 2.6f - 36), 218, 73);
  img.drawScaled(hero, 130, int(ground - 96 * 2.6f), 260, 250);
  Image dragon(180, 160);
  drawMonsterKind(dragon, 11, 1);
  img.drawScaled(dragon, 380, int(ground - 160 * 1.7f), 306, 272);
  TextStyle hint = bodyStyle(30);
  hint.outline = 2;
  st.text.draw(img, "던전 깊은 곳으로!", w / 2, 1210, hint);
}

// Drawn for 128 pixels and drawn again at each size it is asked for, the helmet too: no part of it is
// an enlarged picture.
void appIcon(Image& img) {
  const float w = float(img.width()), k = w / 128;
  // The icon is taken to be square: the width serves for both sides. An inset of 2 k grown by 2 k
  // brings the ink exactly to the edge.
  img.fill(roundRect(2 * k, 2 * k, w - 4 * k, w - 4 * k, 26 * k).grown(2 * k), kInk);
  img.fill(roundRect(2 * k, 2 * k, w - 4 * k, w - 4 * k, 26 * k),
           linear({0, 0}, rgb(0x8a64c8), {0, w}, rgb(0x3a2658)));
  img.fill(circle({w / 2, w * 0.55f}, w * 0.42f),
           radial({w / 2, w * 0.55f}, w * 0.42f, withAlpha(pal::kGold, 0.5f), withAlpha(pal::kGold, 0)));
  // A close-up of the hero's gold helmet: its 72 x 64 middle at 112 x 100 of the icon's 128.
  const float zoom = k * 112 / 72;
  // Rounding up keeps the last partial pixel: for a 128-pixel icon, zoom is 1.56 and the picture
  // 156 x 150.
  Image head(int(std::ceil(100 * zoom)), int(std::ceil(96 * zoom)), zoom);
  drawHeroLayer(head, 'h', 2, false, 0);
  Image crop(int(std::lround(112 * k)), int(std::lround(100 * k)));
  // Shifting left by 16 units makes units 16 to 88 of the hero's picture fill the crop's width,
  // and 6 units down leaves space above the helmet. The crop cuts off the rest.
  crop.draw(head, -16 * zoom, 6 * zoom);
  // Whole-pixel offsets hold at any icon size: at 48 pixels, 3.75 and 5.25 become 4 and 5.
  img.draw(crop, std::round(10 * k), std::round(14 * k));
  gem(img, {w * 0.8f, w * 0.76f}, 15 * k, rgb(0x5ae0ff));
  sparkle(img, {w * 0.2f, w * 0.2f}, 9 * k);
  sparkle(img, {w * 0.84f, w * 0.2f}, 6 * k);
}

}  // namespace

// Returns false, with the picture untouched, for a name that is not one of these screens.
bool paintScreen(Studio& st, const SpriteInfo& s, int, Image& img) {
  struct MenuButtonRow {
    std::string_view name;
    Color base;
    const char* label;
    int icon;
  };
  // The icon numbers must match the cases in menuButton; 7 has no case of its own and reaches the
  // default, the book.
  static constexpr MenuButtonRow kMenuButtons[] = {
      {.name = "statb_", .base = rgb(0x4a8ae0), .label = "통계", .icon = 0},
      {.name = "rankb_", .base = rgb(0xf0902a), .label = "랭킹", .icon = 1},
      {.name = "faceb_", .base = rgb(0x4a6ae8), .label = "페이스북", .icon = 2},
      {.name = "resetb_", .base = rgb(0x8a5ad0), .label = "환생", .icon = 3},
      {.name = "sprite262", .base = rgb(0x4cb860), .label = "소리 켬", .icon = 4},
      {.name = "sprite264", .base = rgb(0x8a8296), .label = "소리 끔", .icon = 5},
      {.name = "errorb_", .base = rgb(0xe8b02a), .label = "평가하기", .icon = 6},
      {.name = "tutob_", .base = rgb(0x3aa0b0), .label = "튜토리얼", .icon = 7},
  };
  for (const MenuButtonRow& row : kMenuButtons)
    if (s.name == row.name) {
      menuButton(st, img, row.base, row.label, row.icon);
      return true;
    }
  // These names must match in full, except the tutorial pages, which share a prefix and end in
  // their page number. The button tutob_ does not begin with tuto_, so the two cannot be confused.
  if (s.name == "menupopup_")
    titledBoard(st, img, "메뉴");
  else if (s.name == "statpopup_")
    statsBoard(st, img);
  else if (startsWith(s.name, "tuto_"))
    tutorial(st, img, trailingNumber(s.name));
  else if (s.name == "startback_")
    cover(st, img);
  else if (s.name == "app_icon")
    appIcon(img);
  else
    return false;
  return true;
}

}  // namespace delve::art
