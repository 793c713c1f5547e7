// The design module's registration: what the host calls once the module's units are initialised. Register runs
// the procedures of the pages in their fixed order; each puts its page's components on the palette in their
// order (and, with them, the editors of those components).
#pragma once

#include <string_view>

#include <zyk/platform/rtl/units.h>

namespace zyk {

/// The name under which the host loads the module.
inline constexpr std::string_view kDesignModuleName = "dclzykt4";

/// The module's registration entry: the eight procedures below, in this order, and nothing else.
void Register();

void RegisterStandardPage();    ///< "ZYK Std", then "ZYK Cont"
void RegisterExtendedPage();    ///< "ZYK Ext"
void RegisterEditPage();        ///< "ZYK Edit"
void RegisterDialogPage();      ///< "ZYK Dlg"
void RegisterSystemPage();      ///< "ZYK Sys"
void RegisterMultimediaPage();  ///< "ZYK MM"
void RegisterDatabasePage();    ///< "ZYK DB"
/// Registers no components: the editors that serve properties of every class come here.
void RegisterEditors();

/// The module's units, initialised before Register runs: the design-time texts, the verb captions and the
/// palette pictures.
extern const TUnit DesignModuleUnit;

}  // namespace zyk
