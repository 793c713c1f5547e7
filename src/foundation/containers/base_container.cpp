/*
 * Keeps the registrations between containers and change links, spreads change notices, and reads
 * and writes the standard header of list items. A registration is recorded on both sides, in the
 * container's links_ and the link's registrations_, and the two lists must be edited together so
 * that either object can go first. Notices may run handlers that free objects, so the Change
 * methods of container and item check that they are still alive before going on.
 */
#include <zyk/foundation/containers/base_container.h>

#include <algorithm>

#include <zyk/foundation/containers/custom_container.h>
#include <zyk/foundation/streams/stream_records.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TZYKChangeLink)
void TZYKChangeLink::Describe(ClassBuilder<TZYKChangeLink>&) {}
ZYK_CLASS_DEFINITION(TZYKBaseContainer)
void TZYKBaseContainer::Describe(ClassBuilder<TZYKBaseContainer>&) {}
ZYK_CLASS_DEFINITION(TZYKListItem)
void TZYKListItem::Describe(ClassBuilder<TZYKListItem>&) {}

void TZYKChangeLink::Change() {
  if (OnChange) OnChange(sender_);
}

void TZYKChangeLink::Destroy() {
  // Copied: each container's ForgetLink edits the list.
  const std::vector<TZYKBaseContainer*> registrations = registrations_;
  // A container registered twice appears twice in the copy; its second ForgetLink finds nothing
  // left to erase.
  for (TZYKBaseContainer* container : registrations) container->ForgetLink(this);
  sender_ = nullptr;
  TObject::Destroy();
}

void TZYKBaseContainer::RegisterChanges(TZYKChangeLink* value) {
  if (!value) return;
  // The latest registration sets the Sender, also for a link that is listed in several containers.
  value->sender_ = this;
  value->registrations_.push_back(this);
  links_.push_back(value);
}

void TZYKBaseContainer::UnRegisterChanges(TZYKChangeLink* value) {
  // The search compares pointers only, so a null or unlisted link is never dereferenced.
  const auto at = std::find(links_.begin(), links_.end(), value);
  if (at == links_.end()) return;
  links_.erase(at);
  value->sender_ = nullptr;
  auto& mine = value->registrations_;
  // The entry is there because RegisterChanges adds to both lists; erasing at end() would be
  // undefined.
  mine.erase(std::find(mine.begin(), mine.end(), this));
}

void TZYKBaseContainer::ForgetLink(TZYKChangeLink* link) {
  // Removes all entries at once, where UnRegisterChanges removes one.
  std::erase(links_, link);
  std::erase(link->registrations_, this);
  if (link->sender_ == this) link->sender_ = nullptr;
}

void TZYKBaseContainer::Change() {
  // A handler may free a link, register others, or free this container:
  // walk a copy, and call only links still listed with a container still alive.
  const Weak<TZYKBaseContainer> self(this);
  const std::vector<TZYKChangeLink*> links = links_;
  for (TZYKChangeLink* link : links) {
    if (!self) return;
    if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->Change();
  }
  if (self) TZYKComponent::Change();
}

// Each UnRegisterChanges call shortens links_ by one, so the loop ends, also with duplicate
// registrations.
void TZYKBaseContainer::Destroy() {
  while (!links_.empty()) UnRegisterChanges(links_.back());
  TZYKComponent::Destroy();
}

uint8_t TZYKListItem::WriteFlag() {
  uint8_t flag = 0;
  if (compressed_) flag |= ZYKItemFlagCompressed;
  if (!description_.empty()) flag |= ZYKItemFlagDescription;
  if (ident_ != 0) flag |= ZYKItemFlagIdent;
  return flag;
}

int TZYKListItem::GetIndex() const {
  const auto* container = dynamic_cast<const TZYKCustomContainer*>(Owner());
  return container ? container->IndexOf(this) : -1;
}

void TZYKListItem::AssignStd(TZYKListItem* source) {
  compressed_ = source->compressed_;
  description_ = source->description_;
  ident_ = source->ident_;
}

uint8_t TZYKListItem::ReadStd(TStream& stream) {
  const uint8_t flag = stReadByte(stream);
  compressed_ = (flag & ZYKItemFlagCompressed) != 0;
  description_.clear();
  if (flag & ZYKItemFlagDescription) stReadString(stream, description_);
  ident_ = 0;
  // Only the low 16 bits of the record are kept: 0x12345 becomes 0x2345.
  if (flag & ZYKItemFlagIdent) ident_ = static_cast<uint16_t>(static_cast<uint32_t>(stReadInteger(stream)));
  return flag;
}

void TZYKListItem::WriteStd(TStream& stream) {
  // The call is virtual, so the bits of the derived kind are in the byte too. The records must
  // follow in the order in which ReadStd consumes them.
  const uint8_t flag = WriteFlag();
  stWriteByte(stream, flag);
  if (flag & ZYKItemFlagDescription) stWriteString(stream, description_);
  if (flag & ZYKItemFlagIdent) stWriteInteger(stream, ident_);
}

void TZYKListItem::Change() {
  // An OnChange handler may free this item, after which Owner() could no longer be called.
  const Weak<TZYKListItem> self(this);
  TZYKComponent::Change();
  if (!self) return;
  if (auto* container = dynamic_cast<TZYKCustomContainer*>(Owner())) container->Update(this);
}

void TZYKListItem::ReadState(TReader& reader) {
  if (auto* container = dynamic_cast<TZYKCustomContainer*>(reader.Parent())) container->Add(this);
  TZYKComponent::ReadState(reader);
}

}  // namespace zyk
