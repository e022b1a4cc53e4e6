// Every field of wp1 by its own name, for the state dump and for tools that list the state.
#pragma once

#include <functional>
#include <string>

#include "core/wp1.h"

namespace delve {

// Calls `visit` with each scalar field's name and value; numbered families come as their own names
// (m1 .. m8, build0 .. build9, ringop1, ifring, pet1lv, potion1time ...). The stat table `option`
// is left out: it is an array of its own.
void forEachWp1Field(const Wp1& wp1, const std::function<void(const std::string& name, double value)>& visit);

}  // namespace delve
