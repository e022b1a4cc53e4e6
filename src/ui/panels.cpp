/*
 * Opens, scrolls, draws and closes the panels above the tab bar. openPanel creates a Panel from
 * its table row; the panel takes up its starting position, then makes its drawing layer and its
 * controls from the content plugged into the screen. Panel::onStep alone moves the list by the
 * finger, and the drawing layer and controls take their place from the panel's y, so they scroll
 * with it. Closing stores that y for scrolling panels and destroys what was made through
 * createControl.
 */
#include "ui/panels.h"

#include <algorithm>
#include <cmath>

#include "core/depths.h"
#include "core/kinds.h"
#include "ui/answer_looks.h"
#include "ui/answers_drawing.h"

namespace delve {
namespace {

// clang-format off
constexpr PanelRow kPanelRows[] = {
    {.number = 1, .scrolls = true, .min_y = 666, .max_y = 58, .remembered = &Func::scroll1, .listTop = 660},
    {.number = 2, .scrolls = true, .min_y = 540, .max_y = 209, .remembered = &Func::scroll2, .listTop = 540},
    {.number = 3, .scrolls = false, .min_y = 838, .max_y = 0, .remembered = nullptr, .listTop = 540},
    {.number = 4, .scrolls = true, .min_y = 540, .max_y = 209, .remembered = &Func::scroll4, .listTop = 540},
    {.number = 5, .scrolls = true, .min_y = 540, .max_y = 808, .remembered = &Func::scroll5, .listTop = 540},
};
// clang-format on

// The drawing layer of the fixed panel stands at the top of the region.
constexpr double kFixedDrawingY = 540;
constexpr double kPanelFriction = 0.5;
constexpr double kDown = 270;
constexpr double kListStrip = 150;

}  // namespace

// Out-of-range numbers are pulled to the nearest panel: 0 gives panel 1 and 9 gives panel 5. Row n
// - 1 of the table must therefore describe panel n.
const PanelRow& panelRow(int number) {
  return kPanelRows[std::clamp(number, 1, kPanelCount) - 1];
}

Panel::Panel(Screen& s, const PanelRow& r)
    : GameObject(s.context, kinds::panel[r.number]), screen(s), row(r) {}

void Panel::onCreate() {
  depth = depths::kPanel;
  x = 0;
  min_y = row.min_y;
  max_y = row.max_y;
  if (row.scrolls) {
    // p_y starts equal to y, otherwise the first step would take the gap between them for movement
    // and set the list going.
    y = p_y = func().*row.remembered;
    friction = kPanelFriction;
    direction = kDown;  // a positive speed moves the list down
  } else {
    y = p_y = row.min_y;
  }
  mouse_check = mouse_yy = mouse_yyy = 0;
  // The drawing layer comes first so that drawing() is valid while the controls are made. A
  // plugged-in createDrawing has to go through createControl, as the default does, or close() will
  // not remove its layer.
  const PanelContent& content = screen.panel(row.number);
  drawing_ = content.createDrawing ? &content.createDrawing(context(), *this)
                                   : &createControl<PanelDrawing>(context(), *this);
  if (content.createControls) content.createControls(context(), *this);
}

void Panel::onStep() {
  if (!row.scrolls) return;
  // A drag whose finger lifted off the panel ends as well.
  if (mouse_check == 2 && !world().finger().down) mouse_check = 1;
  // Measured from the start of the drag, not added up step by step: a list at 540 pressed at 700
  // stands at 490 once the finger is at 650. After pulling past an end, the finger must come back
  // the same way before the list moves again.
  if (mouse_check == 2) y = mouse_yyy + (world().finger().y - mouse_yy);
  speed = y - p_y;
  // This test has to precede the clamp, which would hide that the list ran past its end and leave
  // the speed standing. For panel 2 the range is -209 to 540, so a y of 560 stops the list and
  // puts it at 540. p_y is taken after the clamp, so the overshoot never counts as movement.
  if (y > min_y || y < -max_y) speed = 0;
  y = std::clamp(y, -max_y, min_y);
  p_y = y;
}

void Panel::onPress(const Touch& touch) {
  // A press that another control has claimed through `overlap`, as the HUD strip does, starts no
  // drag.
  if (!row.scrolls || wp1().onpopup != 0 || press().overlap != 0) return;
  mouse_check = 2;
  mouse_yy = touch.y;
  mouse_yyy = y;
}

void Panel::onRelease(const Touch&) {
  if (row.scrolls) mouse_check = 1;
}

void Panel::onDraw(Canvas& canvas) {
  canvas.clip(kPanelRegion);
  canvas.sprite("panel_back", 0, kPanelRegion.x, kPanelRegion.y);
  // True only for panel 1, whose list starts at 660 and leaves 540 to 660 for the fixed row.
  if (row.listTop > kPanelRegion.y) canvas.sprite("fixedrow_back", 0, kPanelRegion.x, kPanelRegion.y);
  canvas.clip(std::nullopt);
}

void Panel::close() {
  if (row.remembered) func().*row.remembered = y;
  // Matching by id rather than by stored pointer means that a control destroyed earlier is simply
  // not found.
  for (Object* o : world().objects())
    if (std::find(owned_.begin(), owned_.end(), o->id()) != owned_.end()) o->destroy();
  destroy();
}

PanelDrawing::PanelDrawing(GameContext& c, const Panel& p)
    : GameObject(c, kinds::panelDraw[p.row.number]), panel(p) {}

void PanelDrawing::onCreate() {
  depth = depths::kPanelDrawing;
  x = 0;
  // Set once and not updated while scrolling, so drawing code must read panel.y instead.
  y = panel.row.scrolls ? panel.y : kFixedDrawingY;
}

void PanelDrawing::onDraw(Canvas& canvas) {
  auto draw = panel.screen.panel(panel.row.number).draw;
  if (!draw) return;
  canvas.clip(panel.listRegion());
  draw(context(), canvas, panel);
  // The rows that a purchase just lit, over their texts and under their buttons.
  drawLitRows(context(), canvas, panel.row.number, panel.y);
  canvas.clip(std::nullopt);
}

// control_ keeps a view and not a copy, so `kind` must be a constant that outlives the control.
PanelControl::PanelControl(GameContext& c, std::string_view kind, const Panel& p, double x0, double rowOffset)
    : GameObject(c, std::string(kind)), panel(p), offset(rowOffset), control_(kind) {
  x = x0;
}

void PanelControl::onCreate() {
  depth = depths::kPanelControls;
  y = panel.y + offset;
}

std::optional<Rect> PanelControl::hitArea() const {
  auto area = GameObject::hitArea();
  if (!area) return area;
  const Rect list = panel.listRegion();
  // A button spanning 640 to 700 on panel 1 can be touched only from 660 to 700. One wholly
  // outside the list gets no area, so it cannot be pressed through the fixed row or the tab bar.
  const double top = std::max(area->y, list.y), bottom = std::min(area->y + area->h, list.y + list.h);
  if (bottom <= top) return std::nullopt;
  return Rect{area->x, top, area->w, bottom - top};
}

void PanelControl::onDraw(Canvas& canvas) {
  canvas.clip(panel.listRegion());
  const double left = x + shakeOf(context(), kind()), top = panel.y + offset;
  drawFace(canvas, left, top);
  const SpriteInfo* info = spriteInfo();
  if (info) drawButtonState(canvas, state(), sprite, left, top, info->width, info->height);
  canvas.clip(std::nullopt);
  // Drawn after the clip is lifted, so the rising answer is not cut at the list's edge. It uses x
  // and not `left`, so it does not shake with the face.
  drawRisingFrom(context(), canvas, kind(), x + (info ? info->width / 2 : 0), top + kRiseFromTop);
}

void PanelControl::drawFace(Canvas& canvas, double left, double top) {
  if (!sprite.empty()) canvas.sprite(sprite, static_cast<int>(frame), left, top, 0, opacity);
}

void PanelControl::answer(const Answer& a) {
  const SpriteInfo* info = spriteInfo();
  // The height given here is relative to the panel, not to the screen.
  answerAt(context(), a,
           {control_, panel.row.number, x + (info ? info->width / 2 : 0), offset + kRiseFromTop});
}

void drawListBackground(GameContext&, Canvas& canvas, const Panel& panel, int rows) {
  const Rect list = panel.listRegion();
  // Skips the strips scrolled out above: with the panel at 240 and the list's top at 540, drawing
  // starts at row 2. The lower bound of 0 matters when the list starts below its top edge, as
  // panel 1 does at 666.
  const int first = int(std::max(0.0, std::floor((list.y - panel.y) / kListStrip)));
  for (int row = first; row < rows; ++row) {
    const double top = panel.y + row * kListStrip;
    if (top >= list.y + list.h) break;
    canvas.sprite("row_back", 0, 0, top);
  }
}

void openPanel(Screen& screen, int number) {
  screen.context.world.create<Panel>(screen, panelRow(number));
}

// May be called for a panel that is not open: the loop then finds nothing and only the tab's depth
// is reset.
void closePanel(GameContext& context, int number) {
  for (Object* o : context.world.all(kinds::panel[std::clamp(number, 1, kPanelCount)]))
    if (auto* panel = dynamic_cast<Panel*>(o)) panel->close();
  if (Object* tab = context.world.find(kinds::tab[std::clamp(number, 1, kPanelCount)]))
    tab->depth = depths::kTabs;
}

}  // namespace delve
