// Loot on the ground and ore icons: eight tiers from copper to a rainbow diamond, the crystal item,
// and the HUD's coin and crystal.
#include <algorithm>
#include <cmath>

#include "kit.h"

namespace delve::art {
namespace {

// Paints ore chunks, loose pieces and glowing gems from an eight-row table whose row decides
// colour, shape and glow. paintLoot reads the kind of picture from the name, then either calls
// drawOre for a whole chunk or places nuggets and gems itself. drawOre layers glow, shadow, rock,
// pieces and sparkles from back to front, so later fills cover earlier ones. One random generator
// runs through a picture's rock and nuggets, so an added or reordered draw changes the shapes
// after it.
struct OreRow {
  Color colour;
  bool nuggets;  // metals come as nuggets, the rest as gems
  bool rare;
};

constexpr OreRow kOres[8] = {
    {.colour = rgb(0xe0864a), .nuggets = true, .rare = false},   // copper
    {.colour = rgb(0xc4d0de), .nuggets = true, .rare = false},   // silver
    {.colour = rgb(0xffc93c), .nuggets = true, .rare = false},   // gold
    {.colour = rgb(0x4ad07a), .nuggets = false, .rare = false},  // emerald
    {.colour = rgb(0x4a8ae8), .nuggets = false, .rare = false},  // sapphire
    {.colour = rgb(0xe83a5a), .nuggets = false, .rare = false},  // ruby
    {.colour = rgb(0xb06aff), .nuggets = false, .rare = true},   // amethyst
    {.colour = rgb(0xe8f8ff), .nuggets = false, .rare = true},   // diamond
};

constexpr Color kCrystal = rgb(0x5ae0ff);

// Tier must be 1 to 8. Only tier 8 looks at the piece: each step turns the hue by 67 degrees from
// 180, so pieces 0, 1 and 2 get 180, 247 and 314.
Color tierColour(int tier, int piece) {
  if (tier == 8) return lighter(hsv(piece * 67.0f + 180, 0.55f, 1), 0.2f);  // rainbow facets
  return kOres[tier - 1].colour;
}

void nugget(Image& img, Vec c, float r, Color col, Rng& rng) {
  std::vector<Vec> pts;
  for (int i = 0; i < 7; ++i) {
    const float a = i * 2 * float(M_PI) / 7, k = rng.uniform(0.75f, 1.05f);
    pts.push_back({c.x + std::cos(a) * r * k, c.y + std::sin(a) * r * k * 0.85f});
  }
  // The outline scales with the piece but stops at 1.5: r = 20 gives 3.6, while r = 5 would give
  // 0.9 and gets 1.5.
  blob(img, polygon(pts), col, std::max(1.5f, r * 0.18f));
  shine(img, {c.x - r * 0.3f, c.y - r * 0.3f}, r * 0.3f, r * 0.18f, 0.7f);
}

void rock(Image& img, Vec c, float r, Rng& rng) {
  std::vector<Vec> pts;
  // Angles run from pi to two pi, where the sine is zero or negative; y grows downwards, so these
  // nine points form the dome from left to right.
  for (int i = 0; i < 9; ++i) {
    const float a = float(M_PI) + i * float(M_PI) / 8, k = rng.uniform(0.8f, 1.0f);
    pts.push_back({c.x + std::cos(a) * r * k, c.y + std::sin(a) * r * 0.8f * k});
  }
  // The base corners follow right then left, continuing the walk round the outline; swapped, the
  // polygon would cross itself.
  pts.push_back({c.x + r, c.y + r * 0.3f});
  pts.push_back({c.x - r, c.y + r * 0.3f});
  const Shape s = polygon(pts);
  img.fill(s.grown(std::max(1.5f, r * 0.08f)), pal::kInk);
  img.fill(s, linear({0, c.y - r}, rgb(0x9a8fa6), {0, c.y + r * 0.3f}, rgb(0x5a5066)));
  for (int i = 0; i < 3; ++i)
    img.fill(capsule({c.x + rng.uniform(-r, r) * 0.6f, c.y + rng.uniform(-r, 0) * 0.5f},
                     {c.x + rng.uniform(-r, r) * 0.6f, c.y + rng.uniform(-r, 0.2f) * 0.5f}, r * 0.03f + 0.5f),
             rgb(0x4a4056), 0.7f);
}

}  // namespace

void drawOre(Image& img, Vec c, float r, int tier) {
  // Clamping comes before the table lookup, so a missing number (-1) draws tier 1 and 9 draws tier
  // 8.
  tier = std::clamp(tier, 1, 8);
  const OreRow& row = kOres[tier - 1];
  Rng rng("ore" + std::to_string(tier));
  if (row.rare)
    img.fill(circle(c, r * 1.1f),
             radial(c, r * 1.1f, withAlpha(tierColour(tier, 1), 0.55f), withAlpha(tierColour(tier, 1), 0)));
  img.fill(ellipse({c.x, c.y + r * 0.45f}, r * 1.0f, r * 0.16f), pal::kInk, 0.25f);
  rock(img, {c.x, c.y + r * 0.1f}, r, rng);
  // Offsets in units of r; the third, highest piece is also the largest. With r = 20 it sits 11
  // above the centre, 6.8 in radius as a nugget or 8.4 as a gem.
  const Vec spots[4] = {{-0.45f, -0.15f}, {0.35f, -0.3f}, {0.0f, -0.55f}, {0.5f, 0.1f}};
  for (int i = 0; i < 4; ++i) {
    const Vec p{c.x + spots[i].x * r, c.y + spots[i].y * r};
    if (row.nuggets)
      nugget(img, p, r * (i == 2 ? 0.34f : 0.26f), tierColour(tier, i), rng);
    else
      gem(img, p, r * (i == 2 ? 0.42f : 0.3f), tierColour(tier, i));
  }
  if (row.rare) {
    sparkle(img, {c.x + r * 0.7f, c.y - r * 0.7f}, r * 0.25f);
    sparkle(img, {c.x - r * 0.8f, c.y - r * 0.45f}, r * 0.16f);
  }
}

bool paintLoot(Studio&, const SpriteInfo& s, int, Image& img) {
  const float w = float(s.width), h = float(s.height);
  const int n = trailingNumber(s.name);
  // Trailing underscores pick the kind of item: a name of nine characters whose last other
  // character is at index 6 gives 9 - 6 - 1 = 2, a rare item.
  const std::size_t unders = s.name.size() - s.name.find_last_not_of('_') - 1;
  if (startsWith(s.name, "booty_")) {
    Rng rng(s.name);
    if (unders == 0) {  // a tier item: a chunk of ore
      drawOre(img, {w / 2, h * 0.56f}, std::min(w, h) * 0.44f, n);
    } else if (unders == 1) {  // a small item: a few loose pieces
      img.fill(ellipse({w / 2, h - 3}, w * 0.4f, 2.5f), pal::kInk, 0.25f);
      for (int i = 0; i < 3; ++i) {
        const Vec p{w * (0.3f + i * 0.2f), h * (i == 1 ? 0.45f : 0.65f)};
        // Here the table is read directly with n, without drawOre's clamp, so the name has to hold
        // a tier from 1 to 8.
        if (kOres[n - 1].nuggets)
          nugget(img, p, h * 0.2f, tierColour(n, i), rng);
        else
          gem(img, p, h * 0.24f, tierColour(n, i));
      }
    } else {  // a rare item: one big glowing gem
      img.fill(circle({w / 2, h * 0.5f}, w * 0.5f),
               radial({w / 2, h * 0.5f}, w * 0.5f, withAlpha(tierColour(n, 2), 0.7f),
                      withAlpha(tierColour(n, 2), 0)));
      gem(img, {w / 2, h * 0.52f}, h * 0.4f, n == 8 ? rgb(0xf0fcff) : kOres[n - 1].colour);
      if (n == 8) {
        for (int i = 0; i < 3; ++i) gem(img, {w * (0.3f + i * 0.2f), h * 0.8f}, h * 0.1f, tierColour(8, i));
      }
      sparkle(img, {w * 0.82f, h * 0.2f}, h * 0.16f);
      sparkle(img, {w * 0.16f, h * 0.36f}, h * 0.1f);
    }
  } else if (s.name == "jem_" || s.name == "crystal_icon") {
    const bool item = s.name == "jem_";
    if (item) img.fill(ellipse({w / 2, h - 3}, w * 0.35f, 2.5f), pal::kInk, 0.25f);
    img.fill(circle({w / 2, h * 0.45f}, w * 0.48f),
             radial({w / 2, h * 0.45f}, w * 0.48f, withAlpha(kCrystal, 0.45f), withAlpha(kCrystal, 0)));
    const Vec c{w / 2, h * 0.47f};
    const float r = std::min(w, h) * 0.4f;
    const Shape body = polygon({{c.x, c.y - r * 1.1f},
                                {c.x + r * 0.6f, c.y - r * 0.2f},
                                {c.x, c.y + r},
                                {c.x - r * 0.6f, c.y - r * 0.2f}});
    img.fill(body.grown(2), pal::kInk);
    img.fill(body, kCrystal);
    // The two lighter facets reuse the body's corners, so they meet its edge exactly; the lower
    // right stays in the base colour and the crystal shows three tones.
    img.fill(polygon({{c.x, c.y - r * 1.1f}, {c.x, c.y + r}, {c.x - r * 0.6f, c.y - r * 0.2f}}),
             lighter(kCrystal, 0.45f));
    img.fill(polygon({{c.x, c.y - r * 1.1f}, {c.x + r * 0.6f, c.y - r * 0.2f}, {c.x, c.y - r * 0.05f}}),
             lighter(kCrystal, 0.2f));
    sparkle(img, {c.x + r * 0.55f, c.y - r * 0.75f}, r * 0.35f);
  } else if (s.name == "money_icon") {
    coin(img, {w / 2, h / 2}, std::min(w, h) * 0.42f);
  } else if (startsWith(s.name, "ore_")) {
    img.fill(circle({w / 2, h / 2}, w * 0.47f).grown(2), pal::kInk, 0.8f);
    img.fill(circle({w / 2, h / 2}, w * 0.47f),
             radial({w / 2, h * 0.4f}, w * 0.5f, rgb(0x6a5878), rgb(0x3a2c46)));
    drawOre(img, {w / 2, h * 0.54f}, w * 0.34f, n);
  } else {
    return false;
  }
  return true;
}

}  // namespace delve::art
