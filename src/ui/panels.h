// The five panels of the tab bar. One class serves them all; a row of kPanelRows says how each one
// scrolls and where it is remembered. What a panel shows and holds is plugged in through the Screen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/game_object.h"
#include "core/kinds.h"
#include "ui/button_state.h"
#include "ui/screen.h"

namespace delve {

class Canvas;

// The part of the screen between the HUD strip and the tab bar where the open panel shows.
inline constexpr Rect kPanelRegion{0, 540, 720, 640};
inline constexpr int kPanelCount = 5;
static_assert(kinds::panel.size() == kPanelCount + 1 && kinds::tab.size() == kPanelCount + 1);
// What a control answers rises from a little below its top edge, over its face.
inline constexpr double kRiseFromTop = 8;

struct PanelRow {
  int number;
  bool scrolls;
  double min_y;              // the top of the list shows here; a fixed panel stands here
  double max_y;              // the lowest position is minus this
  double Func::*remembered;  // null for the fixed panel
  // Where the list becomes visible; panel 1's fixed row covers the region above it.
  double listTop;
};

const PanelRow& panelRow(int number);

// `scroll1_` .. `scroll5_`: one panel, dragged and flung along its range (or standing still).
class Panel : public GameObject {
 public:
  Panel(Screen& s, const PanelRow& row);
  void onCreate() override;
  void onStep() override;
  void onPress(const Touch& touch) override;
  void onRelease(const Touch&) override;
  void onDraw(Canvas& canvas) override;
  // Only the list takes touches: a press on panel 1's fixed row, between its buttons, drags nothing.
  std::optional<Rect> hitArea() const override { return listRegion(); }

  // The visible part of the list: controls draw and take touches only inside it.
  Rect listRegion() const { return {0, row.listTop, 720, kPanelRegion.y + kPanelRegion.h - row.listTop}; }

  // Creates a control that lives on this panel: the panel removes it when it closes.
  template <class T, class... Args>
  T& createControl(Args&&... args) {
    T& control = world().create<T>(std::forward<Args>(args)...);
    owned_.push_back(control.id());
    return control;
  }
  // The closing handler: remembers the position and removes the panel with everything it made.
  void close();
  // The panel's drawing layer, made with the panel and removed with it.
  PanelDrawing& drawing() const { return *drawing_; }

  Screen& screen;
  const PanelRow& row;
  double min_y = 0, max_y = 0;
  double p_y = 0;
  double mouse_check = 0;  // 0 since creation, 2 while dragging, 1 after the drag
  double mouse_yy = 0;     // the finger's y when the drag began
  double mouse_yyy = 0;    // the position when the drag began

 private:
  std::vector<std::uint64_t> owned_;  // the drawing layer and the controls, by id
  PanelDrawing* drawing_ = nullptr;
};

// `scroll1draw` .. `scroll5draw`: draws the panel's content over its background, inside the region.
class PanelDrawing : public GameObject {
 public:
  PanelDrawing(GameContext& c, const Panel& panel);
  void onCreate() override;
  void onDraw(Canvas& canvas) override;

  const Panel& panel;
};

// A control that rides on a panel at a fixed row offset. It is drawn and touched only where the list
// is visible. Its face shows whether a release would act now (state()), and it answers on screen
// what its release did (answer()).
class PanelControl : public GameObject {
 public:
  PanelControl(GameContext& c, std::string_view kind, const Panel& panel, double x, double offset);
  void onCreate() override;
  void onStep() override { y = panel.y + offset; }
  std::optional<Rect> hitArea() const override;
  // Draws drawFace at the panel's position of this frame, shaken by a refusal, and the state over
  // it, cut to the visible list.
  void onDraw(Canvas& canvas) override;
  // Whether a release would act now; asked only when the control is drawn.
  virtual ButtonState state() const { return kReady; }
  // Leaves the answer of an action on screen at this control: it rises from the control's top.
  void answer(const Answer& answer);

  const Panel& panel;
  const double offset;

 protected:
  virtual void drawFace(Canvas& canvas, double left, double top);

 private:
  // The kind as its constant names it: a cue keeps it after this control has gone.
  std::string_view control_;
};

// The list's own background under its rows: one strip for each of its `rows` rows of 150 units, so
// that the list ends on its last row.
void drawListBackground(GameContext& context, Canvas& canvas, const Panel& panel, int rows);

// Creates panel n (1..5) with its drawing layer and its plugged-in controls.
void openPanel(Screen& screen, int number);
// The closing handler of panel n.
void closePanel(GameContext& context, int number);

}  // namespace delve
