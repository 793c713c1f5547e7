#include "pages.h"

#include "wiring/wiring.h"

namespace zyk::gallery {

void WirePage(std::string_view name, TForm& page) {
  const struct {
    std::string_view name;
    void (*wire)(TForm&);
  } kWiring[] = {{"standard", WireStandard},
                 {"containers", WireContainers},
                 {"extended", WireExtended},
                 {"edit", WireEdit},
                 {"zyk_edit", WireZykEdit},
                 {"system", WireSystem},
                 {"multimedia", WireMultimedia},
                 {"values", WireValues},
                 {"time_and_lines", WireTimeAndLines},
                 {"calendar", WireCalendar},
                 {"dialogs", WireDialogs},
                 {"db", WireDB}};
  for (const auto& entry : kWiring)
    if (entry.name == name) entry.wire(page);
}

}  // namespace zyk::gallery
