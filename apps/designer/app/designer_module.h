// The library's design module: its palette pages, property editors and component editors.
#pragma once

namespace zyk::designer {

/// The name the library's design module registers under.
constexpr char kLibraryModule[] = "dclzyk";

/// Runs the module's Register once: the unit initialisations have run before.
void LoadLibraryDesignModule();
void UnloadLibraryDesignModule();

}  // namespace zyk::designer
