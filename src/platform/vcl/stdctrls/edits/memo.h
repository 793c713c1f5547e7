// Memos: edits of many lines, with their lines as a string list, word wrapping and scroll bars.
#pragma once

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {

ZYK_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

class TCustomMemo;

/// The lines of a memo, read and written in the memo itself. A last empty line (text that ends with a
/// line break) is not counted.
class TMemoStrings : public TStrings {
  ZYK_CLASS(TMemoStrings, TStrings)

 public:
  void Create(TCustomMemo* memo);
  int Count() const override;
  void Insert(int index, const std::string& text) override;
  void Delete(int index) override;
  void Clear() override;
  void SetText(std::string_view text) override;

 protected:
  std::string Get(int index) const override;
  void Put(int index, const std::string& text) override;
  /// Between BeginUpdate and EndUpdate the memo shows the lines once, at the end.
  void SetUpdateState(bool updating) override;

 private:
  TCustomMemo* memo_ = nullptr;
};

class TCustomMemo : public TCustomEdit {
  ZYK_CLASS(TCustomMemo, TCustomEdit)

 public:
  void Create(TComponent* owner) override;

  TStrings& Lines() const { return *lines_; }
  void SetLines(TStrings* value) { lines_->Assign(value); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  /// Non-client scroll bars of the window.
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  /// Lines break at the right edge (not with a horizontal scroll bar).
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  /// Off: Return presses the form's default button, and Ctrl+Return breaks the line.
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool value);
  /// On: Tab types a tab instead of moving the focus.
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool value) { wantTabs_ = value; }

 protected:
  void Destroy() override;
  void CreateParams(TCreateParams& params) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  win::LRESULT GetDialogCode() override;

  friend class TMemoStrings;

 private:
  Owned<TMemoStrings> lines_;
  TAlignment alignment_ = taLeftJustify;
  TScrollStyle scrollBars_ = ssNone;
  bool wordWrap_ = true;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
};

class TMemo : public TCustomMemo {
  ZYK_CLASS(TMemo, TCustomMemo)
  void Anchor() override;
};

}  // namespace zyk
