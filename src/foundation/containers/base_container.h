// The container family's base: change links that controls register with a
// container, the container that tells them of its changes, and the list item
// with its standard header.
//
// A container tells its links on every change, also inside BeginUpdate (which
// holds back only OnChange). A change inside one item never reaches the links:
// it fires the container's OnChange with the item as sender.
//
// The standard item header: a flag byte (bit 0 compressed, bit 1 description
// follows, bit 2 identifier follows, bit 3 data follows, bits 4-7 the kind's),
// the description as a string record, the identifier as a 32-bit integer
// record, then the kind's data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/foundation/base/change_object.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

class TStream;
class TReader;
class TZYKBaseContainer;

ZYK_ENUM(TZYKListItemClassType, icImageList, icBitmap, icWave, icStringList, icRTF, icInvalid)
ZYK_ENUM(TZYKContainerSource, sdComponent, sdFile, sdAppResource, sdLibResource, sdPath)

/// Flag bits of the standard item header.
constexpr uint8_t ZYKItemFlagCompressed = 0x01;
constexpr uint8_t ZYKItemFlagDescription = 0x02;
constexpr uint8_t ZYKItemFlagIdent = 0x04;
constexpr uint8_t ZYKItemFlagData = 0x08;

/// What a control owns and registers with a container to hear of its changes.
/// Freeing either side first is safe: a freed link leaves every list it was
/// in, and a freed container leaves its links unregistered (Sender nil).
class TZYKChangeLink : public TObject {
  ZYK_CLASS(TZYKChangeLink, TObject)

 public:
  /// Calls OnChange with Sender when assigned.
  virtual void Change();
  TZYKBaseContainer* Sender() const { return sender_; }

  TNotifyEvent OnChange;

 protected:
  void Destroy() override;

 private:
  friend class TZYKBaseContainer;
  TZYKBaseContainer* sender_ = nullptr;
  /// Every container that lists this link, once per registration.
  std::vector<TZYKBaseContainer*> registrations_;
};

class TZYKBaseContainer : public TZYKComponent {
  ZYK_CLASS(TZYKBaseContainer, TZYKComponent)

 public:
  /// Appends the link (no duplicate test: a link registered twice is told twice).
  void RegisterChanges(TZYKChangeLink* value);
  /// Removes the first registration of the link and clears its Sender; ignores a link not listed.
  void UnRegisterChanges(TZYKChangeLink* value);
  /// Tells every link in registration order, then fires OnChange unless updating.
  void Change() override;
  int LinkCount() const { return static_cast<int>(links_.size()); }

 protected:
  void Destroy() override;

 private:
  friend class TZYKChangeLink;
  /// Drops every registration of a link being freed.
  void ForgetLink(TZYKChangeLink* link);
  std::vector<TZYKChangeLink*> links_;
};

class TZYKListItem : public TZYKComponent {
  ZYK_CLASS(TZYKListItem, TZYKComponent)

 public:
  virtual void FreeData() = 0;
  virtual bool GetEmpty() = 0;
  virtual void ReadData(TStream& stream) = 0;
  virtual void WriteData(TStream& stream) = 0;
  /// The header's flag byte; the base sets bits 0 to 2, each kind adds its own.
  virtual uint8_t WriteFlag();

  /// The position in the owning container, -1 when the owner is none.
  int GetIndex() const;
  /// Copies Compressed, Description and Ident; tells nothing.
  void AssignStd(TZYKListItem* source);
  /// Reads the standard header and answers its flag byte. Fields the header
  /// does not carry are reset.
  uint8_t ReadStd(TStream& stream);
  void WriteStd(TStream& stream);
  void LoadFromStream(TStream& stream) { ReadData(stream); }
  void SaveToStream(TStream& stream) { WriteData(stream); }

  /// The item's own OnChange, then the owning container's Update with the item.
  void Change() override;
  /// Read from a form file under a container, the item adds itself to it first.
  void ReadState(TReader& reader) override;

  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& value) { description_ = value; }
  uint16_t Ident() const { return ident_; }
  void SetIdent(uint16_t value) { ident_ = value; }
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }

 private:
  std::string description_;
  uint16_t ident_ = 0;
  bool compressed_ = false;
};

}  // namespace zyk
