// func: the text tables and the interface state that the panels share. Nothing here is saved.
#pragma once

#include <array>
#include <string>

namespace delve {

struct Func {
  std::array<std::string, 13> option;  // stat labels
  double scroll1 = 666, scroll2 = 540, scroll4 = 540, scroll5 = 540;
  double roomnumber = 1;
  double sell = 1;
  std::array<std::string, 9> d;        // ore price labels d1 .. d8 (slot 0 unused)
  std::array<std::string, 31> w;       // weapon names
  std::array<std::string, 8> h, t, p;  // armour names by grade 1..7 (slot 0 unused)
  std::array<std::string, 16> popup;   // message table
};

// The global press record shared by every control: where the current press began, whether it
// began on a fixed control, and (`aboveoverlap`, the battle area's flag) whether it began on the
// save button. The global release clears both flags after every control has seen the release.
struct PressRecord {
  double yy = 0;
  double overlap = 0;
  double aboveoverlap = 0;
};

}  // namespace delve
