// One frame timer of a long-lived object and what it runs. The objects wp1 and func dispatch their
// timers from tables of these rows that the game wires in from the subsystems owning each handler.
#pragma once

#include <span>

namespace delve {

struct GameContext;

struct TimerRow {
  int timer;
  void (*run)(GameContext&);
};

// Runs the handler of timer n, if a row names it.
inline void runTimer(std::span<const TimerRow> rows, int n, GameContext& context) {
  for (const TimerRow& row : rows)
    if (row.timer == n) row.run(context);
}

}  // namespace delve
