// The field table: every double of wp1 is one row of it, and a new game starts inside every row's
// range (the strategies' long plays and the soak check that play stays there).
#include "core/wp1_fields.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string_view>

namespace delve {
namespace {

std::ptrdiff_t offsetOf(const Wp1& w, const double& field) {
  return reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&w);
}

TEST(Wp1Fields, EveryDoubleOfWp1IsOneRowButTheFamiliesUnusedSlots) {
  Wp1 w;
  std::set<std::ptrdiff_t> covered;
  std::set<std::string_view> names;
  for (const Wp1Field& f : kWp1Fields) {
    EXPECT_TRUE(covered.insert(offsetOf(w, f.field.read(w))).second)
        << f.name << " is a second row of its field";
    EXPECT_EQ(&f.field.get(w), &f.field.read(w)) << f.name;
    EXPECT_TRUE(names.insert(f.name).second) << f.name << " names two rows";
  }
  // Slot 0 of the families numbered from 1 holds nothing.
  for (const double* unused : {&w.m[0], &w.ml[0], &w.sellm[0], &w.petlv[0], &w.potion[0], &w.potiontime[0]})
    EXPECT_TRUE(covered.insert(offsetOf(w, *unused)).second) << "a row names an unused slot";
  for (std::ptrdiff_t at = 0; at < std::ptrdiff_t(sizeof(Wp1)); at += std::ptrdiff_t(sizeof(double)))
    EXPECT_TRUE(covered.count(at)) << "the double at byte " << at << " of Wp1 has no row";
}

TEST(Wp1Fields, TheStatRowsAreTheStatTableInOrder) {
  Wp1 w;
  int next = 0;
  for (const Wp1Field& f : kWp1Fields) {
    if (f.stat < 0) continue;
    EXPECT_EQ(f.stat, next) << f.name;
    EXPECT_EQ(&f.field.read(w), &w.option[static_cast<std::size_t>(f.stat)]) << f.name;
    ++next;
  }
  EXPECT_EQ(next, kStatCount);
}

TEST(Wp1Fields, ANewGameStartsInsideEveryRange) {
  for (const Wp1Field& f : kWp1Fields) EXPECT_TRUE(f.bounds.holds(f.newGame)) << f.name;
}

}  // namespace
}  // namespace delve
