// The hero: head, torso and legs layers on one shared 100x96 frame, facing right. The game stacks
// the three layers at the same place, so each paints only its own body part. Seven armour grades.
#include <algorithm>
#include <cmath>

#include "kit.h"

namespace delve::art {
namespace {

// Grades that share a look share its geometry and differ by their colours. Two extras, the plume
// and the frost spikes, are picked in drawHead() by testing colour values, not the grade.
enum class Look { Plate, Spy, BlackSpy, Suit, Cream };

// main covers the big surfaces and trim the bands and edges. glow is the accent: mask, headband,
// visor or lamp. The iron row never paints its glow; there the value only keeps the plume switched
// off.
struct ArmourRow {
  Look look;
  Color main, trim, glow;
};

// Grades 1..7: iron, gold, spy, black spy, aluminium suit, ice suit, cream puff.
constexpr ArmourRow kArmour[7] = {
    {.look = Look::Plate, .main = rgb(0xaab4c2), .trim = rgb(0x6c7684), .glow = rgb(0x2b1d2f)},
    {.look = Look::Plate, .main = rgb(0xffc93c), .trim = rgb(0xd98b1e), .glow = rgb(0xe8504a)},
    {.look = Look::Spy, .main = rgb(0xc9a46a), .trim = rgb(0x8a6a3a), .glow = rgb(0x2b2430)},
    {.look = Look::BlackSpy, .main = rgb(0x3a3442), .trim = rgb(0x1e1a24), .glow = rgb(0xe8504a)},
    {.look = Look::Suit, .main = rgb(0xd4dbe4), .trim = rgb(0x8a96a6), .glow = rgb(0x4ac8ff)},
    {.look = Look::Suit, .main = rgb(0xc8f0ff), .trim = rgb(0x6ab8e0), .glow = rgb(0x9ff0ff)},
    {.look = Look::Cream, .main = rgb(0xfff0c8), .trim = rgb(0xd8934a), .glow = rgb(0xff9ab8)},
};

constexpr Color kInk = pal::kInk;
// Outline width in pixels. It is added outside the coloured shape, so a limb of radius 5 is inked
// at radius 7.5.
constexpr float kLine = 2.5f;
// How far the body leans into each swing pose: back on the wind-up, furthest at the impact.
constexpr float kSwingLean[4] = {-1, 2, 3.5f, 2.5f};

// Ink goes down first, the colour covers its middle, and a half-opaque highlight lies on top. With
// r = 5 the highlight moves 1.5 up and 1.5 left with radius 1.75, so it reaches about 3.9 from the
// axis and stays inside the colour.
void limb(Image& img, Vec a, Vec b, float r, Color c) {
  img.fill(capsule(a, b, r + kLine), kInk);
  img.fill(capsule(a, b, r), c);
  img.fill(capsule(a + Vec{-r * 0.3f, -r * 0.3f}, b + Vec{-r * 0.3f, -r * 0.3f}, r * 0.35f),
           lighter(c, 0.35f), 0.5f);
}

// ---- head -------------------------------------------------------------------------------------

void face(Image& img, Vec c, bool fierce) {
  blob(img, circle(c, 19), pal::kSkin, kLine);
  img.fill(ellipse({c.x + 4, c.y + 9}, 12, 6), rgb(0xffb6a0), 0.35f);
  // Both eyes sit right of the centre, which turns the face to the right. A fierce face gets
  // flatter eyes, 3.0 instead of 3.8 in half-height.
  for (float dx : {5.0f, 13.0f}) {
    img.fill(ellipse({c.x + dx, c.y + 1}, 2.6f, fierce ? 3.0f : 3.8f), kInk);
    img.fill(circle({c.x + dx + 0.8f, c.y - 0.6f}, 0.9f), pal::kWhite);
  }
  img.fill(ellipse({c.x + 16, c.y + 7}, 3, 1.8f), rgb(0xff8a8a), 0.6f);
  // The fierce mouth is a flat stroke. The calm one clips a circle with a box that starts at the
  // circle's own centre line, so only the lower half is left as a smile.
  if (fierce)
    img.fill(capsule({c.x + 7, c.y + 9}, {c.x + 12, c.y + 9}, 1.2f), kInk);
  else
    img.fill(intersect(circle({c.x + 10, c.y + 7}, 3.2f), roundRect(c.x + 5, c.y + 7, 10, 6, 0)), kInk);
}

// c is the centre of the head and every offset is taken from it. Fills are painted back to front,
// so their order matters. Only Spy and Cream use fierce, because the other looks cover the face
// and never call face().
void drawHead(Image& img, const ArmourRow& a, Vec c, bool fierce) {
  switch (a.look) {
    case Look::Plate: {
      const Shape helm = unite(circle(c, 20), roundRect(c.x - 20, c.y - 4, 40, 24, 8));
      blob(img, helm, a.main, kLine);
      img.fill(roundRect(c.x - 2, c.y - 2, 24, 8, 3), kInk);  // visor slit
      img.fill(circle({c.x + 8, c.y + 2}, 1.6f), pal::kWhite);
      img.fill(circle({c.x + 15, c.y + 2}, 1.6f), pal::kWhite);
      img.fill(capsule({c.x - 2, c.y - 21}, {c.x - 2, c.y + 19}, 2.2f), a.trim);  // crest ridge
      for (float dy : {10.0f, 15.0f}) img.fill(circle({c.x + 14, c.y + dy}, 1.3f), a.trim);
      shine(img, {c.x - 8, c.y - 12}, 6, 3.5f, 0.6f);
      // Iron and gold are both Look::Plate, so the red channel of glow tells them apart: 0x2b is
      // about 0.17 and 0xe8 about 0.91. Recolouring either row across 0.5 adds or removes the
      // plume.
      if (a.glow.r > 0.5f) {  // the gold helm carries a red plume
        const Shape plume =
            polygon({{c.x - 6, c.y - 19}, {c.x - 22, c.y - 26}, {c.x - 30, c.y - 14}, {c.x - 16, c.y - 12}});
        blob(img, plume, a.glow, kLine);
      }
      break;
    }
    case Look::Spy: {
      face(img, c, fierce);
      // Cutting a circle shifted to the lower right leaves a crescent over the back and top of the
      // head. The hair is painted after the face, so without the cut it would hide it.
      const Shape hair = subtract(circle({c.x - 2, c.y - 3}, 20), circle({c.x + 8, c.y + 7}, 19));
      blob(img, hair, rgb(0x6b4026), kLine);
      // Fedora.
      blob(img, roundRect(c.x - 26, c.y - 14, 50, 6, 3), a.trim, kLine);
      blob(img, roundRect(c.x - 16, c.y - 28, 32, 16, 7), a.main, kLine);
      img.fill(roundRect(c.x - 16, c.y - 17, 32, 4, 0), a.trim);
      // The domino mask.
      img.fill(roundRect(c.x + 1, c.y - 4, 19, 9, 4).grown(1), kInk);
      img.fill(roundRect(c.x + 1, c.y - 4, 19, 9, 4), a.glow);
      // The mask has covered the eyes that face() drew, so they are painted again in white. That
      // leaves the mouth as the only part where fierce still shows.
      for (float dx : {6.0f, 14.0f}) img.fill(ellipse({c.x + dx, c.y + 0.5f}, 2.4f, 2.2f), pal::kWhite);
      break;
    }
    case Look::BlackSpy: {
      // The hood is a full disc and the skin is a patch laid over it, so the patch and the eyes
      // must follow it.
      blob(img, circle(c, 20), a.main, kLine);
      img.fill(roundRect(c.x - 1, c.y - 5, 22, 11, 5), pal::kSkin);
      for (float dx : {6.0f, 14.0f}) img.fill(ellipse({c.x + dx, c.y + 0.5f}, 2.4f, 3), kInk);
      img.fill(roundRect(c.x - 22, c.y - 9, 26, 5, 2), a.glow);  // headband tails
      img.fill(polygon({{c.x - 20, c.y - 8}, {c.x - 30, c.y - 2}, {c.x - 26, c.y + 2}}), a.glow);
      shine(img, {c.x - 8, c.y - 11}, 6, 3, 0.25f);
      break;
    }
    case Look::Suit: {
      const Shape helm = unite(circle(c, 20), roundRect(c.x - 18, c.y - 2, 38, 21, 9));
      blob(img, helm, a.main, kLine);
      img.fill(roundRect(c.x - 19, c.y - 6, 8, 18, 3), a.trim);  // ear piece
      const Shape visor = roundRect(c.x, c.y - 5, 21, 12, 6);
      // The visor is built in layers: an ink rim, a light-to-dark gradient made from glow, a thin
      // wash of plain glow to bring the hue back, then a white reflection.
      img.fill(visor.grown(1.5f), kInk);
      img.fill(visor, linear({c.x, c.y - 5}, lighter(a.glow, 0.5f), {c.x, c.y + 7}, darker(a.glow, 0.2f)));
      img.fill(visor, a.glow, 0.25f);
      img.fill(roundRect(c.x + 4, c.y - 3, 10, 3, 1.5f), pal::kWhite, 0.7f);
      img.fill(capsule({c.x + 4, c.y + 14}, {c.x + 16, c.y + 14}, 1.5f), a.trim);
      shine(img, {c.x - 6, c.y - 12}, 7, 4, 0.7f);
      // The blue test separates the two suits: ice has 0xff, which is 1.0, while aluminium has
      // 0xe4, about 0.89. A new main colour for either row must stay on its side of these limits.
      if (a.main.b > 0.95f && a.main.r < 0.85f) {  // the ice suit grows frost spikes
        for (int i = 0; i < 3; ++i) {
          // Spikes stand 8 apart at x offsets -10, -2 and 6. Their tips are at -28, -26 and -24,
          // so they get shorter towards the front.
          const float x = c.x - 10 + i * 8;
          const Shape spike =
              polygon({{x - 4, c.y - 16 + i}, {x + 1, c.y - 28 + i * 2}, {x + 4, c.y - 17 + i}});
          img.fill(spike.grown(1.5f), kInk);
          img.fill(spike, linear({x, c.y - 28}, pal::kWhite, {x, c.y - 16}, a.glow));
        }
      }
      break;
    }
    case Look::Cream: {
      face(img, c, fierce);
      // A choux bun for a hood, cream bulging out of its seam.
      const Shape bun = unite(unite(circle({c.x - 4, c.y - 9}, 18), circle({c.x + 10, c.y - 12}, 12)),
                              circle({c.x - 16, c.y + 2}, 10));
      // The face is already painted, so the opening is cut out of the finished union. Cutting the
      // circles one by one would need the same cut three times.
      const Shape cut = circle({c.x + 9, c.y + 6}, 16);
      blob(img, subtract(bun, cut), a.trim, kLine);
      for (Vec d : {Vec{-14, -4}, Vec{-4, -10}, Vec{6, -14}})
        img.fill(circle({c.x + d.x, c.y + d.y}, 6.5f), a.main);
      img.fill(circle({c.x + 16, c.y - 16}, 2.2f), a.glow);
      img.fill(circle({c.x - 10, c.y - 22}, 1.8f), pal::kWhite);
      shine(img, {c.x - 6, c.y - 20}, 5, 2.5f, 0.5f);
      break;
    }
  }
}

// ---- torso ------------------------------------------------------------------------------------

Color handColour(const ArmourRow& a) {
  // Looks with gloves return a dark or trim colour; Spy and Cream fall to the default and show
  // bare skin.
  switch (a.look) {
    case Look::Plate:
      return a.trim;
    case Look::BlackSpy:
      return rgb(0x1e1a24);
    case Look::Suit:
      return a.trim;
    default:
      return pal::kSkin;
  }
}

// The back arm is painted before the chest and the front arm after it, which gives the depth.
// Shoulders and chest move with lean and bob, but the hands are absolute image points, so the
// caller must add any bob or lean to them.
void drawTorso(Image& img, const ArmourRow& a, float bob, Vec backHand, Vec frontHand, float lean) {
  const Vec shoulderBack{46 + lean, 50 + bob}, shoulderFront{58 + lean, 50 + bob};
  // The spy's sleeve matches his coat exactly, while other looks darken it by 0.08 to part the arm
  // from the chest. The back arm is darkened by a further 0.15.
  const Color sleeve = a.look == Look::Spy ? a.main : darker(a.main, 0.08f);
  limb(img, shoulderBack, backHand, 5, darker(sleeve, 0.15f));
  blob(img, circle(backHand, 5), handColour(a), kLine);
  // Top left corner of the chest. All offsets in the switch start here, so the details follow the
  // lean and bob without extra work.
  const float x = 39 + lean, y = 44 + bob;
  const Shape chest = roundRect(x, y, 28, 26, 10);
  switch (a.look) {
    case Look::Plate:
      blob(img, chest, a.main, kLine);
      img.fill(roundRect(x + 4, y + 4, 20, 12, 6), lighter(a.main, 0.25f), 0.6f);
      img.fill(roundRect(x, y + 19, 28, 5, 2), a.trim);
      img.fill(roundRect(x + 12, y + 18, 6, 7, 2), pal::kGold);
      break;
    case Look::Spy:
      blob(img, chest, a.main, kLine);
      img.fill(polygon({{x + 10, y}, {x + 16, y + 14}, {x + 22, y}}), pal::kCream);
      img.fill(polygon({{x + 8, y}, {x + 15, y + 16}, {x + 11, y + 18}, {x + 5, y + 3}}), a.trim);
      img.fill(roundRect(x, y + 17, 28, 5, 2), a.trim);
      img.fill(circle({x + 20, y + 12}, 1.4f), kInk);
      break;
    case Look::BlackSpy:
      blob(img, chest, a.main, kLine);
      img.fill(polygon({{x + 10, y}, {x + 16, y + 16}, {x + 22, y}}), pal::kWhite);
      img.fill(
          polygon(
              {{x + 15, y + 2}, {x + 18, y + 2}, {x + 19, y + 13}, {x + 16.5f, y + 16}, {x + 14, y + 13}}),
          a.glow);
      break;
    case Look::Suit:
      blob(img, chest, a.main, kLine);
      img.fill(roundRect(x + 2, y + 18, 24, 6, 3), a.trim);
      img.fill(circle({x + 16, y + 10}, 5.5f), kInk);
      img.fill(circle({x + 16, y + 10}, 4.2f), radial({x + 16, y + 10}, 4.2f, pal::kWhite, a.glow));
      // This faint disc has radius 8, wider than the lamp's ink ring of 5.5, so it spills onto the
      // chest as a halo.
      img.fill(circle({x + 16, y + 10}, 8), a.glow, 0.25f);
      break;
    case Look::Cream:
      blob(img, roundRect(x - 2, y, 32, 27, 13), a.main, kLine);
      img.fill(roundRect(x - 1, y + 1, 30, 8, 5), a.trim);
      // The dollops land at x + 6, x + 14 and x + 22. With radius 4 they just touch, and the
      // middle one sits on the centre of the wider cream body.
      for (float dx : {4.0f, 12.0f, 20.0f}) img.fill(circle({x + dx + 2, y + 9}, 4), a.main);
      img.fill(circle({x + 16, y + 17}, 2), a.glow);
      break;
  }
  // Placed after the switch so that every look gets it, and before the front arm so that the arm
  // can cover it.
  shine(img, {x + 8, y + 6}, 4, 2.5f, 0.45f);
  limb(img, shoulderFront, frontHand, 5, sleeve);
  blob(img, circle(frontHand, 5), handColour(a), kLine);
}

// ---- legs -------------------------------------------------------------------------------------

void drawLegs(Image& img, const ArmourRow& a, float bob, float strideBack, float strideFront, float liftBack,
              float liftFront) {
  const Color cloth = a.look == Look::Spy ? rgb(0x5a4636) : darker(a.main, 0.12f);
  const Color boot = a.look == Look::Cream ? a.trim : a.look == Look::Suit ? a.trim : rgb(0x4a3a3a);
  // The hip follows bob but the foot does not: it stays at y 88 unless lifted. The body can
  // therefore rise and sink while the feet stay on the ground.
  auto leg = [&](float hipX, float stride, float lift, bool front) {
    const Vec hip{hipX, 68 + bob}, foot{hipX + stride, 88 - lift};
    limb(img, hip, foot, 6, front ? cloth : darker(cloth, 0.15f));
    // The shoe runs from 6 behind the foot point to 10 ahead of it, so the toe points right.
    const Shape shoe = roundRect(foot.x - 6, foot.y - 3, 16, 9, 4);
    blob(img, shoe, front ? boot : darker(boot, 0.15f), kLine);
    if (a.look == Look::Suit) img.fill(capsule({hip.x, hip.y + 6}, {foot.x, foot.y - 6}, 1.2f), a.glow, 0.8f);
  };
  // Back leg, hips, front leg: the hips hide the top of the back leg, and the front leg overlaps
  // both.
  leg(48, strideBack, liftBack, false);
  blob(img, roundRect(40, 63 + bob, 26, 10, 5), a.look == Look::Cream ? a.main : cloth, kLine);
  leg(57, strideFront, liftFront, true);
  // Knee plates sit halfway along each leg, 2 pixels forward. With strideBack -9 the leg's middle
  // is 43.5 and the plate is at 45.5; y 78 is midway between 68 and 88.
  if (a.look == Look::Plate)
    for (float kx : {50.0f + strideBack * 0.5f, 59.0f + strideFront * 0.5f})
      img.fill(circle({kx, 78}, 3), a.main);
}

}  // namespace

// A grade outside 1..7 is clamped, so a name without a number, which yields -1, is drawn as iron.
// Layer letters other than 'h' and 't' give the legs.
void drawHeroLayer(Image& img, char layer, int grade, bool fighting, int frame) {
  const ArmourRow& a = kArmour[std::clamp(grade, 1, 7) - 1];
  // Walk cycle: contact, passing, contact (other leg), passing; the body rises on passing frames.
  const float bob = fighting ? 0 : (frame % 2 ? -1.0f : 0.0f);
  // The sign swaps the legs between the two contact frames. Walk frames are expected in 0..3: a
  // higher one gets no stride, whereas the swing poses wrap with frame % 4.
  const float stride = fighting ? 0 : (frame == 0 ? 7.0f : frame == 2 ? -7.0f : 0.0f);
  switch (layer) {
    case 'h': {
      const float lean = fighting ? kSwingLean[frame % 4] : 0.0f;
      // Uses the same lean as the torso, whose chest is also centred on 53 + lean, so the separate
      // layers stay joined. After the wind-up the head drops by 1: frame 2 puts it at 56.5, 26.
      drawHead(img, a, {53 + lean, 25 + bob + (fighting && frame > 0 ? 1.0f : 0.0f)}, fighting);
      break;
    }
    case 't': {
      if (fighting) {
        // The weapon hand sits on the weapon's grip of each swing pose.
        const Vec grip = frame == 0 ? Vec{37, 35} : Vec{56, 64};
        // The free hand moves with the lean after the wind-up, to x 65, 66.5 and 65.5. The grip
        // stays at a fixed point, and it is passed as the back hand, so it is painted before the
        // chest.
        const Vec other = frame == 0 ? Vec{64, 62} : Vec{63 + kSwingLean[frame % 4], 60};
        drawTorso(img, a, 0, grip, other, kSwingLean[frame % 4]);
      } else {
        const float swing = frame == 0 ? 5.0f : frame == 2 ? -5.0f : 0.0f;
        drawTorso(img, a, bob, {35, 54 + bob}, {60 + swing, 65 + bob}, 0);
      }
      break;
    }
    default:
      // A fighter keeps both feet down, 9 either side of the hips. A walker lifts the leading foot
      // by 2: in frame 0 the front foot is at x 64, y 86 and the back foot at x 41, y 88.
      if (fighting)
        drawLegs(img, a, 0, -9, 9, 0, 0);
      else
        drawLegs(img, a, bob, -stride, stride, frame == 2 ? 2.0f : 0.0f, frame == 0 ? 2.0f : 0.0f);
      break;
  }
}

// Returns false, with nothing drawn, for a name that has neither prefix.
bool paintHero(Studio&, const SpriteInfo& s, int frame, Image& img) {
  const bool walk = startsWith(s.name, "walk_"), hit = startsWith(s.name, "hit_");
  if (!walk && !hit) return false;
  // The layer letter follows the prefix directly, so "walk_h3" has it at index 5 and "hit_h3" at
  // index 4. The name needs a character there.
  const char layer = s.name[walk ? 5 : 4];
  drawHeroLayer(img, layer, trailingNumber(s.name), hit, frame);
  return true;
}

}  // namespace delve::art
