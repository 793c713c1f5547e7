// The string list: a container whose items each hold lines of text.
//
// Item data after the standard header: when the item has lines (flag $08),
// the string-list record, compressed when the item's Compressed is set.
#pragma once

#include <zyk/foundation/containers/custom_container.h>
#include <zyk/platform/rtl/lists/strings_list.h>

namespace zyk {

class TZYKStringListItem : public TZYKListItem {
  ZYK_CLASS(TZYKStringListItem, TZYKListItem)

 public:
  void Create(TComponent* owner) override;

  TStrings* Items() const;
  /// Copies the lines.
  void SetItems(TStrings* value);
  /// A TStrings source copies only its lines; an item copies header fields and lines.
  void Assign(TPersistent* source) override;

  void FreeData() override;
  bool GetEmpty() override;
  uint8_t WriteFlag() override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

 protected:
  void Destroy() override;
  void DefineProperties(TFiler& filer) override;

 private:
  Owned<TStringList> items_;
};

class TZYKStringList : public TZYKCustomContainer {
  ZYK_CLASS(TZYKStringList, TZYKCustomContainer)

 public:
  void Create(TComponent* owner) override;
  TZYKStringListItem* Items(int index) const {
    return static_cast<TZYKStringListItem*>(TZYKCustomContainer::Items(index));
  }
};

}  // namespace zyk
