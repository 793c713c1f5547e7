// The application's one shared set of lists, and the component that stores
// their content in a form file.
//
// At run time a container component loads its form-file blocks ("BitmapList",
// "ImageList", "WaveList", "StringList": each the list stream without index,
// stored when the list is not empty) straight into the global lists. At design
// time it keeps a private container whose changes are copied into the global
// one, so the designer shows what the program will show.
#pragma once

#include <array>

#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/string_list.h>
#include <zyk/foundation/containers/wave_list.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {

class TReader;
class TWriter;

class TZYKContainer : public TZYKBaseContainer {
  ZYK_CLASS(TZYKContainer, TZYKBaseContainer)

 public:
  void Create(TComponent* owner) override;

  TZYKBitmapList* BitmapList() const { return bitmapList_; }
  TZYKImageList* ImageList() const { return imageList_; }
  TZYKStringList* StringList() const { return stringList_; }
  TZYKWaveList* WaveList() const { return waveList_; }
  /// Copy the given list into the owned one.
  void SetBitmapList(TZYKBitmapList* value) { bitmapList_->Assign(value); }
  void SetImageList(TZYKImageList* value) { imageList_->Assign(value); }
  void SetStringList(TZYKStringList* value) { stringList_->Assign(value); }
  void SetWaveList(TZYKWaveList* value) { waveList_->Assign(value); }

  /// The four lists in the order of their form-file blocks: bitmap, image, wave, string list.
  std::array<TZYKCustomContainer*, 4> Lists() const { return {bitmapList_, imageList_, waveList_, stringList_}; }

  /// A list's change: at design time copied into the global container, then told to this one's links.
  void GetChange(TObject* sender) override;

 protected:
  void Destroy() override;

 private:
  TZYKBitmapList* bitmapList_ = nullptr;
  TZYKImageList* imageList_ = nullptr;
  TZYKStringList* stringList_ = nullptr;
  TZYKWaveList* waveList_ = nullptr;
};

/// The global container: made when ZYKContainerUnit is initialised, freed when it is finalised.
extern TZYKContainer* ZYKContainer;
extern const TUnit ZYKContainerUnit;

class TZYKContainerCtrl : public TZYKComponent {
  ZYK_CLASS(TZYKContainerCtrl, TZYKComponent)

 public:
  /// At design time a second one on a form, or one on no form, raises ZYKEOneInstError.
  void Create(TComponent* owner) override;
  TZYKContainer* Container() const { return container_; }

 protected:
  void Destroy() override;
  void Notification(TComponent* component, TOperation operation) override;
  void DefineProperties(TFiler& filer) override;

 private:
  TZYKContainer* container_ = nullptr;
  bool refused_ = false;
};

/// Writes "ZYKBML30" for the global bitmap list, "ZYKIML30" for the global image list, nothing otherwise.
void ZYKWriteGlobalIdent(TWriter& writer, TZYKCustomImageList* list);
/// The global list the text names; nullptr for any other text.
TZYKCustomImageList* ZYKReadGlobalIdent(TReader& reader);
/// Whether the list is one of the global container's two image lists.
bool ZYKIsGlobalIdent(const TZYKCustomImageList* list);

}  // namespace zyk
