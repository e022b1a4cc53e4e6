// Interface controls: the tab bar, panel backgrounds, the row buttons, the HUD pieces, the mine panel
// and the popup box with its buttons.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "kit.h"

namespace delve::art {
namespace {

// Outline colour for the shapes here; the drop shadows reuse it at an alpha of 0.2 to 0.4.
constexpr Color kInk = pal::kInk;
constexpr Color kButtonGreen = rgb(0x4cb860);
constexpr Color kButtonBlue = rgb(0x4a8ae0);
constexpr Color kButtonOrange = rgb(0xf0902a);
constexpr Color kButtonRed = rgb(0xd84a4a);
constexpr Color kButtonPurple = rgb(0x8a5ad0);
// Marks the inactive state of a control: the open padlock button, an unselected sell amount and
// the mine that is not ready.
constexpr Color kButtonGrey = rgb(0x8a8296);

// The handle runs from lower left to upper right and goes down first, so the head covers its upper
// end. `c` is the centre and `r` the half-size that nearly all offsets scale with; outline widths
// stay in pixels, so they don't thin out on small icons.
void pickaxe(Image& img, Vec c, float r) {
  // The same capsule drawn 2.5 px thicker leaves an ink rim once the wood is filled over it. At r
  // = 24 the ink radius is 5.38 and the wood radius 2.88.
  img.fill(capsule({c.x - r * 0.6f, c.y + r * 0.7f}, {c.x + r * 0.4f, c.y - r * 0.4f}, r * 0.12f + 2.5f),
           kInk);
  img.fill(capsule({c.x - r * 0.6f, c.y + r * 0.7f}, {c.x + r * 0.4f, c.y - r * 0.4f}, r * 0.12f),
           pal::kWood);
  // Cutting a slightly smaller circle, moved down and left, out of a larger one leaves a crescent
  // that is thickest near the top. The larger circle peaks at 0.75r above the centre and the
  // cutter at 0.43r, so at r = 24 the blade is about 8 px thick there.
  const Shape head = subtract(circle({c.x + r * 0.15f, c.y + r * 0.2f}, r * 0.95f),
                              circle({c.x + r * 0.05f, c.y + r * 0.45f}, r * 0.88f));
  // The rectangle keeps only what lies above c.y + 0.1r, which trims the long lower horns of the
  // crescent into two short points.
  blob(img, intersect(head, roundRect(c.x - r, c.y - r, 2 * r, r * 1.1f, 0)), pal::kSilver, 2.5f);
}

// The outline is listed point by point and mirrored about c.x, so a change to one side needs the
// same change on the other. The seam and the gem come after the plate because they lie on it.
void armour(Image& img, Vec c, float r) {
  const Shape plate = polygon({{c.x - r * 0.8f, c.y - r * 0.6f},
                               {c.x - r * 0.3f, c.y - r * 0.75f},
                               {c.x, c.y - r * 0.5f},
                               {c.x + r * 0.3f, c.y - r * 0.75f},
                               {c.x + r * 0.8f, c.y - r * 0.6f},
                               {c.x + r * 0.6f, c.y + r * 0.1f},
                               {c.x + r * 0.5f, c.y + r * 0.8f},
                               {c.x - r * 0.5f, c.y + r * 0.8f},
                               {c.x - r * 0.6f, c.y + r * 0.1f}});
  blob(img, plate, pal::kSilver, 2.5f);
  img.fill(capsule({c.x, c.y - r * 0.4f}, {c.x, c.y + r * 0.7f}, 1.5f), darker(pal::kSilver, 0.35f));
  gem(img, {c.x, c.y + r * 0.05f}, r * 0.2f, pal::kRed);
}

// The gems go first: their centres are 0.35r and 0.4r above the middle while the cart's rim is at
// 0.2r, so the body hides their lower parts and they look heaped inside.
void cart(Image& img, Vec c, float r) {
  gem(img, {c.x - r * 0.3f, c.y - r * 0.35f}, r * 0.28f, rgb(0x5ae0ff));
  gem(img, {c.x + r * 0.25f, c.y - r * 0.4f}, r * 0.24f, rgb(0xb06aff));
  blob(img,
       polygon({{c.x - r * 0.9f, c.y - r * 0.2f},
                {c.x + r * 0.9f, c.y - r * 0.2f},
                {c.x + r * 0.65f, c.y + r * 0.5f},
                {c.x - r * 0.65f, c.y + r * 0.5f}}),
       pal::kWood, 2.5f);
  img.fill(roundRect(c.x - r * 0.88f, c.y - r * 0.2f, r * 1.76f, r * 0.14f, 1), pal::kSilver);
  // The wheels reach up to 0.45r and the body ends at 0.5r, so they overlap it slightly and no gap
  // shows.
  for (float dx : {-0.4f, 0.4f})
    blob(img, circle({c.x + dx * r, c.y + r * 0.62f}, r * 0.17f), rgb(0x5a5066), 2);
}

// Painted from back to front. The roof's base at -0.05r overlaps the top of the wall at -0.15r,
// and the door ends at 0.75r, exactly on the wall's bottom edge.
void house(Image& img, Vec c, float r) {
  blob(img, roundRect(c.x - r * 0.6f, c.y - r * 0.15f, r * 1.2f, r * 0.9f, 3), pal::kCream, 2.5f);
  blob(img,
       polygon(
           {{c.x - r * 0.85f, c.y - r * 0.05f}, {c.x, c.y - r * 0.85f}, {c.x + r * 0.85f, c.y - r * 0.05f}}),
       pal::kRed, 2.5f);
  blob(img, roundRect(c.x - r * 0.15f, c.y + r * 0.3f, r * 0.3f, r * 0.45f, 2), pal::kWood, 2);
}

// The handle is a ring centred on the bag's top edge, at -0.35r. Drawn before the body, it loses
// its lower half behind it and only the arch remains.
void bag(Image& img, Vec c, float r) {
  const Shape handle =
      subtract(circle({c.x, c.y - r * 0.35f}, r * 0.4f), circle({c.x, c.y - r * 0.35f}, r * 0.26f));
  img.fill(handle.grown(2.5f), kInk);
  img.fill(handle, pal::kGoldDeep);
  blob(img, roundRect(c.x - r * 0.75f, c.y - r * 0.35f, r * 1.5f, r * 1.15f, r * 0.2f), rgb(0xff7aa8), 2.5f);
  coin(img, {c.x, c.y + r * 0.25f}, r * 0.32f);
}

// A slim tab with a chevron, low in the picture so that it sits under the gear it turns, at the
// picture's left edge: the left arrow's picture starts inside the gear's tile and the right one's
// ends outside it, so both tabs stand inside the tile (the rest of the picture widens the touch).
// Greyed, it is a flat dim tab.
void arrow(Image& img, bool right, bool enabled) {
  const float tabW = 13, tabH = 38, top = 14;
  // The offset differs by side because the two pictures overlap the gear's tile differently; the
  // chevron's centre below follows from it.
  const float x0 = right ? 1.5f : 3;
  const Shape tab = roundRect(x0, top, tabW, tabH, tabW / 2);
  const Color base = enabled ? pal::kGold : rgb(0x6a6474);
  img.fill(tab.shifted({0, 2}), withAlpha(kInk, enabled ? 0.4f : 0.2f));
  img.fill(tab.grown(2), enabled ? kInk : rgb(0x4a4454));
  img.fill(tab, linear({0, top}, lighter(base, 0.3f), {0, top + tabH}, darker(base, 0.25f)));
  // `s` mirrors the chevron, so one polygon serves both directions. For the right tab c = 8 and m
  // = 33, giving points (4, 26), (12.5, 33) and (4, 40); for the left tab c = 9.5 and the tip
  // lands at x = 5.
  const float s = right ? 1 : -1, c = x0 + tabW / 2, m = top + tabH / 2;
  const Shape tri = polygon({{c - s * 4, m - 7}, {c + s * 4.5f, m}, {c - s * 4, m + 7}});
  img.fill(tri.grown(1.5f), enabled ? darker(base, 0.6f) : rgb(0x4a4454));
  img.fill(tri, enabled ? pal::kWhite : rgb(0x8a8494));
}

// Layers from the bottom up: shadow, ink rim, shaded face, gloss. The face ends at h - 5, its rim
// at h - 3 and the shadow at h - 1, so 2 px of shadow show below the button. The caller draws its
// symbol afterwards, on top of the gloss.
void roundIconButton(Image& img, float w, float h, Color base) {
  img.fill(roundRect(3, 5, w - 6, h - 6, 14), withAlpha(kInk, 0.35f));
  img.fill(roundRect(3, 3, w - 6, h - 8, 14).grown(2), kInk);
  img.fill(roundRect(3, 3, w - 6, h - 8, 14),
           linear({0, 3}, lighter(base, 0.3f), {0, h - 5}, darker(base, 0.2f)));
  img.fill(roundRect(9, 6, w - 18, (h - 10) * 0.3f, 8), pal::kWhite, 0.25f);
}

// The body is a square of side 2r with its top right corner cut off. The shutter hangs from the
// top edge, and the label spans 0.05r to 0.85r, which leaves room for the two written lines at
// 0.3r and 0.55r.
void floppy(Image& img, Vec c, float r, Color body) {
  blob(img,
       polygon({{c.x - r, c.y - r},
                {c.x + r * 0.7f, c.y - r},
                {c.x + r, c.y - r * 0.7f},
                {c.x + r, c.y + r},
                {c.x - r, c.y + r}}),
       body, 2);
  img.fill(roundRect(c.x - r * 0.55f, c.y - r, r * 1.1f, r * 0.7f, 1), pal::kSilver);
  img.fill(roundRect(c.x + r * 0.15f, c.y - r * 0.9f, r * 0.25f, r * 0.5f, 1), kInk);
  img.fill(roundRect(c.x - r * 0.7f, c.y + r * 0.05f, r * 1.4f, r * 0.8f, 2), pal::kCream);
  for (float dy : {0.3f, 0.55f})
    img.fill(capsule({c.x - r * 0.5f, c.y + r * dy}, {c.x + r * 0.5f, c.y + r * dy}, 1), rgb(0x9a94a4));
}

void panelBack(Image& img, float w, float h, Rng& rng) {
  img.fill(roundRect(0, 0, w, h, 0), linear({0, 0}, rgb(0x3e2f4a), {0, h}, rgb(0x2a2034)));
  // One speckle for each 4000 square pixels keeps the density equal at different panel sizes: 640
  // by 400 gives 64. The edge strips are drawn later, so no speckle lies on them.
  for (int i = 0; i < int(w * h / 4000); ++i)  // speckles of stone
    img.fill(circle({rng.uniform(0, w), rng.uniform(0, h)}, rng.uniform(1, 3)), rgb(0x514060), 0.5f);
  img.fill(roundRect(0, 0, w, 6, 0), pal::kGoldDeep);
  img.fill(roundRect(0, 6, w, 3, 0), kInk);
}

// A row's card, with the slot where its picture sits at `slotX`: the gear's slots stand around the
// pictures that the gear rows put in them (a whole weapon between its arrows; an armour piece).
void rowBack(Image& img, float w, float h, bool fixed, float slotX = 22, float slotW = 112) {
  // The card spans 5 to h - 5 and the slot 17 to h - 17, a margin of 12 px above and below.
  // Changing the card's height alone would put the slot off centre.
  const Shape card = roundRect(8, 5, w - 16, h - 10, 18);
  img.fill(card.shifted({0, 3}), withAlpha(kInk, 0.4f));
  img.fill(card.grown(2.5f), kInk);
  img.fill(card, linear({0, 5}, fixed ? rgb(0x6a4a7a) : rgb(0x5e4c6c), {0, h - 5},
                        fixed ? rgb(0x4a3258) : rgb(0x44364f)));
  img.fill(roundRect(16, 9, w - 32, 4, 2), pal::kWhite, 0.15f);
  // The slot where the row's picture sits.
  img.fill(roundRect(slotX, 17, slotW, h - 34, 14), rgb(0x2e2238), 0.8f);
}

void tab(Studio& st, Image& img, std::string_view name, bool open) {
  const float w = float(img.width()), h = float(img.height());
  // The bar behind the tabs is part of each tab, so the five make one solid strip.
  img.fill(roundRect(0, 0, w, h, 0), linear({0, 0}, rgb(0x2a2034), {0, h}, rgb(0x161020)));
  img.fill(roundRect(0, 0, w, 3, 0), pal::kGoldDeep);
  // Both states end at h - 2, but an open tab starts at y = 2 and a closed one at y = 10, so the
  // open one stands 8 px taller. The gloss, icon and label positions below move with it and must
  // be adjusted together.
  const Shape face = roundRect(4, open ? 2 : 10, w - 8, h - (open ? 4 : 12), 18);
  img.fill(face.grown(2.5f), open ? pal::kGold : kInk);
  img.fill(face, linear({0, 0}, open ? rgb(0x8a64a8) : rgb(0x5a4668), {0, h},
                        open ? rgb(0x5a3e72) : rgb(0x3a2c46)));
  img.fill(roundRect(12, open ? 6 : 14, w - 24, 8, 4), pal::kWhite, open ? 0.3f : 0.15f);
  const Vec c{w / 2, open ? 38.0f : 44.0f};
  const float r = 24;
  std::string label;
  // The comma joins the drawing and the label into one statement, so the unbraced if/else chain
  // holds; two statements would need braces. A name that matches none of the tests gets the bag
  // and the shop label.
  if (name == "tab_pickax")
    pickaxe(img, c, r), label = "광물";
  else if (name == "tab_clothes")
    armour(img, c, r), label = "장비";
  else if (name == "tab_booty")
    cart(img, c, r), label = "광산";
  else if (name == "tab_quest")
    house(img, c, r), label = "건물";
  else
    bag(img, c, r), label = "상점";
  TextStyle s;
  s.size = 24;
  s.outline = 2;
  s.colour = open ? pal::kGold : pal::kCream;
  st.text.draw(img, label, w / 2, open ? 78.0f : 82.0f, s);
}

// Paints rock, then gems, then sparkles, all from one random stream. Adding or removing a draw
// changes everything placed after it. The gems keep 30 px from the edges and their size stays
// below 20, and every third one takes a random violet to pink hue instead of cyan.
void mineScene(Image& img, float w, float h, Rng& rng) {
  img.fill(roundRect(0, 0, w, h, 0), linear({0, 0}, rgb(0x4a3a52), {0, h}, rgb(0x2a1e30)));
  for (int i = 0; i < 40; ++i) {
    const Vec c{rng.uniform(0, w), rng.uniform(0, h)};
    const float r = rng.uniform(14, 40);
    // Each stone brings its own dark rim, so later stones overlap earlier ones with a visible
    // edge.
    img.fill(ellipse(c, r * 1.3f, r).grown(2), rgb(0x2a1e30));
    img.fill(ellipse(c, r * 1.3f, r), mix(rgb(0x6a5878), rgb(0x52425e), rng.uniform(0, 1)));
  }
  // Veins of gems that the player taps during a visit.
  for (int i = 0; i < 16; ++i)
    gem(img, {rng.uniform(30, w - 30), rng.uniform(30, h - 30)}, rng.uniform(10, 20),
        i % 3 ? rgb(0x5ae0ff) : hsv(rng.uniform(260, 340), 0.5f, 1));
  for (int i = 0; i < 10; ++i) sparkle(img, {rng.uniform(0, w), rng.uniform(0, h)}, rng.uniform(4, 9));
}

// Boards up the mine: planks, a diagonal brace over them, then the padlock and the prompt to use a
// key, which must come last to stay readable.
void mineCover(Studio& st, Image& img, float w, float h) {
  img.fill(roundRect(0, 0, w, h, 0), rgb(0x1e1626));
  // Planks are 46 px high at a step of 56. With a 2.5 px rim on both neighbours, 5 px of the dark
  // background show between them. They run from -4 to w + 4, which pushes the rounded ends outside
  // the picture, and the last one may be cut by the bottom edge.
  for (float y = 10; y < h; y += 56) {
    img.fill(roundRect(-4, y, w + 8, 46, 4).grown(2.5f), kInk);
    img.fill(roundRect(-4, y, w + 8, 46, 4), linear({0, y}, pal::kWood, {0, y + 46}, pal::kWoodDark));
    for (float x = 30; x < w; x += 170) img.fill(circle({x, y + 23}, 4), pal::kSilver);
  }
  img.fill(capsule({40, 30}, {w - 40, h - 30}, 10).grown(2.5f), kInk);
  img.fill(capsule({40, 30}, {w - 40, h - 30}, 10), pal::kWoodDark);
  padlock(img, {w / 2, h / 2 - 14}, 40, true);
  TextStyle s;
  s.size = 30;
  s.outline = 3;
  st.text.draw(img, "열쇠를 사용하세요", w / 2, h / 2 + 54, s);
}

// The parts overlap so that the key reads as one piece: the ring ends at -0.08r where the shaft
// has begun at -0.12r, and the two teeth start at 0.05r, inside the shaft that ends at 0.1r.
void key(Image& img, Vec c, float r, Color metal) {
  const Shape bow =
      subtract(circle({c.x - r * 0.5f, c.y}, r * 0.42f), circle({c.x - r * 0.5f, c.y}, r * 0.18f));
  blob(img, bow, metal, 2.5f);
  blob(img, roundRect(c.x - r * 0.12f, c.y - r * 0.1f, r * 0.95f, r * 0.2f, 2), metal, 2.5f);
  blob(img, roundRect(c.x + r * 0.45f, c.y + r * 0.05f, r * 0.14f, r * 0.28f, 1), metal, 2);
  blob(img, roundRect(c.x + r * 0.68f, c.y + r * 0.05f, r * 0.14f, r * 0.2f, 1), metal, 2);
}

}  // namespace

// Picks the painter by the sprite's name and returns true once it has drawn; an unknown name
// returns false with `img` untouched. `frame` matters only for the tabs and the sell amounts;
// other states have names of their own, such as "mlock0" and "mlock1".
bool paintControl(Studio& st, const SpriteInfo& s, int frame, Image& img) {
  const std::string& n = s.name;
  const float w = float(s.width), h = float(s.height);
  // Built from the name alone, so a sprite's random details depend on its name; renaming
  // "panel_back" or "mineback_" would rearrange them.
  Rng rng(n);
  if (startsWith(n, "tab_")) {
    tab(st, img, n, frame == 1);
  } else if (n == "object37_") {
    // The HUD strip; money and crystals are written on the two sunken slots.
    img.fill(roundRect(0, 0, w, h, 0), linear({0, 0}, rgb(0x4a3a58), {0, h}, rgb(0x2e2238)));
    img.fill(roundRect(0, 0, w, 3, 0), pal::kGoldDeep);
    img.fill(roundRect(0, h - 3, w, 3, 0), kInk);
    // The money slot holds the longest amount text (the game shrinks what is longer still).
    for (float x : {14.0f, 504.0f}) {
      // The first slot covers x = 14 to 492 and the second 504 to 706, so 12 px separate them.
      // Both have a corner radius of half their height, which makes the ends round.
      const float slot = x < 100 ? 478 : 202;
      img.fill(roundRect(x, 7, slot, h - 14, (h - 14) / 2).grown(2), kInk);
      img.fill(roundRect(x, 7, slot, h - 14, (h - 14) / 2), rgb(0x1e1628));
    }
  } else if (startsWith(n, "potion") && n.back() == 't') {
    // The icon under the potion's bar is a whole tile of the bar's shape, with the bottle inside, so
    // that it reads whole however far the bar has shrunk.
    const Shape tile = roundRect(1.5f, 1.5f, w - 3, h - 3, 8);
    img.fill(subtract(tile.grown(1.5f), tile), kInk);
    img.fill(tile, linear({0, 0}, rgb(0x3a2c46), {0, h}, rgb(0x241a2e)), 0.85f);
    drawBottle(img, {w / 2, h * 0.58f}, std::min(w, h) * 0.36f, trailingNumber(n));
  } else if (startsWith(n, "potion") && n.back() == '_') {
    // The bar shows its top slice as the potion runs down: a see-through tinted tile, so the icon
    // under or over it stays readable.
    const Color c = potionColour(trailingNumber(n));
    const Shape tile = roundRect(1.5f, 1.5f, w - 3, h - 3, 8);
    // Only the ring outside the tile is inked. A full ink shape underneath would show through the
    // 0.55 alpha fill and darken the tint.
    img.fill(subtract(tile.grown(1.5f), tile), kInk);
    img.fill(tile,
             linear({0, 0}, withAlpha(lighter(c, 0.3f), 0.55f), {0, h}, withAlpha(darker(c, 0.1f), 0.55f)));
    img.fill(roundRect(5, 4, w - 10, 6, 3), pal::kWhite, 0.45f);
  } else if (n == "menu_") {
    roundIconButton(img, w, h, kButtonPurple);
    for (float y : {0.32f, 0.47f, 0.62f}) {
      img.fill(capsule({w * 0.28f, h * y}, {w * 0.72f, h * y}, 3.5f).grown(1.5f), kInk);
      img.fill(capsule({w * 0.28f, h * y}, {w * 0.72f, h * y}, 3.5f), pal::kWhite);
    }
  } else if (n == "save_" || n == "saving_") {
    const bool busy = n == "saving_";
    roundIconButton(img, w, h, busy ? kButtonGreen : kButtonBlue);
    floppy(img, {w / 2, h * 0.46f}, w * 0.26f, busy ? rgb(0x2e8a4a) : rgb(0x3a5ab0));
    if (busy) {
      // The badge sits over the floppy's lower right corner and is drawn after it. Its two short
      // strokes share the point (0.71w, 0.74h), which forms a tick.
      img.fill(circle({w * 0.72f, h * 0.68f}, 10).grown(2), kInk);
      img.fill(circle({w * 0.72f, h * 0.68f}, 10), pal::kGold);
      img.fill(capsule({w * 0.66f, h * 0.68f}, {w * 0.71f, h * 0.74f}, 1.8f), kInk);
      img.fill(capsule({w * 0.71f, h * 0.74f}, {w * 0.79f, h * 0.61f}, 1.8f), kInk);
    }
  } else if (n == "panel_back") {
    panelBack(img, w, h, rng);
  } else if (n == "row_back" || n == "fixedrow_back") {
    rowBack(img, w, h, n == "fixedrow_back");
  } else if (n == "row_back_weapon") {
    // Slot from x = 28 to 142, in the colours of an ordinary row.
    rowBack(img, w, h, false, 28, 114);
  } else if (n == "row_back_armour") {
    // A narrower slot, from x = 70 to 140, for a single piece.
    rowBack(img, w, h, false, 70, 70);
  } else if (n == "sellbtn") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonGreen, "판매");
  } else if (n == "buybtn") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonBlue, "구매");
  } else if (n == "upgradebtn") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonOrange, "강화");
  } else if (n == "optbtn") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonPurple, "재설정", false, 26);
  } else if (n == "rewardbtn") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonOrange, "받기");
  } else if (n == "evolvebtn") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonPurple, "진화");
  } else if (n == "acc0") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonGreen, "착용");
  } else if (n == "acc1") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonRed, "해제", true);
  } else if (n == "mlock0" || n == "mlock1") {
    const bool locked = n == "mlock1";
    roundIconButton(img, w, h, locked ? kButtonRed : kButtonGrey);
    padlock(img, {w / 2, h * 0.5f}, w * 0.3f, locked);
  } else if (startsWith(n, "sellcheck")) {
    // The number at the end of the name becomes the label, so a new amount needs only a new sprite
    // name. From 1000 on the label has four digits or more and gets 24 instead of 28 to fit the
    // same button.
    button(st, img, 6, 10, w - 12, h - 20, frame ? kButtonOrange : kButtonGrey,
           std::to_string(trailingNumber(n)) + "개", frame == 1, trailingNumber(n) >= 1000 ? 24 : 28);
  } else if (n == "totalsell_") {
    button(st, img, 6, 10, w - 12, h - 20, kButtonRed, "전체판매");
  } else if (n == "left1" || n == "left2" || n == "right1" || n == "right2") {
    // The word gives the direction and the last digit the state: "right1" is a live right arrow,
    // "right2" the greyed one.
    arrow(img, startsWith(n, "right"), n.back() == '1');
  } else if (n == "mine1_" || n == "mine2_") {
    // Ready shows a gold key and the word for entering; otherwise the button is grey, with a pale
    // key, a small padlock over its corner and a price in place of the word.
    const bool ready = n == "mine1_";
    roundIconButton(img, w, h, ready ? rgb(0x3aa0b0) : kButtonGrey);
    key(img, {w / 2 + 4, h * 0.42f}, w * 0.36f, ready ? pal::kGold : rgb(0xb0a8b8));
    if (!ready) padlock(img, {w * 0.72f, h * 0.62f}, 14, true);
    TextStyle t;
    t.size = 22;
    t.outline = 2;
    st.text.draw(img, ready ? "입장" : "1억마일", w / 2, h * 0.8f, t);
  } else if (startsWith(n, "keyicon_")) {
    // The two keys of the mine rows: a cheap bronze one and the bright one bought at home.
    const bool bought = trailingNumber(n) == 2;
    img.fill(circle({w / 2, h / 2}, w * 0.44f), bought ? rgb(0x3a4a6a) : rgb(0x4a3a3a), 0.8f);
    key(img, {w / 2 + 3, h / 2}, w * 0.42f, bought ? pal::kGold : rgb(0xb87a48));
    if (bought) sparkle(img, {w * 0.74f, h * 0.3f}, 7);
  } else if (n == "mineback_") {
    mineScene(img, w, h, rng);
  } else if (n == "minefade_") {
    mineCover(st, img, w, h);
  } else if (n == "qpopup_") {
    board(img, 0, 0, w, h, 28);
  } else if (n == "okbtn") {
    button(st, img, 4, 2, w - 8, h - 4, kButtonGreen, "확인");
  } else if (n == "yesbtn") {
    button(st, img, 4, 2, w - 8, h - 4, kButtonBlue, "예");
  } else if (n == "nobtn") {
    button(st, img, 4, 2, w - 8, h - 4, kButtonRed, "아니오");
  } else if (n == "closebtn") {
    img.fill(circle({w / 2, h / 2}, w * 0.42f).grown(2.5f), kInk);
    img.fill(circle({w / 2, h / 2}, w * 0.42f),
             linear({0, 0}, lighter(kButtonRed, 0.3f), {0, h}, darker(kButtonRed, 0.2f)));
    // Both strokes of the cross get their dark rims before either is filled white. Finishing one
    // stroke at a time would lay the second rim across the first white bar. With s2 = 1 the stroke
    // falls from 0.34h to 0.66h, with -1 it rises.
    for (float s2 : {-1.0f, 1.0f}) {
      img.fill(capsule({w * 0.34f, h * (0.5f - s2 * 0.16f)}, {w * 0.66f, h * (0.5f + s2 * 0.16f)}, 4.5f)
                   .grown(1.5f),
               darker(kButtonRed, 0.6f));
    }
    for (float s2 : {-1.0f, 1.0f})
      img.fill(capsule({w * 0.34f, h * (0.5f - s2 * 0.16f)}, {w * 0.66f, h * (0.5f + s2 * 0.16f)}, 4.5f),
               pal::kWhite);
  } else {
    // Reached before anything is drawn, so the caller can still hand the sprite to another
    // painter.
    return false;
  }
  return true;
}

}  // namespace delve::art
