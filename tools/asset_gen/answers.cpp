// The pictures of the screen's answers to the player: the overlays that dim a button that cannot
// act, the marks on them, the glow of a lit row and of the HUD's pills, the mine's sparkle, the
// rebirth banner, the notice board and the first fight's pointing finger.
#include <algorithm>
#include <cmath>

#include "kit.h"

namespace delve::art {
namespace {

constexpr Color kInk = pal::kInk;
constexpr Color kDim = rgb(0x1a1224);

// The face of a row button (kit's button() at 6, 10 in its picture) and of a mine key.
Shape buttonFace(float w, float h) {
  const float fw = w - 12, fh = h - 20, r = std::min(fh * 0.3f, 22.0f);
  return roundRect(8, 12, fw - 4, fh - 8, r).grown(2.5f);
}
Shape keyFace(float w, float h) {
  return roundRect(3, 3, w - 6, h - 8, 14).grown(2);
}

// A soft light around a shape: rings fading outward, over a faint fill.
void glow(Image& img, const Shape& s, Color c, float reach, float fill, float strength) {
  img.fill(s, c, fill * strength);
  for (float r = 1; r <= reach; r += 1)
    img.fill(subtract(s.grown(r), s.grown(r - 1)), c, 0.5f * (1 - r / reach) * strength);
}

// A pointing hand, the tip of its index finger at (10, 8), reaching up to the left.
void pointingHand(Image& img) {
  const Color skin = pal::kSkin;
  img.fill(circle({10, 8}, 9), pal::kWhite, 0.35f);
  const Shape finger = capsule({12, 11}, {30, 38}, 6.5f);
  const Shape fist = unite(roundRect(22, 32, 32, 34, 11), capsule({30, 66}, {44, 74}, 8));
  const Shape thumb = capsule({24, 46}, {16, 40}, 5.5f);
  const Shape hand = unite(unite(finger, fist), thumb);
  img.fill(hand.grown(2.5f), kInk);
  img.fill(hand, linear({0, 8}, lighter(skin, 0.2f), {0, 74}, darker(skin, 0.12f)));
  for (float y : {44.0f, 52.0f, 60.0f}) img.fill(capsule({38, y}, {52, y - 2}, 1.1f), darker(skin, 0.35f));
  img.fill(ellipse({15, 16}, 2.5f, 4), pal::kWhite, 0.6f);
}

}  // namespace

bool paintAnswer(Studio&, const SpriteInfo& s, int frame, Image& img) {
  const std::string& n = s.name;
  const float w = float(s.width), h = float(s.height);
  if (n == "button_dim" || n == "button_dim_narrow") {
    img.fill(buttonFace(w, h), kDim, 0.6f);
  } else if (n == "key_dim") {
    img.fill(keyFace(w, h), kDim, 0.6f);
  } else if (n == "state_lock") {
    img.fill(circle({w / 2, h / 2}, w / 2 - 1), kInk, 0.7f);
    padlock(img, {w / 2, h / 2 + 2}, w * 0.36f, true);
  } else if (n == "row_glow") {
    // At full strength: the game draws it fainter as it goes out.
    const Shape card = roundRect(8, 5, w - 16, h - 10, 18);
    img.fill(card, pal::kGold, 0.18f);
    img.fill(subtract(card, card.grown(-10)), pal::kGold, 0.3f);
    img.fill(subtract(card.grown(3), card), pal::kGold);
  } else if (n == "sparkle") {
    // A star that opens and fades, with four specks flying off.
    const float k = float(frame + 1) / float(s.frames);
    const Vec c{w / 2, h / 2};
    sparkle(img, c, 8 + 12 * k, withAlpha(pal::kWhite, 1 - 0.5f * k));
    sparkle(img, c, 4 + 6 * k, withAlpha(rgb(0x9ff0ff), 1 - 0.4f * k));
    for (Vec d : {Vec{1, 1}, Vec{-1, 1}, Vec{1, -1}, Vec{-1, -1}})
      img.fill(circle(c + d * (6 + 14 * k), 2.5f - k), rgb(0x9ff0ff), 1 - 0.6f * k);
  } else if (n == "hud_glow_miles" || n == "hud_glow_crystals") {
    const bool miles = n == "hud_glow_miles";
    glow(img, roundRect(6, 6, w - 12, h - 12, (h - 12) / 2), miles ? pal::kGold : rgb(0x5ae0ff), 6, 0.22f, 1);
  } else if (n == "banner_board") {
    board(img, 0, 0, w, h, 26);
    img.fill(subtract(roundRect(4, 4, w - 8, h - 12, 23), roundRect(7, 7, w - 14, h - 18, 20)), pal::kGold,
             0.8f);
  } else if (n == "notice_board") {
    const Shape pill = roundRect(3, 3, w - 6, h - 8, (h - 8) / 2);
    img.fill(pill.shifted({0, 3}), withAlpha(kInk, 0.4f));
    img.fill(pill.grown(2.5f), kInk);
    img.fill(pill, linear({0, 3}, pal::kPanelLight, {0, h - 5}, pal::kPanel));
    img.fill(subtract(pill, pill.grown(-2)), pal::kGoldDeep);
  } else if (n == "hint_finger") {
    pointingHand(img);
  } else {
    return false;
  }
  return true;
}

}  // namespace delve::art
