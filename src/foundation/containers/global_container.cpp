/*
 * Holds the shared set of lists and ties it to the form files. Each list reports its changes to
 * GetChange of the container that owns it, which at design time copies the changed list into the
 * global container before telling its own links. TZYKContainerCtrl decides which container the
 * form-file blocks are read into and written from: a private one when designing, the global one
 * otherwise.
 */
#include <zyk/foundation/containers/global_container.h>

#include <zyk/foundation/base/one_instance.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk {

// nullptr before the unit is initialised and again after it is finalised, which is why the code
// below tests it.
TZYKContainer* ZYKContainer = nullptr;

const TUnit ZYKContainerUnit{"zykcontainer",
                             [] { ZYKContainer = New<TZYKContainer>(nullptr); },
                             [] {
                               if (ZYKContainer) ZYKContainer->Free();
                               ZYKContainer = nullptr;
                             },
                             {}};

ZYK_CLASS_DEFINITION(TZYKContainer)
void TZYKContainer::Describe(ClassBuilder<TZYKContainer>&) {}
ZYK_CLASS_DEFINITION(TZYKContainerCtrl)
void TZYKContainerCtrl::Describe(ClassBuilder<TZYKContainerCtrl>&) {}

namespace {

template <class List>
List* MakeList(TZYKContainer* owner) {
  List* list = New<List>(owner);
  list->OnChange = TNotifyEvent::Bind(owner, &TZYKContainer::GetChange);
  return list;
}

/// The block name of a list: its class name without the first four characters.
std::string BlockName(const TObject& list) { return list.ClassName().substr(4); }

}  // namespace

void TZYKContainer::Create(TComponent* owner) {
  TZYKBaseContainer::Create(owner);
  bitmapList_ = MakeList<TZYKBitmapList>(this);
  imageList_ = MakeList<TZYKImageList>(this);
  stringList_ = MakeList<TZYKStringList>(this);
  waveList_ = MakeList<TZYKWaveList>(this);
}

// OnChange is cut first, so a change told while a list is freed cannot reach GetChange of a
// container being taken apart. A list that Create never got to make is still nullptr.
void TZYKContainer::Destroy() {
  for (TZYKCustomContainer* list : Lists()) {
    if (!list) continue;
    list->OnChange = nullptr;
    list->Free();
  }
  bitmapList_ = nullptr;
  imageList_ = nullptr;
  stringList_ = nullptr;
  waveList_ = nullptr;
  TZYKBaseContainer::Destroy();
}

void TZYKContainer::GetChange(TObject* sender) {
  // The last test ends the chain: Assign makes the global list report to its own GetChange, where
  // nothing is copied again. A sender that is an item, as Update passes, matches no list and is
  // only told on.
  if (ComponentState().Contains(csDesigning) && ZYKContainer && ZYKContainer != this) {
    if (sender == bitmapList_) {
      ZYKContainer->BitmapList()->Assign(bitmapList_);
    } else if (sender == imageList_) {
      ZYKContainer->ImageList()->Assign(imageList_);
    } else if (sender == waveList_) {
      ZYKContainer->WaveList()->Assign(waveList_);
    } else if (sender == stringList_) {
      ZYKContainer->StringList()->Assign(stringList_);
    }
  }
  TZYKBaseContainer::GetChange(sender);
}

void TZYKContainerCtrl::Create(TComponent* owner) {
  TZYKComponent::Create(owner);
  const bool designing = ComponentState().Contains(csDesigning);
  if (designing && ZYKCheckForSameClass(owner, StaticClass(), false)) {
    // Set before the throw so that the removal of this refused component does not make
    // Notification clear the lists the first one filled.
    refused_ = true;
    throw ZYKEOneInstError(ClassName(), 0);
  }
  container_ = designing ? New<TZYKContainer>(this) : ZYKContainer;
}

void TZYKContainerCtrl::Destroy() {
  // Only the private container is freed here; the global one belongs to the unit.
  if (ComponentState().Contains(csDesigning) && container_ && container_ != ZYKContainer) container_->Free();
  container_ = nullptr;
  TZYKComponent::Destroy();
}

void TZYKContainerCtrl::Notification(TComponent* component, TOperation operation) {
  TZYKComponent::Notification(component, operation);
  if (component == this && operation == opRemove && !refused_ && ComponentState().Contains(csDesigning) &&
      ZYKContainer) {
    for (TZYKCustomContainer* list : ZYKContainer->Lists()) list->Clear();
  }
}

void TZYKContainerCtrl::DefineProperties(TFiler& filer) {
  TZYKComponent::DefineProperties(filer);
  if (!container_) return;
  for (TZYKCustomContainer* list : container_->Lists()) {
    // The block name comes from the class name, "TZYKBitmapList" giving "BitmapList", so renaming
    // a list class cuts it off from blocks already stored. An empty list writes no block.
    filer.DefineBinaryProperty(
        BlockName(*list), [list](TStream& s) { list->LoadFromStream(s); },
        [list](TStream& s) { list->SaveToStream(s); }, !list->Empty());
  }
}

void ZYKWriteGlobalIdent(TWriter& writer, TZYKCustomImageList* list) {
  // Nothing is written for a list outside the global container, yet ZYKReadGlobalIdent always
  // takes one string. The caller has to tell the cases apart, for instance with ZYKIsGlobalIdent.
  if (!ZYKContainer || !list) return;
  if (list == ZYKContainer->BitmapList()) {
    writer.WriteString(ZYKListSignature(icBitmap));
  } else if (list == ZYKContainer->ImageList()) {
    writer.WriteString(ZYKListSignature(icImageList));
  }
}

TZYKCustomImageList* ZYKReadGlobalIdent(TReader& reader) {
  // Read before the test, so the reader moves past the string even without a global container.
  const std::string text = reader.ReadString();
  if (!ZYKContainer) return nullptr;
  if (text == ZYKListSignature(icBitmap)) return ZYKContainer->BitmapList();
  if (text == ZYKListSignature(icImageList)) return ZYKContainer->ImageList();
  return nullptr;
}

bool ZYKIsGlobalIdent(const TZYKCustomImageList* list) {
  return list && ZYKContainer && (list == ZYKContainer->BitmapList() || list == ZYKContainer->ImageList());
}

}  // namespace zyk
