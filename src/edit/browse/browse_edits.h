// The single-line edits whose side button opens a dialog and writes its answer into the text: the calendar edit
// (a mask edit of dates), the colour edit, the folder edit and the open-file and save-file edits. The text is
// replaced whole, and only when the user confirms.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/edit/mask/mask_edit.h>
#include <zyk/edit/single/custom_edit.h>
#include <zyk/forms/dialogs/browse_dialog.h>
#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

/// A single-line edit with one side button that runs DoOnBrowseClick.
class TZYKCustomBrowseEdit : public TZYKCustomEdit {
  ZYK_CLASS(TZYKCustomBrowseEdit, TZYKCustomEdit)

 public:
  void Create(TComponent* owner) override;
  /// The side button's click: runs the dialog of the edit. Empty here.
  virtual void DoOnBrowseClick(TObject* sender, int32_t index);

 protected:
  /// The button's glyph, as one of the library's kinds.
  void SetButtonGlyph(TZYKGlyphKind kind);
};

/// A date edit whose side button opens the calendar dialog.
class TZYKCalendarEdit : public TZYKCustomMaskEdit {
  ZYK_CLASS(TZYKCalendarEdit, TZYKCustomMaskEdit)

 public:
  /// An edit made in code is a date edit at once; one read from a form becomes one when it is loaded.
  void Create(TComponent* owner) override;
  void Loaded() override;
  void DoOnBrowseClick(TObject* sender);

  bool CloseDlgOnDblClick() const { return closeDlgOnDblClick_; }
  void SetCloseDlgOnDblClick(bool value) { closeDlgOnDblClick_ = value; }
  bool AddActualDateButton() const { return addActualDateButton_; }
  void SetAddActualDateButton(bool value) { addActualDateButton_ = value; }

 private:
  bool closeDlgOnDblClick_ = false;
  bool addActualDateButton_ = false;
};

ZYK_ENUM(TZYKColorEditPaint, ceText, ceColoredText, ceTextColor, ceColorText, ceColor)

/// A read-only edit of a colour name, with the colour shown as the text's colour or as a bar beside or over it.
class TZYKColorEdit : public TZYKCustomBrowseEdit {
  ZYK_CLASS(TZYKColorEdit, TZYKCustomBrowseEdit)

 public:
  static constexpr int kColorBarWidth = 0, kColorBarHeight = 1;

  void Create(TComponent* owner) override;
  void DoOnBrowseClick(TObject* sender, int32_t index) override;

  TColorDialogOptions Options() const { return options_; }
  void SetOptions(TColorDialogOptions value) { options_ = value; }
  TStrings* CustomColors() const;
  void SetCustomColors(TStrings* value);
  TZYKColorEditPaint PaintStyle() const { return paintStyle_; }
  /// ceColor makes the edit read-only.
  void SetPaintStyle(TZYKColorEditPaint value);
  int32_t GetBarSize(int index) const { return index == kColorBarWidth ? colorBarWidth_ : colorBarHeight_; }
  void SetBarSize(int index, int32_t value);
  int32_t ColorBarWidth() const { return colorBarWidth_; }
  /// -1: the height of the paint rectangle.
  int32_t ColorBarHeight() const { return colorBarHeight_; }

  /// The colour the text names; red for an empty text or one that names none.
  TColor ShownColor() const;

 protected:
  void Destroy() override;
  void DrawText(int32_t pos) override;
  void ModifyTextRect() override;

 private:
  /// The text names a colour: when it does not, it becomes "clRed".
  void MakeTextAColor();
  void DrawBar();

  Owned<TStringList> customColors_;
  TColorDialogOptions options_;
  TZYKColorEditPaint paintStyle_ = ceText;
  int32_t colorBarHeight_ = -1;
  int32_t colorBarWidth_ = 30;
};

/// A folder edit: its side button opens the folder browser.
class TZYKBrowseEdit : public TZYKCustomBrowseEdit {
  ZYK_CLASS(TZYKBrowseEdit, TZYKCustomBrowseEdit)

 public:
  void Create(TComponent* owner) override;
  void DoOnBrowseClick(TObject* sender, int32_t index) override;

  TZYKBrowseDlgOptions Options() const { return options_; }
  void SetOptions(TZYKBrowseDlgOptions value) { options_ = value; }
  TZYKSystemFolders StartFolder() const { return startFolder_; }
  void SetStartFolder(TZYKSystemFolders value) { startFolder_ = value; }
  /// The browser opens at the folder in the text, when there is one.
  bool StartWithLast() const { return startWithLast_; }
  void SetStartWithLast(bool value) { startWithLast_ = value; }

 private:
  TZYKBrowseDlgOptions options_{doReturnFileSysDirs, doShowPath};
  TZYKSystemFolders startFolder_ = bfoDesktopExpanded;
  bool startWithLast_ = false;
};

/// What the open-file and save-file edits hand to their dialogs.
class TZYKFileEdit : public TZYKCustomBrowseEdit {
  ZYK_CLASS(TZYKFileEdit, TZYKCustomBrowseEdit)

 public:
  void DoOnBrowseClick(TObject* sender, int32_t index) override;

  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& value) { initialDir_ = value; }
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& value) { filter_ = value; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& value) { defaultExt_ = value; }

 protected:
  /// The glyph: one half of the file edits' picture.
  void TakeGlyph(bool saveHalf);
  /// The dialog to run, owned by the application.
  virtual TOpenDialog* MakeDialog() = 0;

 private:
  TOpenOptions options_{ofHideReadOnly};
  std::string title_;
  std::string initialDir_;
  std::string filter_;
  std::string defaultExt_;
};

class TZYKFileOpenEdit : public TZYKFileEdit {
  ZYK_CLASS(TZYKFileOpenEdit, TZYKFileEdit)

 public:
  void Create(TComponent* owner) override;

 protected:
  TOpenDialog* MakeDialog() override;
};

class TZYKFileSaveEdit : public TZYKFileEdit {
  ZYK_CLASS(TZYKFileSaveEdit, TZYKFileEdit)

 public:
  void Create(TComponent* owner) override;

 protected:
  TOpenDialog* MakeDialog() override;
};

}  // namespace zyk
