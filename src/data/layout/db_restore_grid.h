// Keeps the user's field layout of a data set (order, display widths, visibility) across runs of the program:
// restored when its form is created, saved when the form is destroyed, in one section of an ini control.
#pragma once

#include <string>

#include <zyk/controls/components/ini_component.h>
#include <zyk/platform/db/links/data_source.h>

namespace zyk {

ZYK_ENUM(TZYKDBRestoreGridOption, rgIndex, rgVisible, rgWidth)
using TZYKDBRestoreGridOptions = Set<TZYKDBRestoreGridOption>;

class TZYKDBRestoreGrid : public TZYKCustomIniComponent {
  ZYK_CLASS(TZYKDBRestoreGrid, TZYKCustomIniComponent)

 public:
  /// Takes the form's only data source and ini control, and names its section by them.
  void Create(TComponent* owner) override;
  TDataSource* DataSource() const { return dataSource_; }
  /// Setting none puts the default section back.
  void SetDataSource(TDataSource* value);
  /// Which parts of the layout a restore applies; a save writes all of them.
  TZYKDBRestoreGridOptions Options() const { return options_; }
  void SetOptions(TZYKDBRestoreGridOptions value) { options_ = value; }

  void RestoreState() override;
  void SaveState() override;
  void ReadData() { RestoreState(); }
  void WriteData() { SaveState(); }

  /// The value name of the field at `position`: "E" and the ini control's counter, or, from position 32 on
  /// with a letter counter, the decimal number (the letters from there on would read as the first ones again).
  static std::string ValueName(const TZYKIniCtrl& ini, int position);

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void CreateSectionDefault(std::string& section) override;

 private:
  TZYKIniCtrl* Store() const;
  TZYKDBRestoreGridOptions options_{rgIndex, rgVisible, rgWidth};
  TDataSource* dataSource_ = nullptr;
  std::string about_;
};

}  // namespace zyk
