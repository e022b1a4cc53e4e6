// The 31 weapon looks, drawn pointing right with the grip near the picture's left end; each ten
// levels of the weapon bring a grander one, from a twig picked off the floor to the maker's staff.
#include <algorithm>

#include "kit.h"

namespace delve::art {
namespace {

// The ways of drawing a weapon. Several looks share one kind and differ in colours and small
// extras; drawWeaponLook has a case for each kind, with Sword and Greatsword sharing theirs.
enum class Kind {
  Stick,
  Scratcher,
  Sword,
  Club,
  Pen,
  Saber,
  Spear,
  Rose,
  Wrench,
  Greatsword,
  Scythe,
  Pencil,
  Hook,
  Candy,
  Staff
};

// The two colours are the main and the second one, whatever part they land on: a pen's barrel
// takes hilt and its cap blade. The glows flag is read for swords, roses and scythes, while the
// saber and the staff paint their halo regardless. The wrapped flag is read for swords and
// scythes.
struct WeaponRow {
  Kind kind;
  Color blade, hilt;
  bool glows = false;
  bool wrapped = false;  // sealed weapons are bound in cloth
};

// The row number is the look number. drawWeaponLook also tests for particular looks by number,
// such as 3, 7, 12 and 26, so a row inserted in the middle would hand those extras to the wrong
// weapons.
constexpr WeaponRow kWeapons[31] = {
    {.kind = Kind::Stick, .blade = rgb(0xd29a5a), .hilt = rgb(0x7a5030)},                 // picked-up stick
    {.kind = Kind::Stick, .blade = rgb(0x3a3a44), .hilt = rgb(0xe8504a)},                 // carbon stick
    {.kind = Kind::Scratcher, .blade = rgb(0xd8a66a), .hilt = rgb(0x9a643c)},             // back scratcher
    {.kind = Kind::Scratcher, .blade = rgb(0xffc93c), .hilt = rgb(0xd98b1e)},             // gold edition
    {.kind = Kind::Sword, .blade = rgb(0xc9d3de), .hilt = rgb(0x8a5a3a)},                 // usable sword
    {.kind = Kind::Sword, .blade = rgb(0xe04a5a), .hilt = rgb(0x3a2a3a)},                 // bloodtail
    {.kind = Kind::Club, .blade = rgb(0xf0b040), .hilt = rgb(0x9a643c)},                  // honey bar
    {.kind = Kind::Sword, .blade = rgb(0x6ad070), .hilt = rgb(0xffc93c)},                 // dragon sword
    {.kind = Kind::Sword, .blade = rgb(0x9ff0ff), .hilt = rgb(0xffc93c), .glows = true},  // diamond edition
    {.kind = Kind::Greatsword, .blade = rgb(0xb8c4d4), .hilt = rgb(0x5a4a6a)},            // chain-hole sword
    {.kind = Kind::Greatsword, .blade = rgb(0x6a4a9a), .hilt = rgb(0x2a2030)},            // dark chain-hole
    {.kind = Kind::Pen, .blade = rgb(0x4a9be8), .hilt = rgb(0xf0f0f0)},                   // sign pen
    {.kind = Kind::Sword, .blade = rgb(0xff8a2a), .hilt = rgb(0x8a2a1a), .glows = true},  // fire edition
    {.kind = Kind::Saber, .blade = rgb(0xfff060), .hilt = rgb(0x8a96a6), .glows = true},  // yellow saber
    {.kind = Kind::Saber, .blade = rgb(0xff4a4a), .hilt = rgb(0x3a3a44), .glows = true},  // red saber
    {.kind = Kind::Greatsword, .blade = rgb(0x8fb0d8), .hilt = rgb(0x3a4a6a)},            // adamantium
    {.kind = Kind::Sword, .blade = rgb(0x7ad8b0), .hilt = rgb(0xc24848)},                 // cultural heritage
    {.kind = Kind::Spear, .blade = rgb(0xffd36b), .hilt = rgb(0x8a3a8a)},                 // shaktis
    {.kind = Kind::Rose, .blade = rgb(0xdfe6ee), .hilt = rgb(0xe04a6a)},                  // small silver rose
    {.kind = Kind::Wrench, .blade = rgb(0xa9b4c2), .hilt = rgb(0xe8504a)},                // dad's spanner
    {.kind = Kind::Greatsword,
     .blade = rgb(0x5a5064),
     .hilt = rgb(0x3a2a22),
     .wrapped = true},  // sealed destroyer
    {.kind = Kind::Greatsword,
     .blade = rgb(0xff5a3a),
     .hilt = rgb(0x2a2030),
     .glows = true},  // destroyer freed
    {.kind = Kind::Scythe, .blade = rgb(0x6a6a7a), .hilt = rgb(0x3a2a22), .wrapped = true},  // sealed reaper
    {.kind = Kind::Pencil, .blade = rgb(0xffc93c), .hilt = rgb(0xff8aa0)},                   // pencil
    {.kind = Kind::Sword, .blade = rgb(0xe8504a), .hilt = rgb(0x4a6ae8), .glows = true},     // taegeuk sword
    {.kind = Kind::Hook, .blade = rgb(0xb8c4d4), .hilt = rgb(0x6b4026)},                     // hook
    {.kind = Kind::Rose, .blade = rgb(0xb08a6a), .hilt = rgb(0x8a3a3a)},   // rusty silver rose
    {.kind = Kind::Candy, .blade = rgb(0xff6a9a), .hilt = rgb(0xffffff)},  // candy
    {.kind = Kind::Scythe, .blade = rgb(0xb06aff), .hilt = rgb(0x2a2030), .glows = true},  // reaper freed
    {.kind = Kind::Rose, .blade = rgb(0xf4f8ff), .hilt = rgb(0xff3a6a), .glows = true},   // large silver rose
    {.kind = Kind::Staff, .blade = rgb(0xd8343a), .hilt = rgb(0xffc93c), .glows = true},  // the maker's staff
};

constexpr Color kInk = pal::kInk;

// Maps weapon space (x along the weapon from the grip, y across) to pixels.
struct Grip {
  Vec at;
  float k;
  // With the grip at (10, 14) and k at 0.5, the point (66, -1) lands on pixel (43, 13.5).
  Vec p(float x, float y) const { return {at.x + x * k, at.y + y * k}; }
  // Lengths are scaled but not shifted. Outline widths are added outside this call, so the ink
  // stays equally thick in pixels at any scale.
  float r(float v) const { return v * k; }
};

// Draws a bar along the weapon's axis with slanted bindings every 4 units. They start 2 units in
// and stop before the end: a handle from -6 to 6 gets three, at -4, 0 and 4. The radius is in
// weapon units, the ink around it 2 pixels.
void handle(Image& img, const Grip& g, float from, float to, Color c, float r = 3) {
  img.fill(capsule(g.p(from, 0), g.p(to, 0), g.r(r) + 2), kInk);
  img.fill(capsule(g.p(from, 0), g.p(to, 0), g.r(r)), c);
  for (float x = from + 2; x < to - 1; x += 4)
    img.fill(capsule(g.p(x, -r), g.p(x + 1.5f, r), 0.7f), darker(c, 0.35f));
}

// A crosspiece 5 units thick, centred on x and reaching half to either side. roundRect takes its
// corner as two numbers, so x and y come from separate p() calls in which the other coordinate
// does not matter; the same form recurs below.
void guard(Image& img, const Grip& g, float x, float half, Color c) {
  blob(img, roundRect(g.p(x - 2.5f, 0).x, g.p(0, -half).y, g.r(5), g.r(2 * half), g.r(2.5f)), c, 2);
}

// The halo is painted first so that it shows only around the blade. The last 8 units narrow to the
// point, so the blade must be clearly longer than that. The gradient runs across the blade, light
// on the upper edge, and the pale strip stops short of the tip.
void blade(Image& img, const Grip& g, float from, float to, float half, Color c, bool glows) {
  if (glows) img.fill(capsule(g.p(from, 0), g.p(to - 4, 0), g.r(half + 4)), c, 0.3f);
  const Shape s =
      polygon({g.p(from, -half), g.p(to - 8, -half), g.p(to, 0), g.p(to - 8, half), g.p(from, half)});
  img.fill(s.grown(2), kInk);
  img.fill(s, linear(g.p(0, -half), lighter(c, 0.45f), g.p(0, half), darker(c, 0.2f)));
  img.fill(
      polygon({g.p(from + 1, -half * 0.2f), g.p(to - 6, -half * 0.2f), g.p(to - 2, 0), g.p(from + 1, 0.5f)}),
      pal::kWhite, 0.35f);
}

// Slanted strips of cloth, 4 units wide and 7 apart, leave 3 units of the weapon showing between
// them. The last strip starts before the end but can reach beyond it: from 12 to 66 it starts at
// 61 and ends at 68.
void wrap(Image& img, const Grip& g, float from, float to, float half) {
  for (float x = from; x < to; x += 7) {
    img.fill(polygon({g.p(x, -half - 1), g.p(x + 4, -half - 1), g.p(x + 7, half + 1), g.p(x + 3, half + 1)}),
             rgb(0xe8dcc0));
    img.fill(capsule(g.p(x + 3.5f, -half - 1), g.p(x + 7, half + 1), 0.6f), darker(rgb(0xe8dcc0), 0.3f));
  }
}

}  // namespace

// Paints the look with its grip at the given pixel, later parts over earlier ones. A number
// outside 0 to 30 takes the nearest row. The units are the same for all kinds, with tips at about
// 66 to 76, so one scale suits them all.
void drawWeaponLook(Image& img, int look, Vec at, float scale) {
  const WeaponRow& w = kWeapons[std::clamp(look, 0, 30)];
  const Grip g{at, scale};
  switch (w.kind) {
    case Kind::Stick: {
      // The first stick is a pale twig, thick enough to read on the dark tile.
      const float r = look == 0 ? 4.2f : 3.2f;
      // The ends lie at y 1 and -1, which tilts the stick slightly.
      img.fill(capsule(g.p(-6, 1), g.p(66, -1), g.r(r) + 2), kInk);
      img.fill(capsule(g.p(-6, 1), g.p(66, -1), g.r(r)),
               linear(g.p(0, -3), lighter(w.blade, 0.3f), g.p(0, 3), darker(w.blade, 0.2f)));
      if (look == 0) img.fill(capsule(g.p(-3, -1.5f), g.p(62, -2.5f), g.r(1.1f)), pal::kCream, 0.6f);
      if (look == 0) {  // a twig, with a stub of a branch and a leaf
        img.fill(capsule(g.p(38, -1), g.p(46, -8), g.r(1.6f) + 2), kInk);
        img.fill(capsule(g.p(38, -1), g.p(46, -8), g.r(1.6f)), w.blade);
        blob(img, ellipse(g.p(49, -9), g.r(4), g.r(2.2f)), pal::kGreen, 1.5f);
      } else {
        // The carbon stick gets slanted marks along its length, and its coloured grip is painted
        // after them so that it covers the first one partly.
        for (float x = 6; x < 64; x += 9)
          img.fill(capsule(g.p(x, -2.5f), g.p(x + 4, 2.5f), 0.8f), rgb(0x5a5a6a));
        img.fill(capsule(g.p(-6, 1), g.p(4, 0.5f), g.r(3.4f)), w.hilt);
      }
      break;
    }
    case Kind::Scratcher: {
      handle(img, g, -6, 58, w.blade, 2.6f);
      // Palm and finger ends are united before painting, so the ink runs around the whole hand.
      // The fingers are only dark strokes laid on top.
      const Shape hand = unite(ellipse(g.p(64, 0), g.r(7), g.r(8)),
                               roundRect(g.p(66, 0).x, g.p(0, -8).y, g.r(6), g.r(16), g.r(3)));
      blob(img, hand, w.blade, 2);
      for (float y : {-6.0f, -2.0f, 2.0f, 6.0f})
        img.fill(capsule(g.p(66, y), g.p(72, y), g.r(1.2f)), darker(w.blade, 0.3f));
      img.fill(capsule(g.p(-6, 0), g.p(6, 0), g.r(3)), w.hilt);
      if (look == 3) sparkle(img, g.p(62, -7), g.r(4));
      break;
    }
    case Kind::Sword:
    case Kind::Greatsword: {
      const bool great = w.kind == Kind::Greatsword;
      // A greatsword's blade is 15 units wide against 10, and 4 units longer.
      const float half = great ? 7.5f : 5;
      // The handle ends at 6 and the blade begins at 8. The guard, 5 units thick around 7, is
      // painted after both and after any cloth, so it covers the join.
      handle(img, g, -6, 6, w.hilt, 3);
      blade(img, g, 8, great ? 74 : 70, half, w.blade, w.glows);
      if (w.wrapped) wrap(img, g, 12, 66, half);
      // The holes are discs of ink painted on the blade, not openings in it.
      if (look == 9 || look == 10)
        for (float x : {24.0f, 38.0f, 52.0f}) img.fill(circle(g.p(x, 0), g.r(2.5f)), kInk);
      if (look == 24) img.fill(circle(g.p(30, 0), g.r(4)), w.hilt);
      if (look == 12) img.fill(polygon({g.p(30, -5), g.p(44, -11), g.p(40, -4)}), rgb(0xffe05a));
      guard(img, g, 7, great ? 11 : 9, look == 7 || look == 8 ? pal::kGold : lighter(w.hilt, 0.2f));
      // The gem sits in the middle of the guard, so it has to follow it.
      if (look == 7 || look == 8) gem(img, g.p(7, 0), g.r(3), look == 8 ? rgb(0x9ff0ff) : pal::kGreen);
      if (w.glows) sparkle(img, g.p(56, -4), g.r(4));
      break;
    }
    case Kind::Club: {
      handle(img, g, -6, 20, w.hilt, 3);
      // The head widens from 4 units either side to 9. It starts at 18, two units before the
      // handle ends, so no gap shows between them.
      const Shape head = polygon({g.p(18, -4), g.p(70, -9), g.p(74, 0), g.p(70, 9), g.p(18, 4)});
      blob(img, head, w.blade, 2);
      for (float x : {30.0f, 46.0f, 60.0f})
        img.fill(ellipse(g.p(x, -3), g.r(3), g.r(2)), lighter(w.blade, 0.5f));
      img.fill(ellipse(g.p(72, 6), g.r(2), g.r(3.5f)), rgb(0xffd060));  // a honey drip
      break;
    }
    case Kind::Pen: {
      // The barrel runs from -6 to 58, where the nib takes over. The cap starts 2 units further
      // back and is a unit wider on either side, so it fits over the barrel's end.
      const Shape body = roundRect(g.p(-6, 0).x, g.p(0, -5).y, g.r(64), g.r(10), g.r(3));
      blob(img, body, w.hilt, 2);
      blob(img, roundRect(g.p(-8, 0).x, g.p(0, -6).y, g.r(20), g.r(12), g.r(3)), w.blade, 2);
      img.fill(polygon({g.p(58, -5), g.p(70, -2), g.p(70, 2), g.p(58, 5)}).grown(2), kInk);
      img.fill(polygon({g.p(58, -5), g.p(70, -2), g.p(70, 2), g.p(58, 5)}), w.blade);
      img.fill(roundRect(g.p(16, 0).x, g.p(0, -1.5f).y, g.r(36), g.r(3), 1), w.blade, 0.8f);
      break;
    }
    case Kind::Saber: {
      handle(img, g, -6, 14, w.hilt, 3.5f);
      // The beam is four strokes on the same line, from wide and faint to narrow and white, so the
      // light seems to come from the core. It has no ink outline, which would cut off the glow.
      img.fill(capsule(g.p(16, 0), g.p(70, 0), g.r(8)), w.blade, 0.25f);
      img.fill(capsule(g.p(16, 0), g.p(70, 0), g.r(5)), w.blade, 0.6f);
      img.fill(capsule(g.p(16, 0), g.p(70, 0), g.r(3.2f)), lighter(w.blade, 0.5f));
      img.fill(capsule(g.p(16, 0), g.p(70, 0), g.r(1.6f)), pal::kWhite);
      // The dark collar comes after the beam because the strokes' round ends reach back towards
      // the handle; it covers the place where they meet.
      img.fill(roundRect(g.p(10, 0).x, g.p(0, -5).y, g.r(6), g.r(10), 1.5f), kInk);
      img.fill(circle(g.p(2, -3.5f), g.r(1.2f)), pal::kRed);
      break;
    }
    case Kind::Spear: {
      handle(img, g, -8, 54, w.hilt, 2.5f);
      // The points at 58 stand 10 units out and form the barbs. The red disc at 52 hides where the
      // head meets the shaft.
      const Shape head =
          polygon({g.p(52, -3), g.p(58, -10), g.p(62, -3), g.p(74, 0), g.p(62, 3), g.p(58, 10), g.p(52, 3)});
      blob(img, head, w.blade, 2);
      img.fill(circle(g.p(52, 0), g.r(3.5f)), pal::kRed);
      sparkle(img, g.p(66, -3), g.r(3));
      break;
    }
    case Kind::Rose: {
      handle(img, g, -6, 8, w.hilt, 3);
      // The silver roses differ in blade width: 2.6 units for look 18, 3.5 for look 26 and 4.5 for
      // the remaining one.
      blade(img, g, 12, 74, look == 18 ? 2.6f : look == 26 ? 3.5f : 4.5f, w.blade, w.glows);
      // The rose on the guard.
      for (int i = 0; i < 5; ++i) {
        // The petals are one point turned about (10, 0) in steps of 72 degrees. It lies 6.4 units
        // out, which sets neighbouring petals about 7.5 apart, barely more than their width of 7.
        const Vec c = rotated(g.p(14, -5), g.p(10, 0), i * 72.0f);
        img.fill(circle(c, g.r(3.5f)).grown(1.5f), kInk);
      }
      // A second loop paints the petals over all the ink. Finishing them one at a time would let
      // an outline run across the petal before it.
      for (int i = 0; i < 5; ++i)
        img.fill(circle(rotated(g.p(14, -5), g.p(10, 0), i * 72.0f), g.r(3.5f)), w.hilt);
      img.fill(circle(g.p(10, 0), g.r(3)), darker(w.hilt, 0.3f));
      if (look == 26)
        for (float x : {30.0f, 48.0f, 60.0f}) img.fill(circle(g.p(x, 1), g.r(1.8f)), rgb(0x8a4a2a), 0.8f);
      break;
    }
    case Kind::Wrench: {
      handle(img, g, -6, 54, w.blade, 3.2f);
      // The slot is cut from the centre of the disc out past its right edge, which leaves an open
      // jaw facing away from the hand.
      const Shape head =
          subtract(circle(g.p(62, 0), g.r(10)), roundRect(g.p(62, 0).x, g.p(0, -4).y, g.r(14), g.r(8), 1));
      blob(img, head, w.blade, 2);
      img.fill(roundRect(g.p(-6, 0).x, g.p(0, -3.5f).y, g.r(20), g.r(7), g.r(3)), w.hilt);
      break;
    }
    case Kind::Scythe: {
      // A sealed scythe gets a brown shaft in place of its hilt colour.
      handle(img, g, -8, 68, w.wrapped ? rgb(0x5a4636) : w.hilt, 2.6f);
      // Taking away the same ellipse moved 6 units back and 6 down leaves a crescent at the upper
      // right. The box then keeps the part above y 2, so the blade sits over the end of the shaft.
      const Shape edge =
          subtract(ellipse(g.p(60, -2), g.r(14), g.r(12)), ellipse(g.p(54, 4), g.r(14), g.r(12)));
      const Shape cut = intersect(edge, roundRect(g.p(40, 0).x, g.p(0, -14).y, g.r(34), g.r(16), 0));
      // The halo is grown from the finished blade shape and must come before it.
      if (w.glows) img.fill(cut.grown(4), w.blade, 0.3f);
      blob(img, cut, w.blade, 2);
      if (w.wrapped) wrap(img, g, 6, 60, 3);
      break;
    }
    case Kind::Pencil: {
      const Shape body = polygon({g.p(-6, -5), g.p(56, -5), g.p(56, 5), g.p(-6, 5)});
      blob(img, body, w.blade, 2);
      img.fill(roundRect(g.p(-6, 0).x, g.p(0, -1).y, g.r(62), g.r(2), 0), darker(w.blade, 0.2f));
      // The eraser runs from -12 to -4 and overlaps the end of the body by 2 units.
      blob(img, roundRect(g.p(-12, 0).x, g.p(0, -5).y, g.r(8), g.r(10), g.r(3)), w.hilt, 2);
      img.fill(polygon({g.p(56, -5), g.p(70, 0), g.p(56, 5)}).grown(2), kInk);
      img.fill(polygon({g.p(56, -5), g.p(70, 0), g.p(56, 5)}), rgb(0xf4d8a8));
      // The lead follows the sides of the wooden cone: that cone narrows from 5 to 0 over 14
      // units, so 5 units from the tip it is about 1.8 either side.
      img.fill(polygon({g.p(65, -1.8f), g.p(70, 0), g.p(65, 1.8f)}), rgb(0x3a3a44));
      break;
    }
    case Kind::Hook: {
      handle(img, g, -6, 10, w.hilt, 3);
      img.fill(capsule(g.p(10, 0), g.p(56, 0), g.r(2.8f) + 2), kInk);
      img.fill(capsule(g.p(10, 0), g.p(56, 0), g.r(2.8f)), w.blade);
      const Shape ring = subtract(circle(g.p(62, -4), g.r(9)), circle(g.p(62, -4), g.r(5)));
      // The box starts at the ring's centre line and keeps its lower half, giving a hook that
      // opens upwards. The small triangle then sharpens the end nearer the hand.
      const Shape half = intersect(ring, roundRect(g.p(52, 0).x, g.p(0, -4).y, g.r(22), g.r(14), 0));
      blob(img, half, w.blade, 2);
      img.fill(polygon({g.p(53, -4), g.p(52, -10), g.p(57, -5)}), w.blade);
      break;
    }
    case Kind::Candy: {
      img.fill(capsule(g.p(-6, 0), g.p(50, 0), g.r(2.2f) + 2), kInk);
      img.fill(capsule(g.p(-6, 0), g.p(50, 0), g.r(2.2f)), pal::kWhite);
      const Vec c = g.p(60, 0);
      blob(img, circle(c, g.r(11)), w.blade, 2);
      for (int i = 0; i < 4; ++i) {
        // The white rings have outer radii of 9, 6.8, 4.6 and 2.4 units and are 1.4 wide. A fifth
        // would have a negative inner radius.
        const Shape arm = subtract(circle(c, g.r(9 - i * 2.2f)), circle(c, g.r(7.6f - i * 2.2f)));
        img.fill(arm, pal::kWhite, 0.9f);
      }
      shine(img, {c.x - g.r(4), c.y - g.r(5)}, g.r(3), g.r(2), 0.7f);
      break;
    }
    case Kind::Staff: {
      img.fill(capsule(g.p(-10, 0), g.p(74, 0), g.r(8)), rgb(0xffe07a), 0.25f);
      img.fill(capsule(g.p(-10, 0), g.p(74, 0), g.r(3.6f) + 2), kInk);
      img.fill(capsule(g.p(-10, 0), g.p(74, 0), g.r(3.6f)),
               linear(g.p(0, -4), lighter(w.blade, 0.3f), g.p(0, 4), darker(w.blade, 0.2f)));
      // The end caps cover the shaft's two ends, from -10 to 0 and from 64 to 74.
      for (float x : {-10.0f, 64.0f})
        blob(img, roundRect(g.p(x, 0).x, g.p(0, -5).y, g.r(10), g.r(10), g.r(2)), w.hilt, 2);
      // The bands stand 0.2 units proud of the shaft on either side, so they look wrapped around
      // it.
      for (float x : {2.0f, 30.0f, 52.0f})
        img.fill(roundRect(g.p(x, 0).x, g.p(0, -3.8f).y, g.r(2.5f), g.r(7.6f), 0.5f), w.hilt);
      sparkle(img, g.p(72, -6), g.r(4));
      sparkle(img, g.p(40, 6), g.r(3));
      break;
    }
  }
}

bool paintWeapon(Studio&, const SpriteInfo& s, int, Image& img) {
  // Any other name is refused before the picture is touched.
  if (!startsWith(s.name, "weapon_")) return false;
  // The grip stands near the picture's left end, whatever its origin: the fight's pictures turn about
  // the grip, the looks (the walk and the gear tiles) about their middle.
  constexpr float kGripX = 10;
  // Later weapons are drawn longer: from four fifths of the picture for the stick to all of it.
  const int look = trailingNumber(s.name);
  // The first factor fits 76 units between the grip and the right edge without enlarging beyond 1;
  // the second grows from 0.8 to 1 with the look. At a width of 84 the first is 0.97, giving 0.78
  // for look 0 and 0.88 for look 15. Height plays no part, so a picture must be tall enough for
  // its weapon.
  const float k =
      std::min(1.0f, (s.width - kGripX) / 76.0f) * (0.8f + 0.2f * std::clamp(look, 0, 30) / 30.0f);
  drawWeaponLook(img, look, {kGripX, float(s.originY)}, k);
  return true;
}

}  // namespace delve::art
