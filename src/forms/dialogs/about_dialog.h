// The about box: the program's name, version, description, copyright, a link, an icon and the machine's memory and
// processors, in a form of its own or in the shell's about box.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/forms/dialogs/base_dialog.h>
#include <zyk/platform/vcl/graphics/icon.h>

namespace zyk {

ZYK_ENUM(TZYKAboutStyle, bsStandard, bsZYK)
ZYK_ENUM(TZYKAboutIconStyle, isNone, isStandard, isExtended)

/// The texts of an about box, worked out from its properties, the version record and the application object.
struct TZYKAboutTexts {
  std::string appName;
  std::string copyright;
  std::string version;
  std::string description;
};

/// The system-information caption and value texts (lines broken by CR): on the NT family memory and processors,
/// otherwise memory and free resources. The memory figure is the full byte count in KB, truncated.
void ZYKAboutSystemTexts(bool nt, uint64_t memoryBytes, int processors, const std::string& processor,
                         int freeResources, std::string& caption, std::string& value);
/// The first `count` characters of `text`, cut at a whole character.
std::string ZYKCutCharacters(const std::string& text, size_t count);

class TZYKAboutDlg : public TZYKBaseDialog {
  ZYK_CLASS(TZYKAboutDlg, TZYKBaseDialog)

 public:
  void Create(TComponent* owner) override;
  bool Execute() override;
  /// In the own style `parent` is the control the form is placed over; in the standard style its window owns the
  /// shell's box. True once the own form has closed; in the standard style, the shell's answer.
  bool ExecuteEnh(TWinControl* parent);

  const std::string& Appname() const { return appname_; }
  void SetAppname(const std::string& value) { appname_ = value; }
  int32_t AppNameSize() const { return appNameSize_; }
  void SetAppNameSize(int32_t value) { appNameSize_ = value; }
  /// May hold line breaks.
  const std::string& Copyright() const { return copyright_; }
  void SetCopyright(const std::string& value) { copyright_ = value; }
  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& value) { description_ = value; }
  TZYKAboutIconStyle IconStyle() const { return iconStyle_; }
  void SetIconStyle(TZYKAboutIconStyle value) { iconStyle_ = value; }
  /// A link under the copyright, opened as an internet address.
  const std::string& Jump() const { return jump_; }
  void SetJump(const std::string& value) { jump_ = value; }
  TZYKAboutStyle Style() const { return style_; }
  void SetStyle(TZYKAboutStyle value) { style_ = value; }
  /// Fills an empty copyright and version from the application object's company and version.
  bool UseDefault() const { return useDefault_; }
  void SetUseDefault(bool value) { useDefault_ = value; }
  /// Fills empty texts from the program's version record.
  bool UseResInfo() const { return useResInfo_; }
  void SetUseResInfo(bool value) { useResInfo_ = value; }
  /// Shown as it stands.
  const std::string& Version() const { return version_; }
  void SetVersion(const std::string& value) { version_ = value; }
  /// Empty means the application's icon.
  TIcon* Icon() const { return icon_.Get(); }
  void SetIcon(TIcon* value) { icon_->Assign(value); }

  /// The texts this box shows now.
  TZYKAboutTexts Texts() const;

 protected:
  void Destroy() override;

 private:
  bool ExecuteStandard(TWinControl* parent, const TZYKAboutTexts& texts);
  bool ExecuteOwn(TWinControl* parent, const TZYKAboutTexts& texts);

  std::string appname_;
  std::string copyright_;
  std::string jump_;
  std::string description_;
  bool useDefault_ = false;
  Owned<TIcon> icon_;
  TZYKAboutIconStyle iconStyle_ = isExtended;
  int32_t appNameSize_ = 22;
  TZYKAboutStyle style_ = bsZYK;
  std::string version_;
  bool useResInfo_ = false;
};

}  // namespace zyk
