// Driving a running dialog of the layer through the test driver: its items by identifier, typing into an edit
// and picking a list's row by its text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/user/controls/dialog_items.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

inline TControl* Item(win::HWND dialog, int id) { return TWinControl::FromHandle(win::GetDlgItem(dialog, id)); }

/// Replaces the text of the dialog's edit `id` by typing `text`.
inline void TypeInto(TestUi& ui, win::HWND dialog, int id, const std::string& text) {
  auto* edit = Cast<TCustomEdit>(Item(dialog, id));
  edit->SetFocus();
  edit->SelectAll();
  ui.Type(text);
}

/// Clicks the row whose text is `row` in the dialog's list `id`.
inline void PickRow(TestUi& ui, win::HWND dialog, int id, const std::string& row) {
  auto* list = Cast<TDialogList>(Item(dialog, id));
  for (int i = 0; i < list->Count(); ++i)
    if (list->Items()[static_cast<size_t>(i)].text == row) {
      list->SetTopIndex(i);
      ui.Click(list, TPoint{20, 2 + (i - list->TopIndex()) * list->ItemHeight() + list->ItemHeight() / 2});
      return;
    }
  ADD_FAILURE() << "no row " << row;
}

}  // namespace zyk
