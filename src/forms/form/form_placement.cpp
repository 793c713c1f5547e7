// The form add-on's saved placement: chained into the form's show and destruction events, it restores the
// placement, colour and font when the form shows and saves them when it is destroyed.
#include <zyk/forms/form/detail/form_chain.h>
#include <zyk/forms/form/detail/placement_value.h>
#include <zyk/forms/form/zyk_form.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/settings/font_text.h>
#include <zyk/foundation/windows/positioning.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

void TZYKForm::Destroy() {
  if (chain_) {
    TForm* form = chain_->form;
    const bool ownShow = form->OnShow == chain_->OwnShow(), ownDestroy = form->OnDestroy == chain_->OwnDestroy();
    if (ownShow) form->OnShow = chain_->savedShow;
    if (ownDestroy) form->OnDestroy = chain_->savedDestroy;
    if (ownShow && ownDestroy) {
      chain_->Free();
    } else {
      // A handler chained later calls through this one, which from now on only passes the events on.
      chain_->component = nullptr;
    }
    chain_ = nullptr;
  }
  autoDock_.Reset();
  Inherited::Destroy();
}

void TZYKForm::ReadState(TReader& reader) {
  Inherited::ReadState(reader);
  // The form's own handlers are resolved only once the whole form is read: the chaining waits for Loaded.
  if (!ComponentState().Contains(csDesigning) && Enabled()) {
    restored_ = false;
    chainPending_ = true;
  }
}

void TZYKForm::Loaded() {
  Inherited::Loaded();
  if (std::exchange(chainPending_, false)) ChainFormEvents();
}

void TZYKForm::ChainFormEvents() {
  auto* form = Cast<TForm>(Owner());
  if (!form) return;
  if (!chain_) {
    chain_ = New<Chain>();
    chain_->component = this;
    chain_->form = form;
  }
  // Read again (an inherited form), the component leaves its own handlers alone: saving them as the previous
  // ones would make each show call itself without end.
  if (form->OnShow != chain_->OwnShow()) {
    chain_->savedShow = form->OnShow;
    form->OnShow = chain_->OwnShow();
  }
  if (form->OnDestroy != chain_->OwnDestroy()) {
    chain_->savedDestroy = form->OnDestroy;
    form->OnDestroy = chain_->OwnDestroy();
  }
}

void TZYKForm::SetIniLink(TZYKIniCtrl* value) {
  iniLink_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKForm::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove) {
    if (component == iniLink_) iniLink_ = nullptr;
    return;
  }
  if (auto* ini = Cast<TZYKIniCtrl>(component); ini && iniUse_ == ioUseLink && !iniLink_) SetIniLink(ini);
  auto* form = Cast<TForm>(Owner());
  if (component != this || !form) return;
  TZYKIniCtrl* only = nullptr;
  int count = 0;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* ini = Cast<TZYKIniCtrl>(form->Components(i))) {
      only = ini;
      ++count;
    }
  if (count == 1) SetIniLink(only);
}

TZYKIniCtrl* TZYKForm::Store() const {
  switch (iniUse_) {
    case ioUseLink:
      return iniLink_;
    case ioUseGlobal:
      return ZYKApplication ? ZYKApplication->IniCtrl() : nullptr;
    default:
      return nullptr;
  }
}

std::string TZYKForm::GetIniString() const {
  win::WINDOWPLACEMENT placement;
  win::GetWindowPlacement(Window(), &placement);
  return forms::EncodePlacement(placement);
}

void TZYKForm::SetIniString(const std::string& s) {
  auto* form = Cast<TForm>(Owner());
  if (!form) return;
  const bool any =
      iniSaveOptions_.Contains(soPos) || iniSaveOptions_.Contains(soSize) || iniSaveOptions_.Contains(soState);
  if (!any && form->Position() != poScreenCenter) return;
  const win::HWND window = Window();
  win::WINDOWPLACEMENT current;
  win::GetWindowPlacement(window, &current);
  const std::optional<win::WINDOWPLACEMENT> saved = forms::DecodePlacement(s);
  if (!saved) {
    if (options_.Contains(foAutoCenter)) ZYKCenterForm(form);
    if (OnNoRestoreData) OnNoRestoreData(this);
    return;
  }
  const forms::PlacementContext context{iniSaveOptions_, options_.Contains(foAutoShow),
                                        Bounds(form->Left(), form->Top(), form->Width(), form->Height()),
                                        TSize{Screen->Width(), Screen->Height()}};
  const win::WINDOWPLACEMENT merged = forms::MergePlacement(current, *saved, context);
  win::SetWindowPlacement(window, &merged);
}

void TZYKForm::ReadData() {
  TZYKIniCtrl* store = Store();
  auto* form = Cast<TForm>(Owner());
  if (!store || !form) return;
  // A store that cannot be read counts as one that holds nothing.
  const auto read = [&](const std::string& ident) {
    try {
      return store->ReadString(section_, ident, "");
    } catch (const Exception&) {
      return std::string();
    }
  };
  SetIniString(read(iniKey_));
  if (iniSaveOptions_.Contains(soColor))
    if (const std::string color = read(iniKey_ + "Color"); !color.empty()) {
      try {
        form->SetColor(StringToColor(color));
      } catch (const Exception&) {
        // not a colour: the form keeps its own
      }
    }
  if (iniSaveOptions_.Contains(soFont))
    if (const std::string font = read(iniKey_ + "Font"); !font.empty()) ZYKStringToFont(font, form->Font());
}

void TZYKForm::WriteData() {
  TZYKIniCtrl* store = Store();
  auto* form = Cast<TForm>(Owner());
  if (!store || !form) return;
  // The form is going: a store that cannot be written loses this run's placement, nothing more.
  try {
    store->WriteString(section_, iniKey_, GetIniString());
    if (iniSaveOptions_.Contains(soColor))
      store->WriteString(section_, iniKey_ + "Color", ColorToString(form->Color()));
    else
      store->DeleteKey(section_, iniKey_ + "Color");
    if (iniSaveOptions_.Contains(soFont))
      store->WriteString(section_, iniKey_ + "Font", ZYKFontToString(form->Font()));
    else
      store->DeleteKey(section_, iniKey_ + "Font");
  } catch (const Exception&) {
  }
}

void TZYKForm::ApplyShownLimits(TForm& form) {
  enum { kTrackMaxHeight, kTrackMaxWidth, kTrackMinHeight, kTrackMinWidth, kMaxHeight, kMaxWidth, kMaxPosX, kMaxPosY };
  const auto positive = [this](int index) { return resolved_[index] > 0; };
  if (form.WindowState() == wsNormal) {
    if (positive(kTrackMaxWidth) && form.Width() > resolved_[kTrackMaxWidth]) form.SetWidth(resolved_[kTrackMaxWidth]);
    if (positive(kTrackMaxHeight) && form.Height() > resolved_[kTrackMaxHeight])
      form.SetHeight(resolved_[kTrackMaxHeight]);
    if (positive(kTrackMinWidth) && form.Width() < resolved_[kTrackMinWidth]) form.SetWidth(resolved_[kTrackMinWidth]);
    if (positive(kTrackMinHeight) && form.Height() < resolved_[kTrackMinHeight])
      form.SetHeight(resolved_[kTrackMinHeight]);
  } else if (form.WindowState() == wsMaximized) {
    if (positive(kMaxPosX)) form.SetLeft(resolved_[kMaxPosX]);
    if (positive(kMaxPosY)) form.SetTop(resolved_[kMaxPosY]);
    if (positive(kMaxWidth)) form.SetWidth(resolved_[kMaxWidth]);
    if (positive(kMaxHeight)) form.SetHeight(resolved_[kMaxHeight]);
  }
}

void TZYKForm::DoFormShow(TObject*) {
  auto* form = Cast<TForm>(Owner());
  if (!form || ComponentState().Contains(csDesigning) || !Enabled()) return;
  if (options_.Contains(foRestoreOnce) && restored_) return;
  ReadData();
  restored_ = true;
  ApplyShownLimits(*form);
  if (options_.Contains(foTryAdaptRes)) AdaptResolution();
}

void TZYKForm::DoFormDestroy(TObject*) {
  if (Enabled() && !ComponentState().Contains(csDesigning)) WriteData();
}

}  // namespace zyk
