// Row icons: the four accessories in ten grades, the nine buildings and the thirteen shop rows.
#include <algorithm>
#include <cmath>

#include "kit.h"

namespace delve::art {
namespace {

// Shared ink colour for the outlines that are drawn by hand here instead of through blob().
constexpr Color kInk = pal::kInk;

// metal colours the setting, hook, buckle or chain, and stone the gem, the earring's drop and the
// halo.
struct GradeRow {
  Color metal, stone;
};

// Bronze, silver, gold, jade, sapphire, ruby, amethyst, diamond, rainbow, starlight.
constexpr GradeRow kGrades[10] = {
    {.metal = rgb(0xc8864a), .stone = rgb(0xe0e0e0)}, {.metal = rgb(0xc9d3de), .stone = rgb(0x7ad8b0)},
    {.metal = rgb(0xffc93c), .stone = rgb(0xe8504a)}, {.metal = rgb(0xffc93c), .stone = rgb(0x4ad07a)},
    {.metal = rgb(0xdfe6ee), .stone = rgb(0x4a8ae8)}, {.metal = rgb(0xffd36b), .stone = rgb(0xe83a5a)},
    {.metal = rgb(0xe6d0ff), .stone = rgb(0xb06aff)}, {.metal = rgb(0xf4f8ff), .stone = rgb(0xe8f8ff)},
    {.metal = rgb(0xffe07a), .stone = rgb(0xff7ad0)}, {.metal = rgb(0x9ff0ff), .stone = rgb(0xfff6a0)},
};

// Adds grade - 4 sparkles from grade 5 up: one at 5, six at 10. They fill rows of three from the
// top left corner, and their radius grows from 5.0 to 6.5.
void gradeBadge(Studio& st, Image& img, int grade, float w) {
  if (grade < 5) return;
  for (int i = 0; i < (grade - 4); ++i)
    sparkle(img, {w * (0.12f + 0.14f * (i % 3)), w * (0.14f + 0.12f * (i / 3))}, 3.5f + grade * 0.3f);
  (void)st;
}

// Paints the halo, then the item, then the sparkles, so the item covers the glow and the sparkles
// cover the item. Only the width is read and it serves both axes, so the image should be square.
// Grades outside 1..10 are clamped.
void accessory(Studio& st, Image& img, char kind, int grade) {
  const GradeRow& g = kGrades[std::clamp(grade, 1, 10) - 1];
  const float w = float(img.width()), c = w / 2;
  // From grade 7 a disc of stone colour fades from alpha 0.55 at the centre to 0 at its edge, so
  // it leaves no visible border.
  if (grade >= 7)
    img.fill(circle({c, c}, w * 0.48f),
             radial({c, c}, w * 0.48f, withAlpha(g.stone, 0.55f), withAlpha(g.stone, 0)));
  switch (kind) {
    case 'r': {  // ring
      const Shape band =
          subtract(ellipse({c, c + 6}, w * 0.3f, w * 0.26f), ellipse({c, c + 6}, w * 0.2f, w * 0.16f));
      img.fill(band.grown(2.5f), kInk);
      img.fill(band, linear({0, c - 10}, lighter(g.metal, 0.4f), {0, c + 24}, darker(g.metal, 0.3f)));
      // The setting goes over the top of the band and the gem over the setting, so each hides the
      // joint below it.
      blob(img, roundRect(c - 9, c - 18, 18, 10, 3), g.metal, 2.5f);
      gem(img, {c, c - 20}, w * 0.16f, g.stone);
      break;
    }
    case 'e': {  // earring: a hook and a dangling drop
      const Shape hook = subtract(circle({c, c - 14}, 9), circle({c, c - 14}, 5.5f));
      img.fill(hook.grown(2), kInk);
      img.fill(hook, g.metal);
      // The link starts at c - 5, exactly where the hook ends (c - 14 plus radius 9), and runs to
      // c + 2. The drop is painted later and its tip at c - 1 hides the lower end.
      img.fill(capsule({c, c - 5}, {c, c + 2}, 4), kInk);
      img.fill(capsule({c, c - 5}, {c, c + 2}, 2), g.metal);
      // The triangle's base is chosen to meet the circle: 5 above its centre, a circle of radius
      // 10 is about 8.7 wide to each side, and the corners are at 8.5. That gives a teardrop
      // without steps.
      const Shape drop =
          unite(circle({c, c + 14}, 10), polygon({{c - 8.5f, c + 9}, {c, c - 1}, {c + 8.5f, c + 9}}));
      img.fill(drop.grown(2.5f), kInk);
      img.fill(drop, linear({c - 10, 0}, lighter(g.stone, 0.5f), {c + 10, 0}, darker(g.stone, 0.2f)));
      shine(img, {c - 4, c + 10}, 3, 2, 0.8f);
      break;
    }
    case 'b': {  // belt
      blob(img, roundRect(4, c - 8, w - 8, 16, 5), rgb(0x8a5a3a), 2.5f);
      // Holes run along the whole belt every 8 pixels; the buckle, painted next, hides those
      // behind its frame.
      for (float x = 10; x < w - 10; x += 8) img.fill(circle({x, c}, 1.3f), darker(rgb(0x8a5a3a), 0.4f));
      const Shape buckle = subtract(roundRect(c - 14, c - 13, 28, 26, 6), roundRect(c - 8, c - 7, 16, 14, 3));
      img.fill(buckle.grown(2.5f), kInk);
      img.fill(buckle, linear({0, c - 13}, lighter(g.metal, 0.4f), {0, c + 13}, darker(g.metal, 0.3f)));
      gem(img, {c, c}, 6, g.stone);
      break;
    }
    default: {  // pendant on a chain
      // Nine beads from 18 to 162 degrees form an arch open at the bottom. The sine is subtracted
      // because y grows downwards: bead 4, at 90 degrees, is the top one at c - 10 - 0.25w.
      for (int i = 0; i < 9; ++i) {
        const float a = float(M_PI) * (0.1f + 0.8f * i / 8.0f);
        img.fill(
            circle({c + std::cos(a) * w * 0.36f, c - 10 - std::sin(a) * w * 0.3f + w * 0.05f}, 2.4f).grown(1),
            kInk);
        img.fill(circle({c + std::cos(a) * w * 0.36f, c - 10 - std::sin(a) * w * 0.3f + w * 0.05f}, 2.4f),
                 g.metal);
      }
      // At c + 8 the round lobes reach about 15 to each side, and the triangle's corners are at 15
      // too, so the heart's flanks have no notch.
      const Shape heart = unite(unite(circle({c - 7, c + 4}, 9), circle({c + 7, c + 4}, 9)),
                                polygon({{c - 15, c + 8}, {c, c + 26}, {c + 15, c + 8}}));
      img.fill(heart.grown(2.5f), kInk);
      img.fill(heart, g.metal);
      gem(img, {c, c + 9}, 8, g.stone);
      break;
    }
  }
  gradeBadge(st, img, grade, w);
}

// x, y, w and h describe the glass. The frame adds 1.5 on every side, so neighbouring windows need
// more than 3 pixels between them. The reflection fills the upper left.
void window(Image& img, float x, float y, float w, float h, Color lit) {
  img.fill(roundRect(x, y, w, h, 1.5f).grown(1.5f), kInk);
  img.fill(roundRect(x, y, w, h, 1.5f), lit);
  img.fill(roundRect(x + 1, y + 1, w * 0.4f, h * 0.4f, 1), pal::kWhite, 0.5f);
}

// x0 and x1 are the wall edges, and the eaves stick out 6 beyond them. peak must be smaller than
// base, since y grows downwards.
void roof(Image& img, float x0, float x1, float base, float peak, Color c) {
  blob(img, polygon({{x0 - 6, base}, {(x0 + x1) / 2, peak}, {x1 + 6, base}}), c, 2.5f);
}

}  // namespace

// g is the ground line, 12 above the bottom edge, and walls end on it. The lawn comes first so
// that buildings stand on it. Numbers outside 1..8 get the tall tower, but only 9 adds the spire
// and side blocks.
void drawBuilding(Image& img, int n) {
  const float w = float(img.width()), h = float(img.height()), g = h - 12;
  const Color lit = rgb(0xffe48a);
  img.fill(ellipse({w / 2, g + 2}, w * 0.44f, 6), rgb(0x6ac85a));  // a lawn
  img.fill(ellipse({w / 2, g + 2}, w * 0.44f, 6).grown(2), kInk, 0.5f);
  switch (n) {
    case 1:  // land: a fenced plot with a sign
      img.fill(ellipse({w / 2, g - 4}, w * 0.4f, 14), rgb(0x9a6a44));
      // Posts are spaced 12 apart, and the rail is drawn afterwards so that it runs across them.
      for (float x = 14; x <= w - 14; x += 12) blob(img, roundRect(x - 2, g - 26, 5, 22, 2), pal::kWood, 2);
      img.fill(roundRect(12, g - 20, w - 24, 4, 1), pal::kWoodDark);
      blob(img, roundRect(w / 2 - 14, g - 50, 28, 16, 3), pal::kCream, 2);
      img.fill(roundRect(w / 2 - 2, g - 34, 4, 18, 1), pal::kWood);
      break;
    case 2:
    case 3: {  // houses of one and two storeys
      // The second storey adds 26 pixels, the same distance as between the two window rows at g -
      // 30 and g - 56.
      const float top = n == 2 ? g - 36 : g - 62;
      blob(img, roundRect(20, top, w - 40, g - top, 3), rgb(0xfff0d8), 2.5f);
      // The roof's base lies 2 below the top of the wall, so no gap can show between them.
      roof(img, 20, w - 20, top + 2, top - 26, n == 2 ? rgb(0xe8504a) : rgb(0x4a9be8));
      blob(img, roundRect(w / 2 - 7, g - 20, 14, 20, 2), pal::kWood, 2);
      window(img, 28, g - 30, 12, 11, lit);
      window(img, w - 40, g - 30, 12, 11, lit);
      // The comma joins both calls into one statement, so the if governs the pair.
      if (n == 3) window(img, 28, g - 56, 12, 11, lit), window(img, w - 40, g - 56, 12, 11, lit);
      break;
    }
    case 4:
    case 5: {  // shops with awnings
      const float left = n == 4 ? 18 : 8, top = n == 4 ? g - 48 : g - 62;
      blob(img, roundRect(left, top, w - 2 * left, g - top, 3), rgb(0xf4e8ff), 2.5f);
      // An odd number of stripes makes the awning begin and end in red. For a width of 100, shop 4
      // has (100 - 36 - 4) / 5 = 12 pixels per stripe.
      for (int i = 0; i < (n == 4 ? 5 : 7); ++i) {
        const float x = left + 2 + i * (w - 2 * left - 4) / (n == 4 ? 5 : 7);
        img.fill(roundRect(x, top + 14, (w - 2 * left - 4) / (n == 4 ? 5 : 7), 10, 0),
                 i % 2 ? pal::kWhite : rgb(0xe8504a));
      }
      img.fill(roundRect(left, top + 22, w - 2 * left, 3, 0), kInk);
      blob(img, roundRect(left + 4, top + 2, w - 2 * left - 8, 11, 2), pal::kGold, 2);
      // The glass ends at w - left - 26 and the door starts at w - left - 20, so the 34 taken off
      // the width is what keeps them apart.
      window(img, left + 8, top + 32, w - 2 * left - 34, g - top - 36, rgb(0xbfe8ff));
      blob(img, roundRect(w - left - 20, top + 30, 13, g - top - 30, 2), pal::kWood, 2);
      break;
    }
    case 6:
    case 7: {  // apartment blocks
      const float top = n == 6 ? 20.0f : 10.0f;
      const Color wall = n == 6 ? rgb(0xe8d8c0) : rgb(0xc8d8e8);
      blob(img, roundRect(18, top, w - 36, g - top, 3), wall, 2.5f);
      // The wing ends at x 24, short of the first window column at 26, so the grid below needs no
      // special case for it.
      if (n == 7) blob(img, roundRect(8, top + 20, 16, g - top - 20, 3), darker(wall, 0.1f), 2.5f);
      // One step of 14 right or down raises the quotient by 1, so dark windows form diagonals and
      // are the same on every run. In block 6 the first window has (26 + 28) / 14 = 3 and is dark;
      // the next two give 4 and 5 and are lit.
      for (float y = top + 8; y < g - 16; y += 14)
        for (float x = 26; x < w - 30; x += 14)
          window(img, x, y, 9, 8, (int(x + y) / 14) % 3 ? lit : rgb(0x8ab0d0));
      // Painted after the grid, so the door covers any window it meets.
      blob(img, roundRect(w / 2 - 7, g - 14, 14, 14, 2), pal::kWood, 2);
      break;
    }
    default: {  // office towers, the last one topped with a spire
      const float top = n == 8 ? 12.0f : 4.0f;
      // Tower 9 starts 10 lower to leave room for the spire, whose tip is at y 0 and whose base at
      // 16 overlaps the tower's top at 14.
      const Shape tower = roundRect(28, top + (n == 9 ? 10 : 0), w - 56, g - top - (n == 9 ? 10 : 0), 3);
      img.fill(tower.grown(2.5f), kInk);
      img.fill(tower, linear({28, 0}, rgb(0x8ad0ff), {w - 28, 0}, rgb(0x3a6ab0)));
      for (float y = top + 16; y < g - 4; y += 8)
        img.fill(roundRect(30, y, w - 60, 1.5f, 0), pal::kWhite, 0.45f);
      img.fill(roundRect(34, top + 14, 6, g - top - 20, 2), pal::kWhite, 0.35f);
      if (n == 9) {
        blob(img, polygon({{w / 2 - 8, top + 12}, {w / 2, top - 4}, {w / 2 + 8, top + 12}}), pal::kSilver, 2);
        // The side blocks come after the tower and overlap its edges by 2, so they appear to stand
        // in front.
        blob(img, roundRect(12, g - 40, 18, 40, 3), rgb(0x5a8ac0), 2.5f);
        blob(img, roundRect(w - 30, g - 50, 18, 50, 3), rgb(0x5a8ac0), 2.5f);
      }
      break;
    }
  }
}

namespace {

// Apart from outlines and corner radii, all sizes scale with r. c is the reference point of the
// flask, while the cork reaches up to 1.25r above it.
void bottle(Image& img, Vec c, float r, Color potion, char mark) {
  blob(img, roundRect(c.x - r * 0.22f, c.y - r * 1.05f, r * 0.44f, r * 0.5f, 2), rgb(0xdff4ff), 2.5f);
  blob(img, roundRect(c.x - r * 0.3f, c.y - r * 1.25f, r * 0.6f, r * 0.25f, 2), pal::kWood, 2.5f);
  const Shape flask = unite(circle({c.x, c.y + r * 0.1f}, r * 0.62f),
                            roundRect(c.x - r * 0.22f, c.y - r * 0.7f, r * 0.44f, r * 0.5f, 2));
  img.fill(flask.grown(2.5f), kInk);
  img.fill(flask, rgb(0xe8f6ff));
  // Clipping the flask with a box that starts at 0.15r above c gives the liquid a flat surface,
  // with empty glass left above it.
  img.fill(intersect(flask, roundRect(c.x - r, c.y - r * 0.15f, 2 * r, 2 * r, 0)),
           linear({0, c.y - r * 0.2f}, lighter(potion, 0.3f), {0, c.y + r * 0.7f}, darker(potion, 0.2f)));
  img.fill(ellipse({c.x - r * 0.25f, c.y - r * 0.05f}, r * 0.12f, r * 0.2f), pal::kWhite, 0.7f);
  const float s = r * 0.22f;
  const Vec m{c.x + r * 0.05f, c.y + r * 0.3f};
  switch (mark) {  // what the potion raises: a sword, a burst, a clover, a coin
    case 'd':
      img.fill(capsule({m.x - s, m.y + s}, {m.x + s, m.y - s}, 2), pal::kWhite);
      break;
    case 'c':
      sparkle(img, m, s * 1.4f);
      break;
    case 'l':
      for (Vec d : {Vec{-1, 0}, Vec{1, 0}, Vec{0, -1}, Vec{0, 1}})
        img.fill(circle({m.x + d.x * s * 0.6f, m.y + d.y * s * 0.6f}, s * 0.55f), pal::kWhite);
      break;
    // The coin is the fallback, and 'm' reaches it this way.
    default:
      coin(img, m, s * 1.1f);
      break;
  }
}

void thumbsUp(Image& img, Vec c, float r) {
  blob(img, roundRect(c.x - r * 0.75f, c.y - r * 0.1f, r * 0.35f, r * 0.85f, 3), rgb(0x4a6ae8), 2.5f);
  // Palm and thumb are united before blob() runs, so one outline goes round both and no ink line
  // crosses the joint.
  const Shape hand =
      unite(roundRect(c.x - r * 0.35f, c.y - r * 0.15f, r * 1.05f, r * 0.9f, r * 0.2f),
            capsule({c.x - r * 0.15f, c.y - r * 0.1f}, {c.x + r * 0.05f, c.y - r * 0.75f}, r * 0.18f));
  blob(img, hand, pal::kSkin, 2.5f);
  for (float dy : {0.15f, 0.38f, 0.6f})
    img.fill(capsule({c.x + r * 0.25f, c.y + r * dy}, {c.x + r * 0.65f, c.y + r * dy}, 1),
             darker(pal::kSkin, 0.3f));
}

void star(Image& img, Vec c, float r, Color col) {
  std::vector<Vec> pts;
  // Ten points at 36 degree steps alternate between r and 0.45r. Starting at -90 degrees puts the
  // first tip straight above the centre.
  for (int i = 0; i < 10; ++i) {
    const float a = -float(M_PI) / 2 + i * float(M_PI) / 5, k = i % 2 ? r * 0.45f : r;
    pts.push_back({c.x + std::cos(a) * k, c.y + std::sin(a) * k});
  }
  blob(img, polygon(pts), col, 2.5f);
  shine(img, {c.x - r * 0.2f, c.y - r * 0.25f}, r * 0.15f, r * 0.1f, 0.7f);
}

// Draws the shared dark disc first, then the symbol for row n. Its gradient centre is above the
// middle, so the light seems to come from the top.
void shopIcon(Image& img, int n) {
  const float w = float(img.width()), c = w / 2;
  img.fill(circle({c, c}, w * 0.45f).grown(2.5f), kInk);
  img.fill(circle({c, c}, w * 0.45f), radial({c, c * 0.8f}, w * 0.5f, rgb(0x7a6490), rgb(0x4a3a5a)));
  switch (n) {
    case 1:
      thumbsUp(img, {c, c + 4}, w * 0.32f);
      break;
    case 2:
      star(img, {c, c - 2}, w * 0.3f, pal::kGold);
      for (float dx : {-18.0f, 18.0f}) star(img, {c + dx, c + 24}, w * 0.09f, pal::kGold);
      break;
    case 3: {  // recommend a friend: two smiling heads and a heart
      for (float dx : {-13.0f, 13.0f}) {
        blob(img, roundRect(c + dx - 12, c + 6, 24, 22, 10), dx < 0 ? pal::kBlue : pal::kGreen, 2.5f);
        blob(img, circle({c + dx, c - 6}, 10), pal::kSkin, 2.5f);
        img.fill(circle({c + dx - 3, c - 7}, 1.5f), kInk);
        img.fill(circle({c + dx + 3, c - 7}, 1.5f), kInk);
      }
      const Shape heart = unite(unite(circle({c - 4, c - 28}, 5), circle({c + 4, c - 28}, 5)),
                                polygon({{c - 9, c - 26}, {c, c - 16}, {c + 9, c - 26}}));
      blob(img, heart, pal::kRed, 2);
      break;
    }
    // Rows 4 to 7 use the same colour and mark pairs as potions 1 to 4 in potionColour() and
    // drawBottle(). Change them together, or the shop and the other bottles stop matching.
    case 4:
      bottle(img, {c, c + 6}, w * 0.3f, pal::kRed, 'd');
      break;
    case 5:
      bottle(img, {c, c + 6}, w * 0.3f, pal::kOrange, 'c');
      break;
    case 6:
      bottle(img, {c, c + 6}, w * 0.3f, pal::kPurple, 'l');
      break;
    case 7:
      bottle(img, {c, c + 6}, w * 0.3f, pal::kGreen, 'm');
      break;
    default: {  // the pets
      // The pet is drawn on its own 64x56 canvas and then enlarged to 76x66, about 1.19 times,
      // centred across the disc. Row 8 is kind 1 and row 13 is kind 6.
      Image pet(64, 56);
      drawPetKind(pet, n - 7, false, 0);
      img.drawScaled(pet, int(c - 38), int(c - 30), 76, 66);
      break;
    }
  }
}

}  // namespace

Color potionColour(int n) {
  const Color colours[4] = {pal::kRed, pal::kOrange, pal::kPurple, pal::kGreen};
  return colours[std::clamp(n, 1, 4) - 1];
}

void drawBottle(Image& img, Vec c, float r, int potion) {
  // Colour and mark clamp the number in the same way, so they stay paired and the index stays
  // within the four letters. Potion 3 gives purple with 'l'; 0 is drawn as 1 and 9 as 4.
  bottle(img, c, r, potionColour(potion), "dclm"[std::clamp(potion, 1, 4) - 1]);
}

// The frame number is ignored, so an icon looks the same in every frame. An unknown prefix returns
// false with nothing drawn. Without digits n is -1: accessories clamp it to grade 1, while
// buildings and shop rows take their default case.
bool paintIcon(Studio& st, const SpriteInfo& s, int, Image& img) {
  const int n = trailingNumber(s.name);
  if (startsWith(s.name, "ring_"))
    accessory(st, img, 'r', n);
  else if (startsWith(s.name, "earing_"))
    accessory(st, img, 'e', n);
  else if (startsWith(s.name, "belt_"))
    accessory(st, img, 'b', n);
  else if (startsWith(s.name, "pendant_"))
    accessory(st, img, 'p', n);
  else if (startsWith(s.name, "building_"))
    drawBuilding(img, n);
  else if (startsWith(s.name, "shopicon_"))
    shopIcon(img, n);
  else
    return false;
  return true;
}

}  // namespace delve::art
