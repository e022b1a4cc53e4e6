// The six pets that follow the hero: walking (four steps) and idle (breathing, a wag and a blink).
#include <algorithm>
#include <cmath>

#include "kit.h"

namespace delve::art {
namespace {

enum class Shape4 { Bird, Beast };
enum class Ears { None, Cat, Dog, Rabbit, Panda };

// Rows are picked by kind number, so their order is part of the lookup. bird() never reads ears,
// while beast() uses it to choose the tail, the markings and the leg colour as well as the ears.
struct PetRow {
  Shape4 shape;
  Ears ears;
  Color body, belly, accent;  // accent: beak and feet, ear insides, patches
};

// Duck, cat, dog, rabbit, parrot, panda.
constexpr PetRow kPets[6] = {
    {.shape = Shape4::Bird,
     .ears = Ears::None,
     .body = rgb(0xffe05a),
     .belly = rgb(0xfff2a8),
     .accent = rgb(0xff9a2a)},
    {.shape = Shape4::Beast,
     .ears = Ears::Cat,
     .body = rgb(0xf5a04a),
     .belly = rgb(0xffe6c0),
     .accent = rgb(0xff9ab0)},
    {.shape = Shape4::Beast,
     .ears = Ears::Dog,
     .body = rgb(0xfaf6ee),
     .belly = rgb(0xffffff),
     .accent = rgb(0xd8a66a)},
    {.shape = Shape4::Beast,
     .ears = Ears::Rabbit,
     .body = rgb(0xf4f0f8),
     .belly = rgb(0xffffff),
     .accent = rgb(0xff9ab8)},
    {.shape = Shape4::Bird,
     .ears = Ears::None,
     .body = rgb(0x5cc85a),
     .belly = rgb(0xffe05a),
     .accent = rgb(0xe8504a)},
    {.shape = Shape4::Beast,
     .ears = Ears::Panda,
     .body = rgb(0xfaf8f4),
     .belly = rgb(0xffffff),
     .accent = rgb(0x2e2a34)},
};

constexpr Color kInk = pal::kInk;
// Many offsets below are fixed pixels while others are fractions of the width or height, so the
// proportions only hold close to this size. Other sizes are reached by scaling the finished
// picture.
constexpr int kPetDrawWidth = 64, kPetDrawHeight = 56;

// An open eye is 1.2 times taller than wide, with a highlight up and to the right. A blink swaps
// both for a flat line of half-length r, so the eye keeps its place and roughly its width.
void petEye(Image& img, Vec c, float r, bool blink) {
  if (blink) {
    img.fill(capsule({c.x - r, c.y}, {c.x + r, c.y}, 1.1f), kInk);
    return;
  }
  img.fill(ellipse(c, r, r * 1.2f), kInk);
  img.fill(circle({c.x + r * 0.3f, c.y - r * 0.4f}, r * 0.4f), pal::kWhite);
}

// Parts are painted back to front, and later ones hide the joints of earlier ones. Heights are
// measured up from the bottom edge and y grows downwards, so a negative bob lifts the pet.
void bird(Image& img, const PetRow& p, float w, float h, float bob, float step, bool blink, bool parrot) {
  for (float side : {-1.0f, 1.0f}) {
    // Only the hip takes bob; the foot stays on the ground line while the body moves. Multiplying
    // step by side sends the feet opposite ways: at width 64 and step 6.5 they stand near x = 19
    // and x = 40, and at -6.5 they cross.
    const Vec hip{w * 0.46f + side * 4, h - 16 + bob}, foot{w * 0.46f + side * 4 + side * step, h - 4};
    img.fill(capsule(hip, foot, 3.5f), kInk);
    img.fill(capsule(hip, foot, 1.5f), p.accent);
    blob(img, ellipse({foot.x + 3, foot.y}, 5, 2.2f), p.accent, 2);
  }
  // Painted before the body, which then covers the root of the feathers.
  if (parrot) {  // long tail feathers
    blob(img,
         polygon({{w * 0.3f, h - 26 + bob},
                  {w * 0.02f, h - 8 + bob},
                  {w * 0.1f, h - 4 + bob},
                  {w * 0.34f, h - 20 + bob}}),
         rgb(0x4a9be8), 2.5f);
    img.fill(polygon({{w * 0.28f, h - 24 + bob}, {w * 0.06f, h - 8 + bob}, {w * 0.12f, h - 7 + bob}}),
             p.accent);
  }
  const Shape body = ellipse({w * 0.45f, h - 24 + bob}, w * 0.28f, h * 0.22f);
  blob(img, body, p.body, 2.5f);
  img.fill(ellipse({w * 0.52f, h - 20 + bob}, w * 0.15f, h * 0.12f), p.belly);
  blob(img, ellipse({w * 0.38f, h - 25 + bob}, w * 0.14f, h * 0.1f), darker(p.body, 0.12f), 2);
  const Vec head{w * 0.68f, h - 38 + bob};
  // The parrot's head takes the accent colour, so its beak below needs a yellow of its own to
  // stand out.
  blob(img, circle(head, h * 0.19f), parrot ? p.accent : p.body, 2.5f);
  if (parrot) img.fill(circle({head.x + 2, head.y + 3}, h * 0.09f), pal::kWhite);
  const Shape beak = parrot ? polygon({{head.x + 6, head.y - 3},
                                       {head.x + 15, head.y + 1},
                                       {head.x + 11, head.y + 8},
                                       {head.x + 6, head.y + 5}})
                            : roundRect(head.x + 5, head.y, 13, 6, 3);
  blob(img, beak, parrot ? rgb(0xffe05a) : p.accent, 2);
  petEye(img, {head.x + 3, head.y - 3}, 2.2f, blink);
  img.fill(ellipse({head.x - 2, head.y + 4}, 3, 1.8f), rgb(0xff7a9a), 0.5f);
  shine(img, {head.x - 4, head.y - 6}, 3, 1.8f, 0.6f);
}

// Works like bird(), back to front with planted feet, but the ears value selects most of the
// differences between the four animals. The head is at 0.72 of the width, so the pet faces right.
void beast(Image& img, const PetRow& p, float w, float h, float bob, float step, bool blink, float wag) {
  const bool panda = p.ears == Ears::Panda, rabbit = p.ears == Ears::Rabbit;
  const Color legColour = panda ? p.accent : p.body;
  // Tail.
  if (rabbit || panda)
    blob(img, circle({w * 0.14f, h - 28 + bob}, 5), panda ? p.accent : p.belly, 2.5f);
  else
    img.fill(capsule({w * 0.2f, h - 26 + bob}, {w * 0.06f, h - 40 + bob + wag}, 6), kInk),
        img.fill(capsule({w * 0.2f, h - 26 + bob}, {w * 0.06f, h - 40 + bob + wag}, 3.5f), p.body);
  // Far legs, body, near legs.
  auto leg = [&](float x, float s, bool near) {
    // The foot ignores bob and is moved sideways by s, so the leg stretches or shortens as the
    // body rises and sinks.
    const Vec top{x, h - 20 + bob}, foot{x + s, h - 6};
    img.fill(capsule(top, foot, 5.5f), kInk);
    img.fill(capsule(top, foot, 3.5f), near ? legColour : darker(legColour, 0.15f));
  };
  // Legs move in diagonal pairs, as in a trot: the far front leg shares its sign with the near
  // hind one, and the other two take the opposite. The far pair goes in before the body and is
  // darkened to read as behind it.
  leg(w * 0.28f, -step, false);
  leg(w * 0.62f, step, false);
  const Shape body = ellipse({w * 0.45f, h - 25 + bob}, w * 0.3f, h * 0.19f);
  blob(img, body, p.body, 2.5f);
  // The rectangle spans the full image height; intersecting it with the body trims the band to the
  // body's curve. At width 64 it runs from x = 19.2 to 32.
  if (panda) img.fill(intersect(body, roundRect(w * 0.3f, 0, w * 0.2f, h, 0)), p.accent);
  img.fill(ellipse({w * 0.5f, h - 20 + bob}, w * 0.17f, h * 0.08f), p.belly, 0.9f);
  leg(w * 0.32f, step, true);
  leg(w * 0.66f, -step, true);
  // Head.
  const Vec head{w * 0.72f, h - 37 + bob};
  const float hr = h * 0.2f;
  // These ears go in before the head circle, which hides their lower ends. The dog falls to the
  // default because its ear hangs over the face and has to be painted after the head.
  switch (p.ears) {
    case Ears::Cat:
      for (float dx : {-6.0f, 5.0f}) {
        blob(img,
             polygon(
                 {{head.x + dx - 5, head.y - 6}, {head.x + dx, head.y - 17}, {head.x + dx + 5, head.y - 6}}),
             p.body, 2.5f);
        img.fill(polygon({{head.x + dx - 2.5f, head.y - 7},
                          {head.x + dx, head.y - 13},
                          {head.x + dx + 2.5f, head.y - 7}}),
                 p.accent);
      }
      break;
    case Ears::Rabbit:
      for (float dx : {-5.0f, 3.0f}) {
        blob(img, ellipse({head.x + dx, head.y - 15}, 3.8f, 10), p.body, 2.5f);
        img.fill(ellipse({head.x + dx, head.y - 15}, 1.8f, 7), p.accent);
      }
      break;
    case Ears::Panda:
      for (float dx : {-7.0f, 7.0f}) blob(img, circle({head.x + dx, head.y - 9}, 4.5f), p.accent, 2.5f);
      break;
    default:
      break;
  }
  blob(img, circle(head, hr), p.body, 2.5f);
  if (p.ears == Ears::Dog) blob(img, ellipse({head.x - 5, head.y - 1}, 4, 8), p.accent, 2.5f);
  if (p.ears == Ears::Cat)
    for (float dy : {-2.0f, 2.0f})
      img.fill(capsule({head.x - 8, head.y - 6 + dy}, {head.x - 3, head.y - 6 + dy}, 0.9f),
               darker(p.body, 0.3f));
  // The dark patch must come before petEye(), or it would cover the eye.
  if (panda) img.fill(ellipse({head.x + 4, head.y - 1}, 4, 3.5f), p.accent);
  img.fill(ellipse({head.x + 7, head.y + 3}, 5, 3.5f), p.belly);
  img.fill(ellipse({head.x + 10, head.y + 1.5f}, 2, 1.5f), kInk);
  petEye(img, {head.x + 4, head.y - 2}, 2, blink);
  // Sits exactly on the highlight petEye() made for radius 2, at +0.6 and -0.8 from the eye's
  // centre, and widens it from 0.8 to 0.9 against the dark patch. A closed eye has no highlight,
  // hence the blink test.
  if (panda && !blink) img.fill(circle({head.x + 4.6f, head.y - 2.8f}, 0.9f), pal::kWhite);
  img.fill(ellipse({head.x - 1, head.y + 4}, 2.5f, 1.5f), rgb(0xff7a9a), 0.5f);
  shine(img, {head.x - 3, head.y - 6}, 3, 1.8f, 0.5f);
}

}  // namespace

// Kinds count from 1 and are clamped, so 0 draws the duck and 9 the panda. Both poses are written
// for frames 0 to 3.
void drawPetKind(Image& img, int kind, bool walking, int frame) {
  const PetRow& p = kPets[std::clamp(kind, 1, 6) - 1];
  const float w = float(img.width()), h = float(img.height());
  // The ground shadow comes first and takes no bob, so it stays put under the moving body.
  img.fill(ellipse({w * 0.48f, h - 4}, w * 0.3f, 3), kInk, 0.22f);
  // Walking lifts the body 1.5 on odd frames, when step is 0 and the legs pass each other. Idle
  // sinks it 0.8 on frames 1 and 2, a slow breath.
  const float bob = walking ? (frame % 2 ? -1.5f : 0.0f) : (frame == 1 || frame == 2 ? 0.8f : 0.0f);
  // A wide stride, so that a follower at walking speed reads as stepping, not sliding.
  const float step = walking ? (frame == 0 ? 6.5f : frame == 2 ? -6.5f : 0.0f) : 0.0f;
  const bool blink = !walking && frame == 3;
  // Added to the height of the tail's tip: -4 raises it and 3 lowers it. Only the cat and dog have
  // a tail that uses it.
  const float wag = walking ? 0.0f : (frame % 2 ? -4.0f : 3.0f);
  if (p.shape == Shape4::Bird)
    bird(img, p, w, h, bob, step, blink, kind == 5);
  else
    beast(img, p, w, h, bob, step, blink, wag);
}

bool paintPet(Studio&, const SpriteInfo& s, int frame, Image& img) {
  // Returning false tells the caller that this name is not a pet and that img was left untouched.
  if (!startsWith(s.name, "pet__")) return false;
  // Drawn at the size of the shop's pictures, then shrunk to the follower's: the six walk one
  // behind the other about 35 units apart, so each must fit its own stretch of the line.
  Image full(kPetDrawWidth, kPetDrawHeight);
  // A name ending in 'h' gets the idle pose and other names walk.
  drawPetKind(full, trailingNumber(s.name), s.name.back() != 'h', frame);
  img.drawScaled(full, 0, 0, img.width(), img.height());
  return true;
}

}  // namespace delve::art
