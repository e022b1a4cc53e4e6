// The battle scene: ten backdrops going deeper and darker, the fade overlay, the web, the HP bar, and
// the cave's ceiling over it where no banner is shown.
#include <algorithm>
#include <cmath>

#include "kit.h"

namespace delve::art {
namespace {

// Each value has its own case in drawDeco. That switch has no default, so a value added without a
// case would leave its backdrop undecorated.
enum class Deco { Roots, Beams, Moss, Crystals, Water, Lava, Ice, Fungi, Ruins, Abyss };

// The two sky colours fill the back wall from top to ground line, rock and ground are lightened,
// darkened and mixed for everything built on them, and glow lights the decorations of those scenes
// that ask for it.
struct BackdropRow {
  Deco deco;
  Color skyTop, skyBottom, rock, ground, glow;
};

// Backdrop n is the floors' band n: cave, mine, moss cave, crystal cave, lake, lava, ice, fungi, ruins,
// abyss.
constexpr BackdropRow kBackdrops[10] = {
    {.deco = Deco::Roots,
     .skyTop = rgb(0x6a4a3a),
     .skyBottom = rgb(0xb08a62),
     .rock = rgb(0x7a5a44),
     .ground = rgb(0x8a6a48),
     .glow = rgb(0xffd08a)},
    {.deco = Deco::Beams,
     .skyTop = rgb(0x4a3a34),
     .skyBottom = rgb(0x8a6a50),
     .rock = rgb(0x5e4a3e),
     .ground = rgb(0x6e5846),
     .glow = rgb(0xffb050)},
    {.deco = Deco::Moss,
     .skyTop = rgb(0x2e4a3e),
     .skyBottom = rgb(0x5e8a62),
     .rock = rgb(0x3e5a4a),
     .ground = rgb(0x4e6a44),
     .glow = rgb(0xc8ff8a)},
    {.deco = Deco::Crystals,
     .skyTop = rgb(0x2e2650),
     .skyBottom = rgb(0x6a5aa0),
     .rock = rgb(0x3e3466),
     .ground = rgb(0x4a3e70),
     .glow = rgb(0xe0a0ff)},
    {.deco = Deco::Water,
     .skyTop = rgb(0x1e3450),
     .skyBottom = rgb(0x3e6a90),
     .rock = rgb(0x2a405a),
     .ground = rgb(0x3a4e62),
     .glow = rgb(0x8ad8ff)},
    {.deco = Deco::Lava,
     .skyTop = rgb(0x3a1a1e),
     .skyBottom = rgb(0x8a3a26),
     .rock = rgb(0x4a2624),
     .ground = rgb(0x3e2222),
     .glow = rgb(0xff8a2a)},
    {.deco = Deco::Ice,
     .skyTop = rgb(0x3a5a7a),
     .skyBottom = rgb(0xa8d8ee),
     .rock = rgb(0x6a98b8),
     .ground = rgb(0xcfeaf6),
     .glow = rgb(0xffffff)},
    {.deco = Deco::Fungi,
     .skyTop = rgb(0x1a2a34),
     .skyBottom = rgb(0x2e5a5e),
     .rock = rgb(0x22383e),
     .ground = rgb(0x2a3e3e),
     .glow = rgb(0x5affd8)},
    {.deco = Deco::Ruins,
     .skyTop = rgb(0x1e1a2a),
     .skyBottom = rgb(0x4a4258),
     .rock = rgb(0x2e2a3a),
     .ground = rgb(0x3a3446),
     .glow = rgb(0xffd36b)},
    {.deco = Deco::Abyss,
     .skyTop = rgb(0x0a0812),
     .skyBottom = rgb(0x2a1a3e),
     .rock = rgb(0x160f22),
     .ground = rgb(0x1e1630),
     .glow = rgb(0xc06aff)},
};

// Things standing on the floor are placed from this line, with y growing downwards. Many reach a
// few units below it, because the ground is painted over their feet later.
constexpr float kGround = 349;  // the ground line inside the picture

// A jagged band of rock hanging from the top or rising from a base line.
Shape jagged(Rng& rng, float base, float amplitude, bool fromTop, float width, float step) {
  // The outline starts at a corner outside the picture, above it or below it, so that the closing
  // edges of the polygon stay out of sight.
  std::vector<Vec> pts;
  pts.push_back({-10, fromTop ? -10.0f : 460.0f});
  // Each step gives one point between 20% and 100% of the amplitude away from the base, so a small
  // step makes many narrow teeth. Base 30 with amplitude 30 from the top puts them at y 36 to 60;
  // base 230 with amplitude 70 rising puts them at 160 to 216. Running to width + step carries the
  // edge past the right side.
  for (float x = -10; x <= width + step; x += step)
    pts.push_back({x, base + (fromTop ? 1 : -1) * rng.uniform(0.2f, 1) * amplitude});
  pts.push_back({width + 10, fromTop ? -10.0f : 460.0f});
  return polygon(pts);
}

// The colour fades to nothing exactly at the circle's radius, so the light shows no rim.
void glowAt(Image& img, Vec c, float r, Color col, float strength = 0.5f) {
  img.fill(circle(c, r), radial(c, r, withAlpha(col, strength), withAlpha(col, 0)));
}

// The point c is the top of the handle, which runs 22 down from it, while the flame sits 6 above.
// The light comes first so that it lies behind both, and each part has a slightly grown dark shape
// under it as its outline.
void torch(Image& img, Vec c) {
  glowAt(img, c, 70, rgb(0xffb050), 0.45f);
  img.fill(roundRect(c.x - 3, c.y, 6, 22, 2).grown(2), pal::kInk);
  img.fill(roundRect(c.x - 3, c.y, 6, 22, 2), pal::kWood);
  img.fill(ellipse({c.x, c.y - 6}, 7, 11).grown(2), pal::kInk);
  img.fill(ellipse({c.x, c.y - 6}, 7, 11), rgb(0xff8a2a));
  img.fill(ellipse({c.x, c.y - 3}, 3.5f, 6), rgb(0xfff0a0));
}

void crystal(Image& img, Vec base, float h, float lean, Color c) {
  // Five points: two at the foot, two shoulders at three quarters of the height and the tip. With
  // h 100 and lean 10 the foot is 36 wide, the shoulders are 40 wide and moved 6 sideways, and the
  // tip stands 100 up and 10 over. The tip lies at base.y - h, so a negative h points it
  // downwards.
  const Shape s = polygon({{base.x - h * 0.18f, base.y},
                           {base.x - h * 0.2f + lean * 0.6f, base.y - h * 0.75f},
                           {base.x + lean, base.y - h},
                           {base.x + h * 0.2f + lean * 0.6f, base.y - h * 0.75f},
                           {base.x + h * 0.18f, base.y}});
  glowAt(img, {base.x + lean * 0.5f, base.y - h * 0.5f}, h * 0.9f, c, 0.3f);
  img.fill(s.grown(2.5f), pal::kInk);
  img.fill(s, linear({base.x - h * 0.2f, 0}, lighter(c, 0.4f), {base.x + h * 0.2f, 0}, darker(c, 0.3f)));
  img.fill(polygon({{base.x - h * 0.1f, base.y - 2},
                    {base.x - h * 0.1f + lean * 0.6f, base.y - h * 0.72f},
                    {base.x + lean * 0.9f, base.y - h * 0.95f}}),
           pal::kWhite, 0.35f);
}

void mushroomDeco(Image& img, Vec base, float h, Color c) {
  glowAt(img, {base.x, base.y - h}, h * 1.4f, c, 0.35f);
  blob(img, roundRect(base.x - h * 0.1f, base.y - h, h * 0.2f, h, h * 0.08f), rgb(0xd8e8e0), 2.5f);
  // The cap is an ellipse with its lower part cut away flat. For h 50 its centre lies 50 above the
  // base, it reaches 22.5 to each side, and the cut runs 4 below the centre.
  const Shape cap = subtract(ellipse({base.x, base.y - h}, h * 0.45f, h * 0.32f),
                             roundRect(base.x - h, base.y - h + h * 0.08f, 2 * h, h, 0));
  blob(img, cap, c, 2.5f);
  for (float dx : {-0.2f, 0.1f})
    img.fill(circle({base.x + dx * h, base.y - h * 1.12f}, h * 0.05f), pal::kWhite, 0.8f);
}

// The random numbers come from the same generator as the rest of the backdrop. Drawing one more or
// one fewer in a case also moves the boulders and pebbles that drawBackdrop places afterwards.
void drawDeco(Image& img, const BackdropRow& b, Rng& rng) {
  switch (b.deco) {
    case Deco::Roots:
      for (int i = 0; i < 6; ++i) {
        const float x = rng.uniform(20, 700);
        Vec p{x, 0};
        // Each root is a chain of five pieces, every one starting where the last ended. The radius
        // shrinks from 4.5 to 1.7, and with 14 to 26 down per piece a root ends between y 70 and
        // 130.
        for (int k = 0; k < 5; ++k) {
          const Vec q{p.x + rng.uniform(-14, 14), p.y + rng.uniform(14, 26)};
          img.fill(capsule(p, q, 4.5f - k * 0.7f), rgb(0x4a3024));
          p = q;
        }
      }
      torch(img, {140, 210});
      torch(img, {590, 200});
      break;
    case Deco::Beams:
      for (float x : {70.0f, 330.0f, 590.0f}) {
        // Two posts 70 apart carry each frame. They begin at y 40 and are 311 high, so they end at
        // 351, just under the ground line, where the soil hides their feet.
        for (float dx : {0.0f, 70.0f}) {
          img.fill(roundRect(x + dx - 9, 40, 18, kGround - 38, 3).grown(2.5f), pal::kInk);
          img.fill(roundRect(x + dx - 9, 40, 18, kGround - 38, 3),
                   linear({x + dx - 9, 0}, pal::kWood, {x + dx + 9, 0}, pal::kWoodDark));
        }
        // Painted after the posts, so the crossbar covers their tops.
        img.fill(roundRect(x - 22, 30, 114, 20, 3).grown(2.5f), pal::kInk);
        img.fill(roundRect(x - 22, 30, 114, 20, 3), linear({0, 30}, pal::kWood, {0, 50}, pal::kWoodDark));
        glowAt(img, {x + 35, 80}, 60, b.glow, 0.5f);
        img.fill(capsule({x + 35, 50}, {x + 35, 68}, 1), pal::kInk);
        blob(img, roundRect(x + 27, 68, 16, 20, 5), rgb(0xffd070), 2);
      }
      // Rails on the floor.
      img.fill(roundRect(-5, kGround + 28, 730, 5, 2), rgb(0x9aa4b0));
      img.fill(roundRect(-5, kGround + 46, 730, 5, 2), rgb(0x9aa4b0));
      for (float x = 0; x < 720; x += 40)
        img.fill(roundRect(x, kGround + 26, 14, 30, 2), darker(pal::kWood, 0.3f), 0.8f);
      break;
    case Deco::Moss:
      // The bead uses the same x and length as its strand and so always hangs near its end,
      // however the strand sways.
      for (int i = 0; i < 14; ++i) {
        const float x = rng.uniform(0, 720), len = rng.uniform(40, 130);
        img.fill(capsule({x, 0}, {x + rng.uniform(-6, 6), len}, 3), rgb(0x6aa04a));
        img.fill(circle({x, len}, 4.5f), rgb(0x9ad86a));
      }
      for (int i = 0; i < 20; ++i) glowAt(img, {rng.uniform(0, 720), rng.uniform(60, 320)}, 6, b.glow, 0.8f);
      break;
    case Deco::Crystals:
      // The foot lies 4 below the ground line, so the soil painted later makes these crystals seem
      // to grow out of it.
      for (int i = 0; i < 7; ++i)
        crystal(img, {rng.uniform(20, 700), kGround + 4}, rng.uniform(50, 120), rng.uniform(-15, 15),
                hsv(rng.uniform(260, 320), 0.45f, 1));
      // A negative height turns these to hang from just above the top edge.
      for (int i = 0; i < 5; ++i)
        crystal(img, {rng.uniform(0, 720), -5}, -rng.uniform(40, 80), rng.uniform(-8, 8),
                hsv(rng.uniform(180, 300), 0.4f, 1));
      break;
    case Deco::Water:
      // The water is partly transparent, so the rock behind it shows through, less so towards the
      // bottom.
      img.fill(roundRect(-10, 250, 740, 100, 0),
               linear({0, 250}, withAlpha(rgb(0x5ab0e0), 0.6f), {0, 350}, withAlpha(rgb(0x2a6aa0), 0.8f)));
      for (int i = 0; i < 12; ++i) {
        const float y = rng.uniform(262, 340), x = rng.uniform(0, 700);
        img.fill(capsule({x, y}, {x + rng.uniform(20, 60), y}, 1.2f), pal::kWhite, 0.4f);
      }
      for (int i = 0; i < 9; ++i) {
        // The length is kept because it places both the tip of the stone and the drop falling 14
        // below it.
        const float x = rng.uniform(0, 720), len = rng.uniform(30, 90);
        img.fill(polygon({{x - 10, -2}, {x, len}, {x + 10, -2}}), darker(b.rock, 0.2f));
        img.fill(circle({x, len + 14}, 2.5f), b.glow, 0.8f);
      }
      break;
    case Deco::Lava:
      for (float x : {120.0f, 520.0f}) {
        img.fill(polygon({{x - 30, -2}, {x + 30, -2}, {x + 14, 260}, {x - 14, 260}}), rgb(0xff7a2a), 0.9f);
        img.fill(polygon({{x - 12, -2}, {x + 12, -2}, {x + 5, 260}, {x - 5, 260}}), rgb(0xffd060));
        glowAt(img, {x, 250}, 120, rgb(0xff6a2a), 0.5f);
      }
      // The pool reaches to 352, a little under the ground line, so no gap opens between lava and
      // floor.
      img.fill(roundRect(-10, 268, 740, 84, 0), linear({0, 268}, rgb(0xffd060), {0, 352}, rgb(0xe0401a)));
      for (int i = 0; i < 14; ++i)
        img.fill(circle({rng.uniform(0, 720), rng.uniform(272, 340)}, rng.uniform(3, 9)), rgb(0xfff0a0),
                 0.7f);
      for (int i = 0; i < 25; ++i)
        img.fill(circle({rng.uniform(0, 720), rng.uniform(40, 260)}, rng.uniform(1.2f, 2.6f)), rgb(0xffb050),
                 0.85f);
      break;
    case Deco::Ice:
      for (int i = 0; i < 16; ++i) {
        const float x = rng.uniform(0, 720), len = rng.uniform(30, 110);
        const Shape s = polygon({{x - 11, -2}, {x, len}, {x + 11, -2}});
        // The grown dark shape has to come first; painted after the icicle it would cover it.
        img.fill(s.grown(2), darker(b.rock, 0.3f));
        img.fill(s, linear({0, 0}, pal::kWhite, {0, len}, rgb(0xa8e8ff)));
      }
      for (int i = 0; i < 30; ++i)
        sparkle(img, {rng.uniform(0, 720), rng.uniform(30, 330)}, rng.uniform(2, 5),
                withAlpha(pal::kWhite, 0.8f));
      break;
    case Deco::Fungi:
      for (int i = 0; i < 8; ++i)
        mushroomDeco(img, {rng.uniform(10, 710), kGround + 6}, rng.uniform(30, 80),
                     hsv(rng.uniform(150, 200), 0.6f, 0.95f));
      for (int i = 0; i < 30; ++i) glowAt(img, {rng.uniform(0, 720), rng.uniform(30, 330)}, 5, b.glow, 0.9f);
      break;
    case Deco::Ruins:
      for (float x : {90.0f, 300.0f, 520.0f, 660.0f}) {
        // The height is drawn once and used for shaft, joints, capital and lamp, which keeps the
        // parts of a pillar together. The shaft's top comes to lie between y 69 and 179.
        const float h = rng.uniform(170, 280);
        img.fill(roundRect(x - 26, kGround - h, 52, h, 4).grown(2.5f), pal::kInk);
        img.fill(roundRect(x - 26, kGround - h, 52, h, 4),
                 linear({x - 26, 0}, lighter(b.rock, 0.3f), {x + 26, 0}, darker(b.rock, 0.1f)));
        // The joints start 20 below the top and repeat every 36 until the ground line, so a taller
        // pillar simply gets more of them.
        for (float y = kGround - h + 20; y < kGround; y += 36)
          img.fill(capsule({x - 24, y}, {x + 24, y}, 1), pal::kInk, 0.6f);
        // The capital is 18 high but starts 16 above the shaft, so the two overlap by 2 and leave
        // no seam.
        img.fill(roundRect(x - 34, kGround - h - 16, 68, 18, 3).grown(2.5f), pal::kInk);
        img.fill(roundRect(x - 34, kGround - h - 16, 68, 18, 3), lighter(b.rock, 0.35f));
        glowAt(img, {x, kGround - h * 0.55f}, 16, b.glow, 0.8f);
        img.fill(circle({x, kGround - h * 0.55f}, 4), b.glow);
      }
      break;
    case Deco::Abyss:
      for (int i = 0; i < 60; ++i)
        img.fill(circle({rng.uniform(0, 720), rng.uniform(0, 320)}, rng.uniform(0.8f, 2)), rgb(0xd8c0ff),
                 rng.uniform(0.3f, 0.9f));
      for (int i = 0; i < 5; ++i) {  // eyes watching from the dark
        const Vec c{rng.uniform(40, 680), rng.uniform(120, 280)};
        // Both eyes share one random centre and sit 9 to either side of it, which makes them read
        // as a pair.
        for (float dx : {-9.0f, 9.0f}) {
          glowAt(img, {c.x + dx, c.y}, 12, b.glow, 0.5f);
          img.fill(ellipse({c.x + dx, c.y}, 4.5f, 2.5f), rgb(0xffe0ff));
        }
      }
      for (int i = 0; i < 4; ++i)
        crystal(img, {rng.uniform(20, 700), kGround + 4}, rng.uniform(40, 80), rng.uniform(-10, 10), b.glow);
      break;
  }
}

}  // namespace

// Paints from back to front: wall, far rock, ceiling, stalagmites, decoration, boulders, ground
// and last the darkening. Later layers hide the feet and roots of earlier ones, so the order
// cannot be changed freely.
void drawBackdrop(Image& img, int level) {
  // A level outside 1 to 10 takes the nearest row: 0 uses the first, 12 the last.
  const BackdropRow& b = kBackdrops[std::clamp(level, 1, 10) - 1];
  // The seed depends on the level alone, so a level gets the same scene each time. Every random
  // draw shifts the ones after it, so a change near the top rearranges the whole picture below.
  Rng rng("above_" + std::to_string(level));
  const float w = float(img.width());
  img.fill(roundRect(0, 0, w, 440, 0), linear({0, 0}, b.skyTop, {0, kGround}, b.skyBottom));
  // Far wall, then nearer rock with stalactites.
  img.fill(jagged(rng, 230, 70, false, w, 60), mix(b.rock, b.skyBottom, 0.45f));
  // The nearer band takes less of the sky's colour than the far one, which gives the depth. Its
  // teeth lie at 240 to 280, below the far ones at 160 to 216, so both stay visible.
  img.fill(jagged(rng, 290, 50, false, w, 45), mix(b.rock, b.skyBottom, 0.2f));
  for (int i = 0; i < 18; ++i) {
    const float x = rng.uniform(0, w), len = rng.uniform(20, 70), half = rng.uniform(8, 18);
    img.fill(polygon({{x - half, -2}, {x + rng.uniform(-4, 4), len}, {x + half, -2}}),
             mix(b.rock, b.skyTop, 0.3f));
  }
  // Painted after the stalactites so that their cut-off upper ends vanish behind the ceiling.
  img.fill(jagged(rng, 30, 30, true, w, 40), darker(b.rock, 0.25f));
  // Texture on the walls: soft blotches and a few cracks.
  for (int i = 0; i < 40; ++i) {
    // The blotches stop 20 above the ground line and are laid on at just 18%, light and dark in
    // turn, so they tint the rock without forming shapes of their own.
    const Vec c{rng.uniform(0, w), rng.uniform(40, kGround - 20)};
    img.fill(ellipse(c, rng.uniform(20, 60), rng.uniform(8, 22)),
             i % 2 ? lighter(b.rock, 0.2f) : darker(b.rock, 0.2f), 0.18f);
  }
  for (int i = 0; i < 6; ++i) {
    // A crack is four short pieces joined end to end, each going down by 8 to 20 and a little to
    // one side.
    Vec p{rng.uniform(0, w), rng.uniform(60, 260)};
    for (int k = 0; k < 4; ++k) {
      const Vec q{p.x + rng.uniform(-16, 16), p.y + rng.uniform(8, 20)};
      img.fill(capsule(p, q, 1.2f), darker(b.rock, 0.45f), 0.6f);
      p = q;
    }
  }
  // Stalagmites behind the fighting ground, kept clear of the middle where hero and monster meet.
  for (int i = 0; i < 7; ++i) {
    float x = rng.uniform(0, w);
    // Positions in the middle are moved rather than drawn again, so the number of stalagmites and
    // of random draws stays the same: 350 becomes 150 and 500 becomes 680.
    if (x > 300 && x < 560) x = x < 430 ? x - 200 : x + 180;
    // The half width follows the height, 18% to 28% of it, so tall stones do not turn into
    // needles.
    const float h = rng.uniform(40, 130), half = h * rng.uniform(0.18f, 0.28f);
    const Shape cone =
        polygon({{x - half, kGround + 2}, {x + rng.uniform(-6, 6), kGround - h}, {x + half, kGround + 2}});
    img.fill(cone.grown(2.5f), darker(b.rock, 0.5f));
    img.fill(cone, linear({x - half, 0}, lighter(mix(b.rock, b.skyBottom, 0.25f), 0.15f), {x + half, 0},
                          darker(b.rock, 0.2f)));
    img.fill(capsule({x - half * 0.4f, kGround - 4}, {x - half * 0.1f, kGround - h * 0.7f}, 1.5f),
             pal::kWhite, 0.15f);
  }
  // The decoration goes behind the boulders and before the ground, which covers whatever reaches
  // below the ground line.
  drawDeco(img, b, rng);
  // Boulders framing the scene at both edges.
  for (float x : {rng.uniform(10, 60), rng.uniform(650, 710), rng.uniform(100, 160)}) {
    const float r = rng.uniform(26, 46);
    // A large ellipse with a smaller one at its right. For r 40 the large one reaches 10 below the
    // ground line, and the soil cuts it off flat, so the boulder seems to rest in the ground.
    const Shape boulder = unite(ellipse({x, kGround - r * 0.45f}, r, r * 0.7f),
                                ellipse({x + r * 0.6f, kGround - r * 0.25f}, r * 0.6f, r * 0.45f));
    img.fill(boulder.grown(3), pal::kInk);
    img.fill(boulder,
             linear({0, kGround - r * 1.2f}, lighter(b.rock, 0.25f), {0, kGround}, darker(b.rock, 0.3f)));
    img.fill(ellipse({x - r * 0.3f, kGround - r * 0.8f}, r * 0.35f, r * 0.14f), pal::kWhite, 0.2f);
  }
  // Ground: a lit rim on the ground line, then soil going darker, with pebbles.
  const Shape ground = roundRect(-10, kGround, w + 20, 100, 0);
  // Solid colour over everything that reaches below the ground line, which is why it waits until
  // all standing things are painted.
  img.fill(ground, linear({0, kGround}, b.ground, {0, 440}, darker(b.ground, 0.5f)));
  // The dark strip covers 346 to 352 and the light one after it 348 to 352, so a thin dark line
  // remains just above the lit edge.
  img.fill(roundRect(-10, kGround - 3, w + 20, 6, 3), pal::kInk, 0.7f);
  img.fill(roundRect(-10, kGround - 1, w + 20, 4, 2), lighter(b.ground, 0.3f));
  for (int i = 0; i < 26; ++i) {
    // Pebbles start 14 below the ground line to leave the lit rim free.
    const Vec c{rng.uniform(0, w), rng.uniform(kGround + 14, 430)};
    const float r = rng.uniform(3, 9);
    img.fill(ellipse(c, r * 1.4f, r).grown(1.5f), darker(b.ground, 0.55f));
    img.fill(ellipse(c, r * 1.4f, r), lighter(b.ground, 0.12f));
  }
  // Deeper floors get a vignette.
  const float dark = 0.06f * float(level);
  // Clear around the point (w / 2, 250) and darkest 520 away from it. The strength there is 0.35
  // plus 0.06 per level: 0.41 on level 1, 0.95 on level 10. It comes last so that the ground
  // darkens too.
  img.fill(roundRect(0, 0, w, 440, 0),
           radial({w / 2, 250}, 520, withAlpha(pal::kInk, 0), withAlpha(rgb(0x05030a), 0.35f + dark)));
}

// The band over the battle scene where phones show their banner, and the desktop and the page the
// cave's ceiling: rock with crystals, two lanterns, and a board with the game's name.
void caveHeader(Studio& st, Image& img) {
  const float w = float(img.width()), h = float(img.height());
  // A fixed seed, as there is just one such picture and it should come out the same each time.
  Rng rng("banner_strip");
  img.fill(roundRect(0, 0, w, h, 0), linear({0, 0}, rgb(0x120c1a), {0, h}, rgb(0x2a1e3a)));
  // Layers of rock hanging down, lit from below, the nearest with stalactites over the scene.
  img.fill(jagged(rng, 40, 22, true, w, 36), rgb(0x241a30));
  img.fill(jagged(rng, 62, 18, true, w, 30), rgb(0x30243e));
  for (int i = 0; i < 26; ++i) {
    const float x = rng.uniform(0, w), len = rng.uniform(10, 30), half = rng.uniform(5, 12);
    const Shape tip = polygon({{x - half, 60}, {x + rng.uniform(-3, 3), 60 + len}, {x + half, 60}});
    img.fill(tip.grown(2), pal::kInk);
    img.fill(tip, linear({x - half, 0}, rgb(0x4a3a5a), {x + half, 0}, rgb(0x2a2036)));
  }
  img.fill(jagged(rng, 78, 10, true, w, 24), rgb(0x3a2c4a));
  img.fill(roundRect(0, h - 10, w, 10, 0), rgb(0x3a2c4a));
  for (int i = 0; i < 30; ++i)
    img.fill(circle({rng.uniform(0, w), rng.uniform(6, h - 14)}, rng.uniform(1, 2.5f)), rgb(0x6a5a80), 0.5f);
  // Crystals grown into the rock, away from the board in the middle.
  for (int i = 0; i < 9; ++i) {
    float x = rng.uniform(20, w - 20);
    // The board covers 248 to 472 in a picture 720 wide. A crystal that would land there is moved
    // 160 outwards, 300 to 140 or 400 to 560, which clears it on either side.
    if (x > 230 && x < 490) x = x < 360 ? x - 160 : x + 160;
    crystal(img, {x, rng.uniform(40, 66)}, -rng.uniform(18, 32), rng.uniform(-6, 6),
            hsv(rng.uniform(180, 320), 0.45f, 1));
  }
  // Lanterns on chains.
  for (float x : {150.0f, 570.0f}) {
    // Seven links, from y 0 to 42, so the chain ends where the lantern's cap begins.
    for (float y = 0; y < 44; y += 7) img.fill(ellipse({x, y + 3}, 2, 3.5f).grown(1), rgb(0x8a8296));
    glowAt(img, {x, 58}, 46, rgb(0xffb050), 0.5f);
    blob(img, roundRect(x - 10, 44, 20, 26, 6), rgb(0xffd070), 2.5f);
    img.fill(roundRect(x - 12, 41, 24, 6, 3).grown(2), pal::kInk);
    img.fill(roundRect(x - 12, 41, 24, 6, 3), pal::kWoodDark);
    img.fill(ellipse({x, 57}, 4, 7), rgb(0xfff4c0));
  }
  // The board.
  const Shape board = roundRect(w / 2 - 112, 14, 224, 64, 16);
  // The ropes run 2 past the board's upper edge at 14 and are painted first, so the board hides
  // their ends.
  for (float x : {w / 2 - 80, w / 2 + 80}) img.fill(capsule({x, 0}, {x, 16}, 2.5f), rgb(0x8a8296));
  img.fill(board.shifted({0, 4}), withAlpha(pal::kInk, 0.5f));
  img.fill(board.grown(3), pal::kInk);
  img.fill(board, linear({0, 14}, pal::kWood, {0, 78}, pal::kWoodDark));
  img.fill(roundRect(w / 2 - 102, 20, 204, 8, 4), pal::kWhite, 0.15f);
  for (Vec c : {Vec{w / 2 - 100, 46}, Vec{w / 2 + 100, 46}}) {
    img.fill(circle(c, 4), pal::kInk);
    img.fill(circle(c, 2.6f), pal::kGold);
  }
  TextStyle title;
  title.size = 40;
  title.outline = 3;
  title.colour = pal::kGold;
  // The height 46 is the middle of the board, which spans 14 to 78; moving the board means moving
  // this as well.
  st.text.draw(img, "델브", w / 2, 46, title);
  img.fill(roundRect(0, h - 3, w, 3, 0), pal::kInk);
}

// Chooses the painting by the sprite's name. A name it does not know returns false with the image
// untouched, while true means the name was handled, even where nothing is drawn.
bool paintBattle(Studio& st, const SpriteInfo& s, int frame, Image& img) {
  const float w = float(s.width), h = float(s.height);
  if (s.name == "banner_strip") {
    caveHeader(st, img);
  } else if (startsWith(s.name, "above_")) {
    // The number at the end of the name is the level, so above_7 gets the seventh row.
    drawBackdrop(img, trailingNumber(s.name));
  } else if (s.name == "bfade_") {
    // Drawn at a rising opacity while the hero walks out, so a near-black with a softer middle.
    img.fill(roundRect(0, 0, w, h, 0), radial({w / 2, h * 0.6f}, w * 0.7f, rgb(0x140e1e), rgb(0x05030a)));
  } else if (s.name == "spiderweb") {
    const Vec c{w * 0.55f, h * 0.4f};
    const Color silk = withAlpha(rgb(0xf4f0ff), 0.85f);
    std::vector<Vec> spokes;
    for (int i = 0; i < 10; ++i) {
      // Ten spokes 36 degrees apart, turned by 0.2 radians so that none lies exactly level. They
      // reach 0.7 of the width and 0.75 of the height from the centre, so many run off the
      // picture's edge as if the web went on.
      const float a = i * 36.0f * float(M_PI) / 180 + 0.2f;
      spokes.push_back({c.x + std::cos(a) * w * 0.7f, c.y + std::sin(a) * h * 0.75f});
      img.fill(capsule(c, spokes.back(), 1.1f), silk);
    }
    for (int ring = 1; ring <= 5; ++ring)
      for (int i = 0; i < 10; ++i) {
        // The rings lie at one sixth to five sixths of each spoke, so the spokes' ends stay free
        // beyond the last ring.
        const float k = ring / 6.0f;
        // The remainder joins the tenth spoke back to the first and closes the ring.
        const Vec a = c + (spokes[i] - c) * k, b = c + (spokes[(i + 1) % 10] - c) * k;
        // The middle of each thread is pulled 7% towards the centre, so the thread bends inwards
        // instead of running straight.
        const Vec mid = (a + b) * 0.5f, sag = c + (mid - c) * 0.93f;
        img.fill(capsule(a, sag, 0.9f), silk);
        img.fill(capsule(sag, b, 0.9f), silk);
      }
    // Steps of three pick the spokes 0, 3, 6, 9, 2 and 5, six different ones spread around the
    // web. Half way out is where the third ring crosses them, so each dot sits on a knot.
    for (int i = 0; i < 6; ++i)
      img.fill(circle(c + (spokes[i * 3 % 10] - c) * 0.5f, 1.8f), pal::kWhite, 0.9f);
  } else if (s.name == "hpbar") {
    // Set in by 1.5 on each side, so the outline grown by 1.5 just reaches the picture's edge
    // without being cut.
    const Shape bar = roundRect(1.5f, 1.5f, w - 3, h - 3, (h - 3) / 2);
    // Frame 0 is the filled bar with its highlight, any other frame the dark empty one. Both use
    // the same shape, so they cover each other exactly.
    if (frame == 0) {
      img.fill(bar.grown(1.5f), pal::kInk);
      img.fill(bar, linear({0, 1}, rgb(0xff7a6a), {0, h - 1}, rgb(0xc42a3a)));
      img.fill(roundRect(4, 2.5f, w - 8, 2.5f, 1.2f), pal::kWhite, 0.5f);
    } else {
      img.fill(bar.grown(1.5f), pal::kInk);
      img.fill(bar, linear({0, 1}, rgb(0x2a1e30), {0, h - 1}, rgb(0x4a3a52)));
    }
  } else if (s.name == "marker") {
    // The floor markers only carry a contact box beyond the right edge; nothing to see.
  } else {
    return false;
  }
  return true;
}

}  // namespace delve::art
