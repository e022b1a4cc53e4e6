/*
 * Fills a new Wp1 by writing each table row's new-game value.
 */
#include "core/wp1_fields.h"

namespace delve {

Wp1::Wp1() {
  for (const Wp1Field& f : kWp1Fields) f.field.get(*this) = f.newGame;
}

}  // namespace delve
