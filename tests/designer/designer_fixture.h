// A designer of its own for each test: the library initialised, a small palette of two pages, and a new form.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/library/init.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/ide/component_editor.h>
#include <zyk/platform/ide/registration.h>
#include <zyk/platform/rtl/units.h>

#include "app/session.h"

namespace zyk::designer {

/// A component whose constructor refuses to be made.
class TRefusingComponent : public TComponent {
  ZYK_CLASS(TRefusingComponent, TComponent)

 protected:
  void Create(TComponent* owner) override;
};

/// A non-visual component with an editor of two verbs.
class TVerbComponent : public TComponent {
  ZYK_CLASS(TVerbComponent, TComponent)
};

/// Writes down what the designer asks of it, in order.
class TVerbEditor : public TComponentEditor {
  ZYK_CLASS(TVerbEditor, TComponentEditor)

 public:
  static std::vector<std::string>& Journal();
  int GetVerbCount() override;
  std::string GetVerb(int index) override;
  void ExecuteVerb(int index) override;
};

/// Two pages: "Standard" (label, button, edit, panel) and "System" (timer, the verb component, the refusing one).
void RegisterTestPalette();

/// The "object NAME: CLASS" lines of a text form file, in order.
std::vector<std::string> ObjectLines(const std::string& text);

class DesignerTest : public ::testing::Test {
 protected:
  DesignerTest();
  ~DesignerTest() override;

  FormDesigner& Designer() { return session.Designer(); }
  TForm& Form() { return session.Designer().DesignedForm(); }
  /// A fresh file name in the test's own folder.
  std::string TempFile(const std::string& name) const;

  TestUi ui;
  Session session;
};

}  // namespace zyk::designer
