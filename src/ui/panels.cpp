#include "ui/panels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/depths.h"
#include "economy/ore_market.h"
#include "ui/main_screen.h"

namespace delve {
namespace {

using namespace std::string_view_literals;

constexpr std::array kPanel1Controls = {
    "sell1"sv, "sell2"sv, "sell3"sv,      "sell4"sv,       "sell5"sv,        "sell6"sv,         "sell7"sv,
    "sell8"sv, "lock1"sv, "lock2"sv,      "lock3"sv,       "lock4"sv,        "lock5"sv,         "lock6"sv,
    "lock7"sv, "lock8"sv, "sellcheck1"sv, "sellcheck10"sv, "sellcheck100"sv, "sellcheck1000"sv, "totalsell"sv,
};
constexpr std::array kPanel2Controls = {
    "weaponbuy"sv,  "imiweaponbuy"sv, "headbuy"sv,     "torsobuy"sv, "pantbuy"sv,   "ringopt"sv,
    "earingopt"sv,  "shoulderopt"sv,  "pendantopt"sv,  "getring"sv,  "getearing"sv, "getshoulder"sv,
    "getpendant"sv, "headleft"sv,     "torsoleft"sv,   "pantleft"sv, "headright"sv, "torsoright"sv,
    "pantright"sv,  "weaponleft"sv,   "weaponright"sv,
};
constexpr std::array kPanel3Controls = {"mine1"sv, "mine2"sv, "mineback"sv};
constexpr std::array kPanel4Controls = {
    "buildingbuy1"sv, "buildingbuy2"sv, "buildingbuy3"sv, "buildingbuy4"sv, "buildingbuy5"sv,
    "buildingbuy6"sv, "buildingbuy7"sv, "buildingbuy8"sv, "buildingbuy9"sv,
};
constexpr std::array kPanel5Controls = {
    "shop1"sv, "shop2"sv, "shop3"sv,  "shop4"sv,  "shop5"sv,  "shop6"sv,  "shop7"sv,
    "shop8"sv, "shop9"sv, "shop10"sv, "shop11"sv, "shop12"sv, "shop13"sv,
};

// The list's own background: one strip per 150 units, from the panel's top to the end of its range.
void drawListBackground(GameContext&, Canvas& canvas, const Panel& panel) {
  constexpr double kStrip = 150;
  const Rect list = panel.listRegion();
  const double end = list.y + list.h + panel.max_y;  // where the list ends when it sits at -max_y
  const double first = std::max(0.0, std::floor((list.y - panel.y) / kStrip));
  for (double top = panel.y + first * kStrip; top < list.y + list.h && top < panel.y + end; top += kStrip)
    canvas.sprite("row_back", 0, 0, top);
}

// clang-format off
constexpr PanelRow kPanelRows[] = {
    {.number = 1, .kind = "scroll1_", .drawKind = "scroll1draw", .scrolls = true, .min_y = 666, .max_y = 58,
     .remembered = &Func::scroll1, .listTop = 660, .controls = kPanel1Controls,
     .createControls = createOreMarket, .drawContent = drawOreMarket},
    {.number = 2, .kind = "scroll2_", .drawKind = "scroll2draw", .scrolls = true, .min_y = 540, .max_y = 209,
     .remembered = &Func::scroll2, .listTop = 540, .controls = kPanel2Controls,
     .createControls = nullptr, .drawContent = drawListBackground},
    {.number = 3, .kind = "scroll3_", .drawKind = "scroll3draw", .scrolls = false, .min_y = 838, .max_y = 0,
     .remembered = nullptr, .listTop = 540, .controls = kPanel3Controls,
     .createControls = nullptr, .drawContent = nullptr},
    {.number = 4, .kind = "scroll4_", .drawKind = "scroll4draw", .scrolls = true, .min_y = 540, .max_y = 209,
     .remembered = &Func::scroll4, .listTop = 540, .controls = kPanel4Controls,
     .createControls = nullptr, .drawContent = drawListBackground},
    {.number = 5, .kind = "scroll5_", .drawKind = "scroll5draw", .scrolls = true, .min_y = 540, .max_y = 808,
     .remembered = &Func::scroll5, .listTop = 540, .controls = kPanel5Controls,
     .createControls = nullptr, .drawContent = drawListBackground},
};
// clang-format on

// The drawing layer of the fixed panel stands at the top of the region.
constexpr double kFixedDrawingY = 540;
constexpr double kPanelFriction = 0.5;
constexpr double kDown = 270;

}  // namespace

const PanelRow& panelRow(int number) {
  return kPanelRows[std::clamp(number, 1, 5) - 1];
}

void Panel::onCreate() {
  depth = depths::kPanel;
  x = 0;
  min_y = row.min_y;
  max_y = row.max_y;
  if (row.scrolls) {
    y = p_y = func().*row.remembered;
    friction = kPanelFriction;
    direction = kDown;  // a positive speed moves the list down
  } else {
    y = p_y = row.min_y;
  }
  mouse_check = mouse_yy = mouse_yyy = 0;
  world().create<PanelDrawing>(context(), *this);
  if (row.createControls) row.createControls(context(), *this);
}

void Panel::onStep() {
  if (!row.scrolls) return;
  // A drag whose finger lifted off the panel ends as well.
  if (mouse_check == 2 && !world().finger().down) mouse_check = 1;
  if (mouse_check == 2) y = mouse_yyy + (world().finger().y - mouse_yy);
  speed = y - p_y;
  if (y > min_y || y < -max_y) speed = 0;
  y = std::clamp(y, -max_y, min_y);
  p_y = y;
}

void Panel::onPress(const Touch& touch) {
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
  if (row.listTop > kPanelRegion.y) canvas.sprite("fixedrow_back", 0, kPanelRegion.x, kPanelRegion.y);
  canvas.clip(std::nullopt);
}

void PanelDrawing::onCreate() {
  depth = depths::kPanelDrawing;
  x = 0;
  y = panel.row.scrolls ? panel.y : kFixedDrawingY;
}

void PanelDrawing::onDraw(Canvas& canvas) {
  if (!panel.row.drawContent) return;
  canvas.clip(panel.listRegion());
  panel.row.drawContent(context(), canvas, panel);
  canvas.clip(std::nullopt);
}

PanelControl::PanelControl(GameContext& c, std::string kind, const Panel& panel, double x, double offset)
    : GameObject(c, std::move(kind)), panel(panel), offset(offset) {
  this->x = x;
}

void PanelControl::onCreate() {
  depth = depths::kPanelControls;
  y = panel.y + offset;
}

std::optional<Rect> PanelControl::hitArea() const {
  auto area = GameObject::hitArea();
  if (!area) return area;
  const Rect list = panel.listRegion();
  const double top = std::max(area->y, list.y), bottom = std::min(area->y + area->h, list.y + list.h);
  if (bottom <= top) return std::nullopt;
  return Rect{area->x, top, area->w, bottom - top};
}

void PanelControl::onDraw(Canvas& canvas) {
  canvas.clip(panel.listRegion());
  drawFace(canvas, panel.y + offset);
  canvas.clip(std::nullopt);
}

void PanelControl::drawFace(Canvas& canvas, double top) {
  if (!sprite.empty()) canvas.sprite(sprite, static_cast<int>(frame), x, top, 0, opacity);
}

void openPanel(GameContext& context, int number) {
  context.world.create<Panel>(context, panelRow(number));
}

void closePanel(GameContext& context, int number) {
  const PanelRow& row = panelRow(number);
  World& world = context.world;
  for (Object* o : world.all(row.kind)) {
    if (row.remembered) context.func.*row.remembered = o->y;
    o->destroy();
  }
  world.destroyAll(row.drawKind);
  for (std::string_view kind : row.controls) world.destroyAll(kind);
  if (Object* tab = world.find(kTabRows[row.number - 1].kind)) tab->depth = depths::kTabs;
}

}  // namespace delve
