// The life every component of the library goes through in the tests, driven by its class information: created on
// a form, its declared defaults compared, each published property set to other values and to its extremes, painted
// at sizes from nothing up at run time and while designed, written to a form file and read back, its linked
// components freed before it, and freed. A room's test program instantiates it over its own list of components:
//
//   INSTANTIATE_TEST_SUITE_P(Controls, ComponentLife, ::testing::ValuesIn(kComponents), LifeName);
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"

namespace zyk {

class ComponentLife : public ::testing::TestWithParam<const ClassInfo*> {
 protected:
  void SetUp() override {
    // As in a program: components reach the application object of the library (its timer pool, its settings).
    InitializeUnit(ZYKClassUnit);
    RegisterClass(GetParam());
    RegisterClass(TForm::StaticClass());
    form = New<TForm>(Application);
    form->SetName("LifeForm");
    form->SetBounds(20, 20, 420, 320);
  }
  void TearDown() override {
    if (form) form->Free();
  }
  void Paint() {
    form->Invalidate();
    ui.Pump();
  }
  /// Drives every ordinal and text property of `object` (and of its value objects) through its trials, painting
  /// after each, and leaves it at its first other value.
  void DriveProperties(TObject* object, const std::string& path);
  TestUi ui;
  LibraryApplication library;  // the timer pool of controls that repeat or animate
  TForm* form = nullptr;
};

/// Names a published property ("TZYKCheckGroup.Value") whose declared default a new component does not hold on
/// purpose, so that it is written while new; the defaults check passes over it, and only that check. Returns true,
/// for use in a room's test program beside its list of components.
bool KeepDefaultApart(std::string classAndProperty);

/// Names a published ordinal property ("TZYKClock.Options") whose setter refuses some values with an Exception by
/// its contract; the life's trials of it accept the refusal. Returns true, for use beside the list of components.
bool AllowRefusal(std::string classAndProperty);

/// Names a published ordinal property that, left set, has Loaded replace what a form file holds by its contract
/// ("TZYKCalendar.StartWithActualDate" selects today); the life tries it, then puts its default back, so that the
/// file still reads back as written. Returns true, for use beside the list of components.
bool ResetAfterTrial(std::string classAndProperty);
/// Names a class of which a process holds one at a time: its form file is read back once the subject is gone.
bool SoleInProcess(std::string className);

/// The test's name for a component: its class name.
inline std::string LifeName(const ::testing::TestParamInfo<const ClassInfo*>& info) {
  return std::string(info.param->Name());
}

}  // namespace zyk
