// The 41 monsters: ten families, each in a few colourings that grow tougher with depth. Every
// monster faces left (towards the hero) and stands on the bottom edge; frame 1 is a squash or a bob.
#include <algorithm>

#include "kit.h"

namespace delve::art {
namespace {

// Draws one numbered monster from a table row that names a body type and two colours. paintMonster
// accepts the name and takes its number, drawMonsterKind sets up a Space with the frame's bob or
// squash, and the switch hands both to the painter of that body. Body painters place their parts
// in fractions of the frame through Space, so a monster scales with its frame, while most outline
// widths are in pixels. Parts go from back to front, shadow first and crown last, so the order of
// fills decides what covers what.
enum class Body { Slime, Bat, Mushroom, Spider, Skeleton, Ghost, Goblin, Golem, Eyeball, Dragon };

struct MonsterRow {
  Body body;
  // Each body uses accent in its own way: stem and spots on the mushroom, club and eye lights on
  // the skeleton, tunic on the goblin, belly, horns and spikes on the dragon.
  Color main, accent;
  bool crowned = false;  // the strongest of each family wears a little crown
};

// Indexed by monster number minus one, so the order of rows is the numbering: row 0 is monster 1.
// Inserting a row in the middle would give every later number another picture.
constexpr MonsterRow kMonsters[41] = {
    {.body = Body::Slime, .main = rgb(0x7bd862), .accent = rgb(0xd6ff9c)},
    {.body = Body::Bat, .main = rgb(0x8a62c9), .accent = rgb(0xf7a8d8)},
    {.body = Body::Mushroom, .main = rgb(0xe8504a), .accent = rgb(0xfff1d6)},
    {.body = Body::Spider, .main = rgb(0x4b3a66), .accent = rgb(0xff6f8a)},
    {.body = Body::Skeleton, .main = rgb(0xf1ead8), .accent = rgb(0x7a6a8c)},
    {.body = Body::Ghost, .main = rgb(0xeef4ff), .accent = rgb(0x9fc4ff)},
    {.body = Body::Goblin, .main = rgb(0x7fbf4a), .accent = rgb(0x9a643c)},
    {.body = Body::Slime, .main = rgb(0x5aaef0), .accent = rgb(0xc9ecff)},
    {.body = Body::Golem, .main = rgb(0x9a8f86), .accent = rgb(0x7fe0ff)},
    {.body = Body::Eyeball, .main = rgb(0xfff2e6), .accent = rgb(0x4aa0e8)},
    {.body = Body::Dragon, .main = rgb(0x5cc85a), .accent = rgb(0xffd36b)},
    {.body = Body::Bat, .main = rgb(0xc2403f), .accent = rgb(0xffd0a0)},
    {.body = Body::Mushroom, .main = rgb(0x4a8fe0), .accent = rgb(0xe6f4ff)},
    {.body = Body::Spider, .main = rgb(0xd0782e), .accent = rgb(0x5a2c14)},
    {.body = Body::Skeleton, .main = rgb(0xe6dcc4), .accent = rgb(0xc24848)},
    {.body = Body::Ghost, .main = rgb(0xb8e4ff), .accent = rgb(0x4a7fd0)},
    {.body = Body::Goblin, .main = rgb(0xd0644a), .accent = rgb(0x5a4a3a)},
    {.body = Body::Slime, .main = rgb(0xf59ac8), .accent = rgb(0xffe0f0)},
    {.body = Body::Golem, .main = rgb(0x6f8f5a), .accent = rgb(0xb6f06a)},
    {.body = Body::Eyeball, .main = rgb(0xffe8e0), .accent = rgb(0xd83a3a)},
    {.body = Body::Dragon, .main = rgb(0xe0503c), .accent = rgb(0xffc060)},
    {.body = Body::Bat, .main = rgb(0x7ec8e8), .accent = rgb(0xffffff)},
    {.body = Body::Mushroom, .main = rgb(0x9a5ad0), .accent = rgb(0xf0d8ff)},
    {.body = Body::Spider, .main = rgb(0x3f8f4a), .accent = rgb(0xffe066)},
    {.body = Body::Skeleton, .main = rgb(0x9a94a8), .accent = rgb(0x6af0c0)},
    {.body = Body::Ghost, .main = rgb(0xd2b8ff), .accent = rgb(0x8a4ad8)},
    {.body = Body::Goblin, .main = rgb(0x9a7ad0), .accent = rgb(0xffd36b)},
    {.body = Body::Slime, .main = rgb(0xffc93c), .accent = rgb(0xfff6c0), .crowned = true},
    {.body = Body::Golem, .main = rgb(0x8a70c8), .accent = rgb(0xf0b0ff)},
    {.body = Body::Eyeball, .main = rgb(0xfff0b0), .accent = rgb(0xe09a1e)},
    {.body = Body::Dragon, .main = rgb(0x4a7fe0), .accent = rgb(0xbfe8ff)},
    {.body = Body::Bat, .main = rgb(0x3a3046), .accent = rgb(0xff5a5a), .crowned = true},
    {.body = Body::Mushroom, .main = rgb(0xffb020), .accent = rgb(0xfff4d0), .crowned = true},
    {.body = Body::Spider, .main = rgb(0x8fe8ff), .accent = rgb(0x4a5ad0), .crowned = true},
    {.body = Body::Skeleton, .main = rgb(0xffd86a), .accent = rgb(0xe84a4a), .crowned = true},
    {.body = Body::Ghost, .main = rgb(0xa8f0c0), .accent = rgb(0x2f9a6a), .crowned = true},
    {.body = Body::Goblin, .main = rgb(0x4a5a3a), .accent = rgb(0xe0503c), .crowned = true},
    {.body = Body::Slime, .main = rgb(0xff7a2a), .accent = rgb(0xffe07a)},
    {.body = Body::Golem, .main = rgb(0x4a3a3a), .accent = rgb(0xff7a2a), .crowned = true},
    {.body = Body::Eyeball, .main = rgb(0x3a2a5a), .accent = rgb(0xd05aff), .crowned = true},
    {.body = Body::Dragon, .main = rgb(0x3a3050), .accent = rgb(0xb06aff), .crowned = true},
};

// Maps a design space to the frame: u across (-0.5..0.5 from the centre), v up from the feet (0..1),
// with the frame's squash and lift applied about the bottom centre.
struct Space {
  // w and h are the frame in pixels and lift is pixels upwards; sx and sy stretch about the bottom
  // centre, so the feet stay put when they change.
  float w, h, sx = 1, sy = 1, lift = 0;
  // Image y grows downwards, hence the subtraction from h. In a 100 by 100 space with no squash,
  // p(-0.1, 0.45) is (40, 55); with sy = 0.955 the same v gives a y of about 57.
  Vec p(float u, float v) const { return {w / 2 + u * w * sx, h - v * h * sy - lift}; }
  // X and Y turn lengths into pixels, without centre or lift, so they serve for radii and sizes
  // and p for places.
  float X(float a) const { return a * w * sx; }
  float Y(float b) const { return b * h * sy; }
  // Sizes round parts by the shorter side, so a circle stays a circle and fits in a frame that
  // isn't square.
  float m(float k) const { return k * std::min(w * sx, h * sy); }
};

constexpr Color kInk = pal::kInk;

// Uses neither lift nor squash, so the shadow stays on the ground while a floating monster bobs
// above it. The width is a half-width: 0.42 spans 84% of the frame.
void groundShadow(Image& img, const Space& s, float width) {
  img.fill(ellipse({s.w / 2, s.h - 5}, s.w * width, 5), kInk, 0.22f);
}

// Big friendly eyes looking towards the hero on the left.
void eyes(Image& img, Vec c, float gap, float r, bool angry = false, Color iris = kInk) {
  // c is the midpoint between the eyes and gap runs from centre to centre. Discs go down from
  // large to small, each covering part of the one before.
  for (float side : {-1.0f, 1.0f}) {
    const Vec e{c.x + side * gap / 2, c.y};
    img.fill(circle(e, r + 2), kInk);
    img.fill(circle(e, r), pal::kWhite);
    // The iris reaches 0.3 r + 0.62 r = 0.92 r to the left, so it stays inside the white. With the
    // default ink iris, iris and pupil merge into one large dark pupil.
    img.fill(circle({e.x - r * 0.3f, e.y + r * 0.05f}, r * 0.62f), iris);
    img.fill(circle({e.x - r * 0.3f, e.y + r * 0.05f}, r * 0.38f), kInk);
    img.fill(circle({e.x - r * 0.5f, e.y - r * 0.25f}, r * 0.22f), pal::kWhite);
    // Brows slope down towards the middle: each outer end is 1.5 r above the eye's centre and each
    // inner end 1.0 r, which swaps the left and right ends between the eyes.
    if (angry)
      img.fill(capsule({e.x - r * 1.1f, e.y - r * (side < 0 ? 1.5f : 1.0f)},
                       {e.x + r * 1.1f, e.y - r * (side < 0 ? 1.0f : 1.5f)}, 2.2f),
               kInk);
  }
}

void blush(Image& img, Vec c, float gap, float r) {
  for (float side : {-1.0f, 1.0f})
    img.fill(ellipse({c.x + side * gap / 2, c.y}, r, r * 0.55f), rgb(0xff7a9a), 0.45f);
}

// base is the middle of the lower edge. For w = 20, h is 12: the side points rise 12, the middle
// one 13.2 and the notches 6.6.
void crown(Image& img, Vec base, float w) {
  const float h = w * 0.6f;
  const Shape s = polygon({{base.x - w / 2, base.y},
                           {base.x - w / 2, base.y - h},
                           {base.x - w / 4, base.y - h * 0.55f},
                           {base.x, base.y - h * 1.1f},
                           {base.x + w / 4, base.y - h * 0.55f},
                           {base.x + w / 2, base.y - h},
                           {base.x + w / 2, base.y}});
  blob(img, s, pal::kGold, 2.5f);
  // The jewel's top is at 4.2 + 1.8 = 6 for a width of 20, just below the notches at 6.6, so it
  // stays on the band.
  img.fill(circle({base.x, base.y - h * 0.35f}, w * 0.09f), pal::kRed);
}

// Takes no frame number; its second pose comes only from the squash already in the Space.
void slime(Image& img, const MonsterRow& row, const Space& s) {
  groundShadow(img, s, 0.42f);
  // The ellipse alone would stand on a single point. The united rounded block fills in the lower
  // corners and gives the slime a broad base, ending 4 pixels above the feet line.
  const Shape body =
      unite(ellipse(s.p(0, 0.42f), s.X(0.46f), s.Y(0.42f)),
            roundRect(s.p(-0.46f, 0).x, s.p(0, 0.4f).y, s.X(0.92f), s.Y(0.4f) - 4, s.m(0.18f)));
  img.fill(body.grown(3.5f), kInk);
  img.fill(body, radial(s.p(-0.12f, 0.62f), s.X(0.7f), lighter(row.main, 0.35f), darker(row.main, 0.3f)));
  // Translucent jelly: a lighter core and a drip.
  img.fill(ellipse(s.p(0.08f, 0.3f), s.X(0.22f), s.Y(0.14f)), row.accent, 0.35f);
  img.fill(ellipse(s.p(0.3f, 0.08f), s.X(0.05f), s.Y(0.08f)), lighter(row.main, 0.2f));
  shine(img, s.p(-0.24f, 0.66f), s.X(0.1f), s.Y(0.07f), 0.75f);
  img.fill(circle(s.p(-0.1f, 0.74f), s.m(0.03f)), pal::kWhite, 0.8f);
  eyes(img, s.p(-0.1f, 0.45f), s.X(0.3f), s.m(0.1f));
  blush(img, s.p(-0.1f, 0.33f), s.X(0.5f), s.m(0.06f));
  img.fill(capsule(s.p(-0.14f, 0.3f), s.p(-0.04f, 0.3f), 2), kInk);
  // The ellipse tops out at 0.42 + 0.42 = 0.84, so a base at 0.82 sinks the crown slightly into
  // the head.
  if (row.crowned) crown(img, s.p(0, 0.82f), s.X(0.32f));
}

void bat(Image& img, const MonsterRow& row, const Space& frameSpace, int frame) {
  groundShadow(img, frameSpace, 0.25f);
  // The bat is drawn stretched upwards (v' = 1.6 v - 0.41) so that it fills its frame.
  Space s = frameSpace;
  // Lift has to be changed before sy, because the 0.41 refers to the unstretched height; after the
  // next line the shift would be 1.6 times too large. Positive lift raises, so the subtraction
  // lowers. The body's centre at 0.58 ends up at 1.6 * 0.58 - 0.41 = 0.518.
  s.lift -= 0.41f * s.h * s.sy;
  s.sy *= 1.6f;
  // Frame 0 holds the wings up, frame 1 down. The tip at 0.78 + 0.1 = 0.88 lands at 0.998 of the
  // height after the stretch, so a larger upstroke would leave the frame.
  const float flap = frame ? -0.12f : 0.1f;
  for (float side : {-1.0f, 1.0f}) {
    // Points near the body have no flap, the middle ones half and the tip all of it, so the wing
    // swings from its root.
    std::vector<Vec> wing{s.p(side * 0.12f, 0.62f),
                          s.p(side * 0.48f, 0.78f + flap),
                          s.p(side * 0.42f, 0.52f + flap * 0.5f),
                          s.p(side * 0.33f, 0.56f + flap * 0.5f),
                          s.p(side * 0.26f, 0.44f),
                          s.p(side * 0.16f, 0.5f)};
    const Shape wg = polygon(wing);
    img.fill(wg.grown(3), kInk);
    img.fill(wg, linear(s.p(0, 0.8f), darker(row.main, 0.1f), s.p(0, 0.4f), darker(row.main, 0.45f)));
    img.fill(capsule(s.p(side * 0.14f, 0.6f), s.p(side * 0.46f, 0.76f + flap), 1.2f),
             darker(row.main, 0.55f));
  }
  const Shape body = ellipse(s.p(0, 0.58f), s.X(0.16f), s.Y(0.24f));
  for (float side : {-1.0f, 1.0f}) {
    const Shape ear = polygon({s.p(side * 0.04f, 0.76f), s.p(side * 0.13f, 0.95f), s.p(side * 0.15f, 0.7f)});
    blob(img, ear, row.main, 3);
    img.fill(polygon({s.p(side * 0.07f, 0.77f), s.p(side * 0.12f, 0.89f), s.p(side * 0.13f, 0.74f)}),
             row.accent, 0.8f);
  }
  blob(img, body, row.main, 3.5f);
  img.fill(ellipse(s.p(0, 0.5f), s.X(0.09f), s.Y(0.1f)), lighter(row.main, 0.3f), 0.7f);
  eyes(img, s.p(-0.02f, 0.64f), s.X(0.13f), s.m(0.07f), true, row.accent);
  for (float side : {-1.0f, 1.0f})
    img.fill(polygon({s.p(-0.04f + side * 0.025f, 0.52f), s.p(-0.04f + side * 0.025f + 0.012f, 0.46f),
                      s.p(-0.04f + side * 0.025f + 0.024f, 0.52f)}),
             pal::kWhite);
  if (row.crowned) crown(img, s.p(0, 0.82f), s.X(0.12f));
}

void mushroom(Image& img, const MonsterRow& row, const Space& s) {
  groundShadow(img, s, 0.3f);
  const Shape stem = roundRect(s.p(-0.2f, 0).x, s.p(0, 0.52f).y, s.X(0.4f), s.Y(0.5f), s.m(0.12f));
  blob(img, stem, row.accent, 3.5f);
  // Both feet are inked before either is coloured. The gap between them is only 0.04 of the width,
  // so on a narrow frame the ink of the second foot would otherwise run over the first.
  for (float side : {-1.0f, 1.0f})
    img.fill(ellipse(s.p(side * 0.12f, 0.04f), s.X(0.1f), s.Y(0.04f)).grown(2.5f), kInk);
  for (float side : {-1.0f, 1.0f})
    img.fill(ellipse(s.p(side * 0.12f, 0.04f), s.X(0.1f), s.Y(0.04f)), darker(row.accent, 0.2f));
  eyes(img, s.p(-0.06f, 0.3f), s.X(0.2f), s.m(0.075f));
  blush(img, s.p(-0.06f, 0.2f), s.X(0.3f), s.m(0.05f));
  img.fill(ellipse(s.p(-0.06f, 0.18f), s.X(0.04f), s.Y(0.025f)), kInk);
  // Cutting everything below 0.5 leaves the upper part of the ellipse, from 0.5 to 0.94, with a
  // flat underside. The stem reaches 0.52, so the cap drawn over it leaves no gap.
  const Shape cap =
      subtract(ellipse(s.p(0, 0.6f), s.X(0.47f), s.Y(0.34f)), roundRect(0, s.p(0, 0.5f).y, s.w, s.h, 0));
  img.fill(cap.grown(3.5f), kInk);
  img.fill(cap, radial(s.p(-0.15f, 0.85f), s.X(0.6f), lighter(row.main, 0.3f), darker(row.main, 0.25f)));
  for (const auto& spot : {Vec{-0.25f, 0.62f}, Vec{0.05f, 0.82f}, Vec{0.28f, 0.64f}, Vec{-0.05f, 0.58f}})
    img.fill(ellipse(s.p(spot.x, spot.y), s.X(0.07f), s.Y(0.05f)), row.accent, 0.9f);
  shine(img, s.p(-0.22f, 0.82f), s.X(0.09f), s.Y(0.04f), 0.6f);
  if (row.crowned) crown(img, s.p(0.02f, 0.95f), s.X(0.22f));
}

void spider(Image& img, const MonsterRow& row, const Space& s, int frame) {
  groundShadow(img, s, 0.45f);
  const float step = frame ? 0.03f : -0.03f;
  for (int i = 0; i < 4; ++i)
    for (float side : {-1.0f, 1.0f}) {
      // k moves each pair of legs further out and its knees lower: from 0.24 to 0.456 across and
      // from 0.7 down to 0.556. wig alternates by pair and changes sign with the frame, so the
      // first knee goes from 0.73 to 0.67 while its neighbour rises; feet stay at 0.02.
      const float k = i * 0.08f, wig = (i % 2 ? step : -step);
      const Vec hip = s.p(side * (0.1f + k * 0.3f), 0.42f),
                knee = s.p(side * (0.24f + k * 0.9f), 0.7f - k * 0.6f + wig),
                foot = s.p(side * (0.3f + k * 0.7f), 0.02f);
      // Both segments are inked before either is coloured; otherwise the lower one's outline would
      // cut across the knee.
      img.fill(capsule(hip, knee, s.m(0.04f) + 2.5f), kInk);
      img.fill(capsule(knee, foot, s.m(0.035f) + 2.5f), kInk);
      img.fill(capsule(hip, knee, s.m(0.04f)), darker(row.main, 0.1f));
      img.fill(capsule(knee, foot, s.m(0.035f)), darker(row.main, 0.2f));
    }
  const Shape abdomen = ellipse(s.p(0.16f, 0.48f), s.X(0.24f), s.Y(0.34f));
  blob(img, abdomen, row.main, 3.5f);
  img.fill(polygon({s.p(0.16f, 0.68f), s.p(0.24f, 0.48f), s.p(0.16f, 0.3f), s.p(0.08f, 0.48f)}), row.accent,
           0.9f);
  shine(img, s.p(0.06f, 0.7f), s.X(0.06f), s.Y(0.05f));
  const Shape head = circle(s.p(-0.14f, 0.36f), s.m(0.26f));
  blob(img, head, lighter(row.main, 0.08f), 3.5f);
  // Four eyes, two big and two small.
  eyes(img, s.p(-0.18f, 0.42f), s.X(0.14f), s.m(0.07f), false, row.accent);
  img.fill(circle(s.p(-0.27f, 0.56f), s.m(0.035f)), pal::kWhite);
  img.fill(circle(s.p(-0.1f, 0.56f), s.m(0.035f)), pal::kWhite);
  for (float side : {-1.0f, 1.0f})
    img.fill(polygon({s.p(-0.18f + side * 0.035f, 0.26f), s.p(-0.18f + side * 0.05f, 0.16f),
                      s.p(-0.18f + side * 0.015f, 0.24f)}),
             pal::kWhite);
  if (row.crowned) crown(img, s.p(-0.14f, 0.7f), s.X(0.14f));
}

void skeleton(Image& img, const MonsterRow& row, const Space& s, int frame) {
  groundShadow(img, s, 0.3f);
  const Color bone = row.main, boneDark = darker(row.main, 0.25f);
  // Legs, pelvis, spine and ribs.
  for (float side : {-1.0f, 1.0f}) {
    img.fill(capsule(s.p(side * 0.1f, 0.34f), s.p(side * 0.14f, 0.04f), s.m(0.05f) + 3), kInk);
    img.fill(capsule(s.p(side * 0.1f, 0.34f), s.p(side * 0.14f, 0.04f), s.m(0.05f)), bone);
    img.fill(ellipse(s.p(side * 0.17f, 0.03f), s.X(0.11f), s.Y(0.025f)).grown(2.5f), kInk);
    img.fill(ellipse(s.p(side * 0.17f, 0.03f), s.X(0.11f), s.Y(0.025f)), boneDark);
  }
  blob(img, ellipse(s.p(0, 0.36f), s.X(0.2f), s.Y(0.05f)), bone, 3);
  img.fill(capsule(s.p(0, 0.38f), s.p(0, 0.62f), s.m(0.04f) + 3), kInk);
  img.fill(capsule(s.p(0, 0.38f), s.p(0, 0.62f), s.m(0.04f)), boneDark);
  for (int i = 0; i < 3; ++i) {
    // Ribs narrow towards the top: half widths 0.19, 0.17 and 0.15 at heights 0.44, 0.505 and
    // 0.57. Filled after the spine, they cross in front of it.
    const float v = 0.44f + i * 0.065f, half = 0.19f - i * 0.02f;
    img.fill(capsule(s.p(-half, v + 0.01f), s.p(half, v + 0.01f), s.m(0.025f) + 3), kInk);
    img.fill(capsule(s.p(-half, v + 0.01f), s.p(half, v + 0.01f), s.m(0.025f)), bone);
  }
  // Arms: one holding a bone club up, swinging a little on frame 1.
  const float sw = frame ? 0.04f : 0;
  for (float side : {-1.0f, 1.0f}) {
    // Only the left hand takes sw, and the club below uses the same value at both ends, so hand
    // and club move as one.
    const Vec sh = s.p(side * 0.22f, 0.62f), hand = s.p(side * 0.36f, side < 0 ? 0.5f + sw : 0.4f);
    img.fill(capsule(sh, hand, s.m(0.035f) + 3), kInk);
    img.fill(capsule(sh, hand, s.m(0.035f)), bone);
  }
  const Vec club0 = s.p(-0.38f, 0.46f + sw), club1 = s.p(-0.44f, 0.8f + sw);
  img.fill(capsule(club0, club1, s.m(0.05f) + 3), kInk);
  img.fill(capsule(club0, club1, s.m(0.05f)), row.accent);
  img.fill(circle(club1, s.m(0.08f) + 3), kInk);
  img.fill(circle(club1, s.m(0.08f)), lighter(row.accent, 0.2f));
  // Skull.
  const Shape skull = unite(circle(s.p(0, 0.79f), s.m(0.27f)),
                            roundRect(s.p(-0.13f, 0).x, s.p(0, 0.7f).y, s.X(0.26f), s.Y(0.08f), 6));
  blob(img, skull, bone, 3.5f);
  for (float side : {-1.0f, 1.0f}) {
    img.fill(ellipse(s.p(-0.04f + side * 0.1f, 0.8f), s.m(0.07f), s.m(0.085f)), rgb(0x3a2a4a));
    img.fill(circle(s.p(-0.05f + side * 0.1f, 0.8f), s.m(0.03f)), row.accent);
  }
  img.fill(polygon({s.p(-0.05f, 0.73f), s.p(-0.02f, 0.76f), s.p(0.01f, 0.73f)}), rgb(0x3a2a4a));
  for (int t = -2; t <= 2; ++t) img.fill(capsule(s.p(t * 0.04f, 0.7f), s.p(t * 0.04f, 0.675f), 1.1f), kInk);
  shine(img, s.p(-0.12f, 0.9f), s.X(0.06f), s.Y(0.025f), 0.6f);
  if (row.crowned) crown(img, s.p(0, 0.94f), s.X(0.26f));
}

void ghost(Image& img, const MonsterRow& row, const Space& s, int frame) {
  groundShadow(img, s, 0.25f);
  const float wave = frame ? 0.03f : 0;
  std::vector<Vec> hem;
  // The hem runs from right to left, with every odd point raised by 0.06, or 0.09 on frame 1,
  // which makes the ripple.
  for (int i = 0; i <= 8; ++i) hem.push_back(s.p(0.4f - i * 0.1f, 0.2f + ((i % 2) ? 0.06f + wave : 0.0f)));
  std::vector<Vec> outline = hem;
  // The arc picks up at the left end and goes over the head to the right: -0.4 cos(a) runs from
  // -0.4 to 0.4 and the top is 0.62 + 0.34 = 0.96. Closing the polygon adds the right side. Either
  // part reversed would make the outline cross itself.
  for (int i = 0; i <= 16; ++i) {
    const float a = float(M_PI) * i / 16;
    outline.push_back(s.p(-0.4f * std::cos(a), 0.62f + 0.34f * std::sin(a)));
  }
  const Shape body = polygon(outline);
  img.fill(body.grown(3.5f), kInk);
  img.fill(body, linear(s.p(0, 1), lighter(row.main, 0.3f), s.p(0, 0.2f), darker(row.main, 0.15f)));
  img.fill(body, withAlpha(row.accent, 1), 0.15f);
  // Little arms.
  for (float side : {-1.0f, 1.0f})
    blob(img, ellipse(s.p(side * 0.42f, 0.5f + (side < 0 ? wave : -wave)), s.X(0.07f), s.Y(0.05f)), row.main,
         3);
  shine(img, s.p(-0.2f, 0.86f), s.X(0.08f), s.Y(0.05f), 0.7f);
  for (float side : {-1.0f, 1.0f})
    img.fill(ellipse(s.p(-0.08f + side * 0.12f, 0.66f), s.m(0.065f), s.m(0.1f)), kInk);
  for (float side : {-1.0f, 1.0f})
    img.fill(circle(s.p(-0.1f + side * 0.12f, 0.7f), s.m(0.025f)), pal::kWhite);
  img.fill(ellipse(s.p(-0.08f, 0.52f), s.X(0.06f), s.Y(0.05f)), kInk);
  img.fill(ellipse(s.p(-0.08f, 0.505f), s.X(0.035f), s.Y(0.025f)), rgb(0xff7a9a));
  blush(img, s.p(-0.08f, 0.58f), s.X(0.4f), s.m(0.05f));
  if (row.crowned) crown(img, s.p(0, 0.97f), s.X(0.24f));
}

void goblin(Image& img, const MonsterRow& row, const Space& s, int frame) {
  groundShadow(img, s, 0.32f);
  const Color skin = row.main;
  for (float side : {-1.0f, 1.0f}) {
    blob(img, roundRect(s.p(side * 0.12f - 0.07f, 0).x, s.p(0, 0.26f).y, s.X(0.14f), s.Y(0.25f), 6),
         darker(skin, 0.1f), 3);
    blob(img, ellipse(s.p(side * 0.12f - 0.03f, 0.02f), s.X(0.1f), s.Y(0.035f)), rgb(0x5a3a2a), 2.5f);
  }
  // Tunic and belt.
  const Shape tunic = polygon({s.p(-0.22f, 0.52f), s.p(0.22f, 0.52f), s.p(0.28f, 0.2f), s.p(-0.28f, 0.2f)});
  blob(img, tunic, row.accent, 3.5f);
  img.fill(roundRect(s.p(-0.26f, 0).x, s.p(0, 0.3f).y, s.X(0.52f), s.Y(0.04f), 2), rgb(0x3a2a22));
  img.fill(roundRect(s.p(-0.04f, 0).x, s.p(0, 0.31f).y, s.X(0.08f), s.Y(0.06f), 2), pal::kGold);
  // Dagger arm raised towards the hero.
  const float up = frame ? 0.05f : 0;
  // The shoulder is fixed and only the hand gets up; the blade adds the same amount so that the
  // dagger stays in the grip.
  const Vec sh = s.p(-0.18f, 0.46f), hand = s.p(-0.36f, 0.46f + up);
  img.fill(capsule(sh, hand, s.m(0.05f) + 3), kInk);
  img.fill(capsule(sh, hand, s.m(0.05f)), skin);
  const Shape blade = polygon({s.p(-0.34f, 0.5f + up), s.p(-0.47f, 0.78f + up), s.p(-0.39f, 0.5f + up)});
  blob(img, blade, pal::kSilver, 2.5f);
  blob(img, circle(hand, s.m(0.06f)), skin, 3);
  // Head with long ears.
  for (float side : {-1.0f, 1.0f}) {
    // Ear roots at 0.18 and 0.2 lie inside the head's half width of 0.24, so the head drawn
    // afterwards covers them.
    const Shape ear = polygon({s.p(side * 0.18f, 0.78f), s.p(side * 0.48f, 0.84f), s.p(side * 0.2f, 0.64f)});
    blob(img, ear, skin, 3);
  }
  const Shape head = ellipse(s.p(0, 0.72f), s.X(0.24f), s.Y(0.17f));
  blob(img, head, skin, 3.5f);
  eyes(img, s.p(-0.07f, 0.75f), s.X(0.18f), s.m(0.07f), true, rgb(0xffd040));
  img.fill(capsule(s.p(-0.16f, 0.64f), s.p(0.02f, 0.64f), 2.5f), kInk);
  img.fill(polygon({s.p(-0.12f, 0.645f), s.p(-0.1f, 0.605f), s.p(-0.08f, 0.645f)}), pal::kWhite);
  shine(img, s.p(-0.1f, 0.84f), s.X(0.07f), s.Y(0.03f), 0.5f);
  if (row.crowned) crown(img, s.p(0, 0.88f), s.X(0.22f));
}

void golem(Image& img, const MonsterRow& row, const Space& s, int frame) {
  groundShadow(img, s, 0.42f);
  const Color rock = row.main;
  // heave lifts the chest, arms and head but not the legs or the lower torso corners, so the torso
  // stretches as if breathing in. It offsets part of the squash: on frame 1 the head's top is at
  // 0.94 * 0.955 = 0.898 of the height instead of 0.92 * 0.955 = 0.879.
  const float heave = frame ? 0.02f : 0;
  for (float side : {-1.0f, 1.0f})
    blob(img, roundRect(s.p(side * 0.17f - 0.1f, 0).x, s.p(0, 0.3f).y, s.X(0.2f), s.Y(0.3f), 8),
         darker(rock, 0.12f), 3.5f);
  const Shape torso = polygon({s.p(-0.32f, 0.72f + heave), s.p(0.3f, 0.74f + heave), s.p(0.36f, 0.36f),
                               s.p(0.2f, 0.26f), s.p(-0.24f, 0.26f), s.p(-0.36f, 0.4f)});
  blob(img, torso, rock, 4);
  // Cracks glowing with the core colour.
  img.fill(capsule(s.p(-0.1f, 0.6f), s.p(0.02f, 0.48f), 2.5f), row.accent);
  img.fill(capsule(s.p(0.02f, 0.48f), s.p(-0.04f, 0.36f), 2.5f), row.accent);
  img.fill(circle(s.p(0.08f, 0.52f), s.m(0.06f)), row.accent);
  img.fill(circle(s.p(0.08f, 0.52f), s.m(0.1f)), row.accent, 0.3f);
  // Boulder fists.
  for (float side : {-1.0f, 1.0f}) {
    const Vec sh = s.p(side * 0.34f, 0.64f + heave), fist = s.p(side * 0.4f, 0.3f + heave);
    img.fill(capsule(sh, fist, s.m(0.08f) + 3.5f), kInk);
    img.fill(capsule(sh, fist, s.m(0.08f)), darker(rock, 0.08f));
    blob(img, circle(fist, s.m(0.12f)), lighter(rock, 0.05f), 3.5f);
  }
  const Shape head = roundRect(s.p(-0.16f, 0).x, s.p(0, 0.92f + heave).y, s.X(0.3f), s.Y(0.2f), 10);
  blob(img, head, lighter(rock, 0.08f), 3.5f);
  for (float side : {-1.0f, 1.0f}) {
    img.fill(roundRect(s.p(-0.05f + side * 0.07f - 0.035f, 0).x, s.p(0, 0.85f + heave).y, s.X(0.07f),
                       s.Y(0.035f), 3),
             row.accent);
  }
  img.fill(roundRect(s.p(-0.12f, 0).x, s.p(0, 0.78f + heave).y, s.X(0.16f), s.Y(0.02f), 2),
           darker(rock, 0.5f));
  for (const auto& moss : {Vec{-0.2f, 0.7f}, Vec{0.18f, 0.72f}, Vec{-0.02f, 0.92f}})
    img.fill(ellipse(s.p(moss.x, moss.y + heave), s.X(0.06f), s.Y(0.02f)), lighter(row.accent, 0.2f), 0.55f);
  shine(img, s.p(-0.2f, 0.66f), s.X(0.07f), s.Y(0.03f), 0.35f);
  if (row.crowned) crown(img, s.p(-0.01f, 0.95f + heave), s.X(0.16f));
}

void eyeball(Image& img, const MonsterRow& row, const Space& s, int frame) {
  groundShadow(img, s, 0.24f);
  const float sway = frame ? 0.04f : -0.04f;
  for (int i = 0; i < 4; ++i) {
    const float u = -0.18f + i * 0.12f;
    // The middle and the end swing to opposite sides, which bends the tentacle into an S, and
    // neighbours mirror each other. On frame 0 the first one goes from -0.18 to -0.14 to -0.26;
    // frame 1 reverses the bend. In a square frame the ball drawn later hides the tops at 0.36.
    const Vec a = s.p(u, 0.36f), b = s.p(u + sway * (i % 2 ? 1 : -1), 0.16f),
              c = s.p(u + sway * 2 * (i % 2 ? -1 : 1), 0.06f);
    img.fill(capsule(a, b, s.m(0.035f) + 3), kInk);
    img.fill(capsule(b, c, s.m(0.025f) + 3), kInk);
    img.fill(capsule(a, b, s.m(0.035f)), darker(row.accent, 0.2f));
    img.fill(capsule(b, c, s.m(0.025f)), darker(row.accent, 0.2f));
  }
  const Vec c = s.p(0, 0.6f);
  const float r = s.m(0.38f);
  blob(img, circle(c, r), row.main, 4);
  // Veins.
  for (int i = 0; i < 5; ++i) {
    // Five veins, 1.2 radians apart. The inner end is turned by another 0.2, so each slants
    // instead of pointing straight at the centre.
    const float a = 0.6f + i * 1.2f;
    img.fill(capsule({c.x + std::cos(a) * r * 0.95f, c.y + std::sin(a) * r * 0.95f},
                     {c.x + std::cos(a + 0.2f) * r * 0.7f, c.y + std::sin(a + 0.2f) * r * 0.7f}, 1.2f),
             rgb(0xe86a6a), 0.6f);
  }
  const Vec iris{c.x - r * 0.32f, c.y + r * 0.05f};
  img.fill(circle(iris, r * 0.5f).grown(2.5f), kInk);
  img.fill(circle(iris, r * 0.5f),
           radial(iris, r * 0.5f, lighter(row.accent, 0.3f), darker(row.accent, 0.2f)));
  img.fill(circle(iris, r * 0.24f), kInk);
  img.fill(circle({iris.x - r * 0.15f, iris.y - r * 0.16f}, r * 0.1f), pal::kWhite);
  // Eyelid, half closed on frame 1.
  const float lid = frame ? 0.45f : 0.15f;
  // Intersecting with the ball keeps the lid inside its outline. The straight edge is 2 * lid * r
  // below the top: 0.3 r on frame 0, clear of the iris, and 0.9 r on frame 1, where it covers the
  // iris's upper part down past the top of the pupil.
  img.fill(intersect(circle(c, r), roundRect(c.x - r, c.y - r, 2 * r, r * lid * 2, 0)),
           darker(row.main, 0.25f));
  img.fill(capsule({c.x - r * 0.92f, c.y - r + r * lid * 2}, {c.x + r * 0.92f, c.y - r + r * lid * 2}, 1.8f),
           kInk);
  shine(img, {c.x + r * 0.3f, c.y - r * 0.55f}, r * 0.14f, r * 0.08f, 0.6f);
  if (row.crowned) crown(img, {c.x, c.y - r - 1}, r * 0.7f);
}

void dragon(Image& img, const MonsterRow& row, const Space& s, int frame) {
  groundShadow(img, s, 0.44f);
  const Color scale = row.main, belly = row.accent;
  // Frame 1 lifts the tail tip and its spade by flap, and lowers the outer wing by the same
  // amount.
  const float flap = frame ? 0.06f : 0;
  // Tail curling behind to the right.
  const Shape tail = polygon(
      {s.p(0.1f, 0.3f), s.p(0.4f, 0.22f), s.p(0.48f, 0.4f + flap), s.p(0.42f, 0.3f), s.p(0.12f, 0.42f)});
  blob(img, tail, scale, 3.5f);
  img.fill(polygon({s.p(0.46f, 0.36f + flap), s.p(0.5f, 0.5f + flap), s.p(0.41f, 0.42f + flap)}).grown(2.5f),
           kInk);
  img.fill(polygon({s.p(0.46f, 0.36f + flap), s.p(0.5f, 0.5f + flap), s.p(0.41f, 0.42f + flap)}), belly);
  // Wing.
  const Shape wing = polygon({s.p(0.05f, 0.62f), s.p(0.3f, 0.98f - flap), s.p(0.34f, 0.78f - flap),
                              s.p(0.45f, 0.74f - flap), s.p(0.34f, 0.55f), s.p(0.2f, 0.5f)});
  img.fill(wing.grown(3.5f), kInk);
  img.fill(wing, linear(s.p(0, 1), darker(scale, 0.05f), s.p(0, 0.5f), darker(scale, 0.4f)));
  img.fill(capsule(s.p(0.06f, 0.62f), s.p(0.3f, 0.96f - flap), 2), darker(scale, 0.5f));
  // Legs and body.
  for (float side : {-1.0f, 1.0f})
    blob(img, roundRect(s.p(side * 0.12f - 0.07f, 0).x, s.p(0, 0.2f).y, s.X(0.14f), s.Y(0.2f), 8),
         darker(scale, 0.1f), 3.5f);
  const Shape body = ellipse(s.p(0, 0.36f), s.X(0.26f), s.Y(0.24f));
  blob(img, body, scale, 3.5f);
  img.fill(ellipse(s.p(-0.06f, 0.32f), s.X(0.15f), s.Y(0.17f)), belly);
  for (int i = 0; i < 4; ++i)
    img.fill(capsule(s.p(-0.17f, 0.22f + i * 0.06f), s.p(0.04f, 0.22f + i * 0.06f), 1.2f),
             darker(belly, 0.25f), 0.7f);
  // Neck and head looking left.
  const Shape neck = capsule(s.p(-0.06f, 0.46f), s.p(-0.16f, 0.66f), s.m(0.11f));
  blob(img, neck, scale, 3.5f);
  // Skull and snout are united before drawing, so one outline runs round both with no ink line
  // between.
  const Shape head = unite(ellipse(s.p(-0.2f, 0.74f), s.X(0.15f), s.Y(0.13f)),
                           ellipse(s.p(-0.34f, 0.69f), s.X(0.12f), s.Y(0.08f)));
  for (float side : {-0.06f, 0.06f})
    blob(img, polygon({s.p(-0.14f + side, 0.82f), s.p(-0.06f + side, 0.98f), s.p(-0.08f + side, 0.8f)}),
         belly, 2.5f);
  blob(img, head, scale, 3.5f);
  img.fill(circle(s.p(-0.42f, 0.72f), s.m(0.015f)), kInk);
  // A gap of 0 puts both eyes in the same place, which gives the single eye of a head seen from
  // the side.
  eyes(img, s.p(-0.22f, 0.78f), 0, s.m(0.055f), true, rgb(0xffd040));
  img.fill(capsule(s.p(-0.44f, 0.65f), s.p(-0.26f, 0.65f), 1.8f), kInk);
  if (frame) {  // a puff of fire
    img.fill(circle(s.p(-0.49f, 0.64f), s.m(0.05f)), rgb(0xff9a3c), 0.85f);
    img.fill(circle(s.p(-0.49f, 0.64f), s.m(0.025f)), rgb(0xfff0a0));
  }
  for (int i = 0; i < 3; ++i)
    img.fill(polygon({s.p(-0.02f + i * 0.09f, 0.58f - i * 0.01f), s.p(0.02f + i * 0.09f, 0.66f - i * 0.02f),
                      s.p(0.06f + i * 0.09f, 0.56f - i * 0.01f)}),
             belly);
  shine(img, s.p(-0.1f, 0.5f), s.X(0.06f), s.Y(0.03f), 0.45f);
  if (row.crowned) crown(img, s.p(-0.2f, 0.86f), s.X(0.14f));
}

}  // namespace

void drawMonsterKind(Image& img, int kind, int frame) {
  // Numbers outside the table are pulled into it: 0 or -1 draws monster 1, 50 draws monster 41.
  const MonsterRow& row = kMonsters[std::clamp(kind, 1, 41) - 1];
  Space s{float(img.width()), float(img.height())};
  const bool floats = row.body == Body::Bat || row.body == Body::Ghost || row.body == Body::Eyeball;
  if (floats) {
    // Floating bodies move 4 pixels between the frames, from 2 below their place to 2 above, and
    // keep their proportions.
    s.lift = frame ? 2.0f : -2.0f;
  } else if (frame) {
    // Wider by 3% and lower by 4.5%; since Space scales from the bottom centre, the feet line
    // doesn't move.
    s.sx = 1.03f, s.sy = 0.955f;  // a breathing squash
  }
  // The design keeps a margin for the outline ink.
  s.h -= 2;
  // A new body type needs a case here; without one, nothing would be drawn for its rows.
  switch (row.body) {
    case Body::Slime:
      slime(img, row, s);
      break;
    case Body::Bat:
      bat(img, row, s, frame);
      break;
    case Body::Mushroom:
      mushroom(img, row, s);
      break;
    case Body::Spider:
      spider(img, row, s, frame);
      break;
    case Body::Skeleton:
      skeleton(img, row, s, frame);
      break;
    case Body::Ghost:
      ghost(img, row, s, frame);
      break;
    case Body::Goblin:
      goblin(img, row, s, frame);
      break;
    case Body::Golem:
      golem(img, row, s, frame);
      break;
    case Body::Eyeball:
      eyeball(img, row, s, frame);
      break;
    case Body::Dragon:
      dragon(img, row, s, frame);
      break;
  }
}

bool paintMonster(Studio&, const SpriteInfo& s, int frame, Image& img) {
  // Returning before anything is drawn leaves the frame untouched for the next family.
  if (!startsWith(s.name, "monster__")) return false;
  // A name without a number gives -1, which drawMonsterKind clamps to monster 1.
  drawMonsterKind(img, trailingNumber(s.name), frame);
  return true;
}

}  // namespace delve::art
