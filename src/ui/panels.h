// The five panels of the tab bar. One class serves them all; a row of kPanelRows says how each one
// scrolls, where it is remembered and which controls live on it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/game_object.h"

namespace delve {

class Canvas;
class Panel;

// The part of the screen between the HUD strip and the tab bar where the open panel shows.
inline constexpr Rect kPanelRegion{0, 540, 720, 640};

struct PanelRow {
  int number;
  const char* kind;      // scroll1_
  const char* drawKind;  // scroll1draw
  bool scrolls;
  double min_y;              // the top of the list shows here; a fixed panel stands here
  double max_y;              // the lowest position is minus this
  double Func::*remembered;  // null for the fixed panel
  // Where the list becomes visible; panel 1's fixed row covers the region above it.
  double listTop;
  // What the closing handler removes besides the panel and its drawing layer.
  std::span<const std::string_view> controls;
  // The content: the controls made on opening, and what the drawing layer draws. Null for none.
  void (*createControls)(GameContext&, Panel&);
  void (*drawContent)(GameContext&, Canvas&, const Panel&);
};

const PanelRow& panelRow(int number);

// `scroll1_` .. `scroll5_`: one panel, dragged and flung along its range (or standing still).
class Panel : public GameObject {
 public:
  Panel(GameContext& c, const PanelRow& row) : GameObject(c, row.kind), row(row) {}
  void onCreate() override;
  void onStep() override;
  void onPress(const Touch& touch) override;
  void onRelease(const Touch&) override;
  void onDraw(Canvas& canvas) override;
  std::optional<Rect> hitArea() const override { return kPanelRegion; }

  // The visible part of the list: controls draw and take touches only inside it.
  Rect listRegion() const { return {0, row.listTop, 720, kPanelRegion.y + kPanelRegion.h - row.listTop}; }

  const PanelRow& row;
  double min_y = 0, max_y = 0;
  double p_y = 0;
  double mouse_check = 0;  // 0 since creation, 2 while dragging, 1 after the drag
  double mouse_yy = 0;     // the finger's y when the drag began
  double mouse_yyy = 0;    // the position when the drag began
};

// `scroll1draw` .. `scroll5draw`: draws the panel's content over its background, inside the region.
class PanelDrawing : public GameObject {
 public:
  PanelDrawing(GameContext& c, const Panel& panel) : GameObject(c, panel.row.drawKind), panel(panel) {}
  void onCreate() override;
  void onDraw(Canvas& canvas) override;

  const Panel& panel;
};

// A control that rides on a scrolling panel at a fixed row offset. It is drawn and touched only where
// the list is visible.
class PanelControl : public GameObject {
 public:
  PanelControl(GameContext& c, std::string kind, const Panel& panel, double x, double offset);
  void onCreate() override;
  void onStep() override { y = panel.y + offset; }
  std::optional<Rect> hitArea() const override;
  // Draws drawFace at the panel's position of this frame, cut to the visible list.
  void onDraw(Canvas& canvas) override;

  const Panel& panel;
  const double offset;

 protected:
  virtual void drawFace(Canvas& canvas, double top);
};

// Creates panel n (1..5) with its drawing layer and controls.
void openPanel(GameContext& context, int number);
// The closing handler of panel n: remembers its position and removes it with everything on it.
void closePanel(GameContext& context, int number);

}  // namespace delve
