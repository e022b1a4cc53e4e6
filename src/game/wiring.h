// The composition root: which subsystem does each step of wp1's start-up and end of start-up, what
// wp1's and func's frame timers run, and what each panel and confirmation of the screen holds.
// Nothing here decides anything of its own; it only says who does what, in which order.
#pragma once

#include "core/wp1_object.h"
#include "ui/screen.h"

namespace delve {

const Wp1Wiring& wp1Wiring();
// Gives the screen its panels' contents, its confirmations' actions and func's timers.
void plugInFeatures(Screen& screen);

}  // namespace delve
