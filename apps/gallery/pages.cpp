/*
 * Looks a page up by name in one fixed table and runs the wiring function listed beside it.
 */
#include "pages.h"

#include "wiring/wiring.h"

namespace zyk::gallery {

void WirePage(std::string_view name, TForm& page) {
  const struct {
    std::string_view name;
    void (*wire)(TForm&);
  } kWiring[] = {
      // clang-format off
      {"standard", WireStandard},
      {"containers", WireContainers},
      {"extended", WireExtended},
      {"edit", WireEdit},
      {"zyk_edit", WireZykEdit},
      {"system", WireSystem},
      {"multimedia", WireMultimedia},
      {"values", WireValues},
      {"time_and_lines", WireTimeAndLines},
      {"calendar", WireCalendar},
      {"splitters", WireSplitters},
      {"dialogs", WireDialogs},
      {"button_bar", WireButtonBar},
      {"shapes", WireShapes},
      {"db", WireDB},
      // clang-format on
  };
  // Names are compared whole and case-sensitively, so "edit" does not also catch "zyk_edit". A
  // name that matches no entry leaves the page as it was loaded.
  for (const auto& entry : kWiring)
    if (entry.name == name) entry.wire(page);
}

}  // namespace zyk::gallery
