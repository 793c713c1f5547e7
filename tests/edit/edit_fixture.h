// A shown form with one single-line edit, the application's edit modes back at insert, and a journal of the
// edit's events, for the tests of the text editing controls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/edit/single/custom_edit.h>
#include <zyk/foundation/application/application.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk {

/// Opens the engine's hooks to the tests: each hook is written to the journal, and a veto can be set.
class TJournalEdit : public TZYKEdit {
  ZYK_LOCAL_CLASS(TJournalEdit, TZYKEdit)

 public:
  std::vector<std::string>* journal = nullptr;
  bool veto = false;
  std::string insertInstead;
  bool replaceInsert = false;
  using TZYKBaseEdit::GetCommandKey;
  using TZYKCustomEdit::CalcMousePos;

 protected:
  bool AllowedOperation(const std::string& s) override {
    Log("allowed " + s);
    return !veto && Inherited::AllowedOperation(s);
  }
  void BeforeChangeText() override { Log("before"); }
  void HandleReplaceText(int32_t pos, const std::string& s) override {
    Log("replace " + std::to_string(pos) + " " + s);
  }
  void HandleInsertText(int32_t pos, std::string& s) override {
    Log("insert " + std::to_string(pos) + " " + s);
    if (replaceInsert) s = insertInstead;
  }
  void ChangedText(int32_t at) override {
    Log("changed " + std::to_string(at));
    Inherited::ChangedText(at);
  }

 private:
  void Log(const std::string& s) {
    if (journal) journal->push_back(s);
  }
};

inline void TJournalEdit::Describe(ClassBuilder<TJournalEdit>&) {}

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeUnit(ZYKClassUnit);
    ZYKApplication->SetEditMode({emInsert});
    form = New<TForm>(Application);
    form->SetBounds(50, 50, 320, 120);
    edit = New<TJournalEdit>(form);
    edit->SetParent(form);
    edit->SetBounds(10, 10, 200, 24);
    edit->journal = &journal;
    edit->OnTextChangedAt = [this](TObject*, int32_t at) { journal.push_back("text " + std::to_string(at)); };
    edit->OnCursorPosChanged = [this](TObject*) { journal.push_back("cursor " + std::to_string(edit->CursorPos())); };
    ui.Show(form);
  }
  void TearDown() override {
    if (ZYKApplication) ZYKApplication->SetEditMode({emInsert});
  }
  /// Gives the edit the focus, as a click on it would without moving the cursor.
  void Focus() {
    edit->SetFocus();
    ui.Pump();
  }
  void Key(int vk) {
    ui.Key(vk);
    ui.Pump();
  }
  void Type(const std::string& s) {
    ui.Type(s);
    ui.Pump();
  }
  /// The text with the selection shown as [ ] and the cursor as |.
  std::string Shape() const {
    const std::string t = edit->Text();
    return t + " sel " + std::to_string(edit->SelStart()) + "+" + std::to_string(edit->SelLength()) + " cur " +
           std::to_string(edit->CursorPos());
  }

  TestUi ui;
  TForm* form = nullptr;
  TJournalEdit* edit = nullptr;
  std::vector<std::string> journal;
};

}  // namespace zyk
