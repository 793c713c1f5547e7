/*
 * Keeps one process-wide record of the initialised units, the exit handlers and the halt handler,
 * behind one lock. InitializeUnit walks `uses` depth first and appends a unit only after those it
 * uses, so FinalizeUnits gets the reverse order by popping from the back. Halt empties the exit
 * handlers, then the units, and only then ends the process.
 */
#include <zyk/platform/rtl/units.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/guards.h>

namespace zyk {

namespace {

struct Units {
  // Recursive, because InitializeUnit calls itself and Halt calls FinalizeUnits with the lock
  // held; a unit's own initialisation may call back in as well.
  std::recursive_mutex lock;
  std::vector<const TUnit*> initialised;  // in order
  std::vector<const TUnit*> initialising;
  std::vector<Event<void()>> exitProcs;
  Event<void(int)> haltHandler;
};

Units& TheUnits() {
  static Units* units = new Units;  // used while the program ends
  return *units;
}

bool Contains(const std::vector<const TUnit*>& list, const TUnit* unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

}  // namespace

void InitializeUnit(const TUnit& unit) {
  Units& u = TheUnits();
  std::lock_guard guard(u.lock);
  if (Contains(u.initialised, &unit)) return;
  if (Contains(u.initialising, &unit))
    throw EInvalidOperation("The units use each other in a circle: " + std::string(unit.name));
  u.initialising.push_back(&unit);
  {
    // Popped on a throw too, so that a later attempt is not taken for a circle.
    ScopeExit initialising([&u] { u.initialising.pop_back(); });
    for (const TUnit* used : unit.uses) InitializeUnit(*used);
    if (unit.initialization) unit.initialization();
  }
  u.initialised.push_back(&unit);
}

bool UnitInitialized(const TUnit& unit) {
  Units& u = TheUnits();
  std::lock_guard guard(u.lock);
  return Contains(u.initialised, &unit);
}

void FinalizeUnits() {
  Units& u = TheUnits();
  std::lock_guard guard(u.lock);
  while (!u.initialised.empty()) {
    const TUnit* unit = u.initialised.back();
    u.initialised.pop_back();  // taken off first: a finalisation that raises is not run again
    if (unit->finalization) unit->finalization();
  }
}

void AddExitProc(Event<void()> handler) {
  Units& u = TheUnits();
  std::lock_guard guard(u.lock);
  u.exitProcs.push_back(std::move(handler));
}

void SetHaltHandler(Event<void(int)> handler) {
  Units& u = TheUnits();
  std::lock_guard guard(u.lock);
  u.haltHandler = std::move(handler);
}

void Halt(int code) {
  Units& u = TheUnits();
  Event<void(int)> handler;
  {
    std::lock_guard guard(u.lock);
    while (!u.exitProcs.empty()) {
      auto proc = std::move(u.exitProcs.back());
      u.exitProcs.pop_back();
      proc();
    }
    FinalizeUnits();
    // Copied out so that the handler runs after the lock is released.
    handler = u.haltHandler;
  }
  if (handler) {
    handler(code);
    std::abort();  // a halt handler that returns has broken its promise
  }
  // _Exit runs no atexit handlers or static destructors, so the output streams are flushed here
  // first.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace zyk
