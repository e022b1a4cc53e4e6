// A game past its start-up cover for the tests of the screen's answers: it opens a tab, brings a
// control into view by dragging the list as a player would, taps it, and finds what was drawn at
// the control, on its row and over the panels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/wp1_fields.h"
#include "ui/answer_looks.h"
#include "ui/button_state.h"
#include "ui/panels.h"
#include "ui/ui_game.h"

namespace delve::testing {

class AnswersGame : public UiGame {
 public:
  explicit AnswersGame(const std::function<void(TestGame&)>& prepare = {}) : UiGame(prepare) {}

  // Opens tab `tab` (if it is not open) and drags its list until the control shows whole.
  Object& show(int tab, std::string_view kind) {
    if (func().roomnumber != tab) switchTab(tab);
    const auto* list = dynamic_cast<const Panel*>(panel(tab));
    for (int drags = 0; drags < 8; ++drags) {
      Object* o = world().find(kind);
      if (!o || !list) break;
      const Rect view = list->listRegion();
      if (o->y >= view.y && o->y + 100 <= view.y + view.h) return *o;
      // Dragged over the texts between the pictures and the buttons, where no release acts.
      const double by = std::clamp(view.y + 200 - o->y, -480.0, 480.0);
      const double from = by < 0 ? 1150 : view.y + 20;
      dragAndRest(360, from, from + by);
    }
    ADD_FAILURE() << kind << " never came into view on tab " << tab;
    static Object none("none");
    return none;
  }
  // A still tap on the middle of the control, brought into view first.
  void press(int tab, std::string_view kind) {
    show(tab, kind);
    tapControl(kind);
  }

  // The control's own picture as the last frame drew it (at its row, wherever a shake put it).
  const DrawnSprite* faceOf(std::string_view kind) {
    const Object* o = world().find(kind);
    if (!o) return nullptr;
    for (const DrawnSprite& s : drawn().sprites())
      if (s.name == o->sprite && s.y == o->y && std::abs(s.x - o->x) < 10) return &s;
    return nullptr;
  }
  // How far the last frame drew the control's face from its place.
  double faceShift(std::string_view kind) {
    const DrawnSprite* face = faceOf(kind);
    EXPECT_NE(face, nullptr) << kind;
    return face ? face->x - world().find(kind)->x : 0;
  }
  // The dimmed overlay drawn over the control in the last frame, or null.
  const DrawnSprite* overlayOn(std::string_view kind) {
    const DrawnSprite* face = faceOf(kind);
    if (!face) return nullptr;
    for (const DrawnSprite& s : drawn().sprites())
      if (s.x == face->x && s.y == face->y && s.name == dimmedFace(face->name)) return &s;
    return nullptr;
  }
  // What the last frame drew over the control's face besides its overlay: a mark's text, or "lock".
  std::string markOn(std::string_view kind) {
    const Object* o = world().find(kind);
    const auto area = o ? o->hitArea() : std::nullopt;
    if (!area) return "(no control)";
    for (const DrawnText& t : drawn().texts())
      if (t.font == "font4" && area->contains(t.x, t.y)) return t.text;
    for (const DrawnSprite& s : drawn().sprites())
      if (s.name == "state_lock" && area->contains(s.x, s.y)) return "lock";
    return "";
  }

  // A text drawn in the last frame with this content, or null.
  const DrawnText* text(const std::string& content) { return drawn().findText(content); }
  // Whether one of the next `frames` frames draws the text; runs them.
  bool drawsWithin(const std::string& content, int frames) {
    return runUntil([&] { return text(content) != nullptr; }, frames);
  }
  bool drawsSpriteWithin(const std::string& name, int frames) {
    return runUntil([&] { return drawn().findSprite(name) != nullptr; }, frames);
  }
  // Runs frames until every answer on screen has faded.
  void letAnswersFade() { runFrames(looks::kRiseFrames + 1); }

  // What the purchases and sales can change, to hold a refusal against: the currencies, the stocks
  // and locks, the counts, levels, grades, looks, flags, the accessories and the stat table.
  std::vector<double> economy() {
    std::vector<double> out(wp1().option.begin(), wp1().option.end());
    for (const Wp1Field& field : kWp1Fields)
      if (field.stat < 0 && kept(std::string(field.name))) out.push_back(field.field.read(wp1()));
    return out;
  }

 private:
  static bool kept(const std::string& name) {
    static const std::string kNamed[] = {"money",          "crystal",   "weaponlevel", "weaponskin",
                                         "imiweaponlevel", "head",      "torso",       "pant",
                                         "headskin",       "torsoskin", "pantskin",    "mine2open",
                                         "facebook",       "playstore", "friendcc"};
    if (std::find(std::begin(kNamed), std::end(kNamed), name) != std::end(kNamed)) return true;
    // m1 .. m8, ml1 .. ml8, build0 .., pet1lv .., potion1 .. (not their times), the accessories.
    auto numbered = [&](const char* prefix) {
      const std::size_t n = std::char_traits<char>::length(prefix);
      return name.compare(0, n, prefix) == 0 && name.size() > n &&
             std::isdigit(static_cast<unsigned char>(name[n]));
    };
    if (numbered("m") || numbered("ml") || numbered("build") || numbered("pet") || numbered("potion"))
      return name.find("time") == std::string::npos;
    for (const char* accessory : {"ring", "earing", "shoulder", "pendant", "if"})
      if (name.compare(0, std::char_traits<char>::length(accessory), accessory) == 0) return true;
    return false;
  }
};

}  // namespace delve::testing
