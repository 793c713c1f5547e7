// Units: what each part of the library sets up at start and takes down at the
// end. A unit is initialised once, after the units it uses, in the order the
// program asks; they are finalised in the reverse order of their
// initialisation. Nothing runs from static constructors: the program (or a
// test) calls InitializeUnit for what it needs.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include <zyk/platform/rtl/objects/event.h>

namespace zyk {

struct TUnit {
  std::string_view name;
  void (*initialization)() = nullptr;
  void (*finalization)() = nullptr;
  /// The units that must be initialised before this one.
  std::vector<const TUnit*> uses;
};

/// Initialises the unit and, first, every unit it uses that is not yet
/// initialised. A unit whose initialisation raises stays uninitialised (its
/// uses stay initialised). A cycle of uses raises EInvalidOperation.
void InitializeUnit(const TUnit& unit);
bool UnitInitialized(const TUnit& unit);
/// Finalises every initialised unit, the last initialised first. Runs once per initialisation.
void FinalizeUnits();

/// Adds a handler that Halt runs (the last added first), before the units are finalised.
void AddExitProc(Event<void()> handler);
/// Ends the program with `code` from wherever it is: runs the exit handlers and
/// finalises the units, and nothing else (no code after the call, no unwinding).
[[noreturn]] void Halt(int code = 0);
/// Replaces how Halt ends the process, for tests: the handler must not return
/// (it may throw). nullptr puts the real ending back.
void SetHaltHandler(Event<void(int code)> handler);

}  // namespace zyk
