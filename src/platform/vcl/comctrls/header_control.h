// Header controls: a row of captioned sections above columns, sized by dragging their dividers.
#pragma once

#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/vcl/controls/win_control.h>

namespace zyk {

class THeaderControl;
class THeaderSection;

ZYK_ENUM(THeaderSectionStyle, hsText, hsOwnerDraw)
ZYK_ENUM(TSectionTrackState, tsTrackBegin, tsTrackMove, tsTrackEnd)

using TSectionNotifyEvent = Event<void(THeaderControl* header, THeaderSection* section)>;
/// Width may be changed by the handler; the section takes it.
using TSectionTrackEvent =
    Event<void(THeaderControl* header, THeaderSection* section, int& width, TSectionTrackState state)>;
using TDrawSectionEvent = Event<void(THeaderControl* header, THeaderSection* section, const TRect& rect, bool pressed)>;
/// A section told by its number and its new width.
using TSectionEvent = Event<void(TObject* sender, int section, int width)>;

class THeaderSection : public TCollectionItem {
  ZYK_CLASS(THeaderSection, TCollectionItem)

 public:
  void Create(TCollection* collection) override;
  void Assign(TPersistent* source) override;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  /// Pixels; kept between MinWidth and MaxWidth.
  int Width() const { return width_; }
  void SetWidth(int value);
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int value);
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  /// hsOwnerDraw sections are painted by OnDrawSection.
  THeaderSectionStyle Style() const { return style_; }
  void SetStyle(THeaderSectionStyle value);
  /// Whether a click presses the section and fires OnSectionClick.
  bool AllowClick() const { return allowClick_; }
  void SetAllowClick(bool value) { allowClick_ = value; }
  /// The left and right edges in the header, from the widths of the sections before.
  int Left() const;
  int Right() const { return Left() + width_; }
  std::string DisplayName() const override { return text_.empty() ? Inherited::DisplayName() : text_; }

 private:
  std::string text_;
  int width_ = 50;
  int minWidth_ = 0;
  int maxWidth_ = 10000;
  TAlignment alignment_ = taLeftJustify;
  THeaderSectionStyle style_ = hsText;
  bool allowClick_ = true;
};

class THeaderSections : public TOwnedCollection {
  ZYK_CLASS(THeaderSections, TOwnedCollection)

 public:
  void Create(THeaderControl* header);
  THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
  THeaderSection* Items(int index) const { return static_cast<THeaderSection*>(TCollection::Items(index)); }
  THeaderSection* operator[](int index) const { return Items(index); }
  THeaderControl* Header() const { return header_; }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  THeaderControl* header_ = nullptr;
};

class THeaderControl : public TCustomControl {
  ZYK_CLASS(THeaderControl, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  THeaderSections& Sections() const { return *sections_; }
  void SetSections(THeaderSections* value) { sections_->Assign(value); }
  /// Whether the section under the pointer shows its caption in the highlight colour.
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool value);
  /// The section under a client point, or -1.
  int SectionAt(TPoint point) const;
  /// The section whose right divider lies within reach of a client x, or -1.
  int DividerAt(int x) const;
  /// Index of the section the pointer is over while HotTrack; -1 for none.
  int HotSection() const { return hot_; }

  TSectionNotifyEvent OnSectionClick;
  TSectionNotifyEvent OnSectionResize;
  TSectionTrackEvent OnSectionTrack;
  TDrawSectionEvent OnDrawSection;

 protected:
  void Destroy() override;
  void Paint() override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  virtual void SectionClick(THeaderSection* section) { OnSectionClick(this, section); }
  virtual void SectionResize(THeaderSection* section) { OnSectionResize(this, section); }
  virtual void SectionTrack(THeaderSection* section, int& width, TSectionTrackState state) {
    OnSectionTrack(this, section, width, state);
  }
  virtual void DrawSection(THeaderSection* section, const TRect& rect, bool pressed);

 private:
  void Track(int x, TSectionTrackState state);
  void EndDrag();
  void SetHot(int index);
  Owned<THeaderSections> sections_;
  bool hotTrack_ = false;
  int hot_ = -1;
  int pressed_ = -1;  // section held down by the mouse
  bool pressedInside_ = false;
  int tracking_ = -1;    // section whose divider is being dragged
  int trackOffset_ = 0;  // pointer's distance from the divider when the drag began
};

}  // namespace zyk
