// A label that shows a data set's state as text together with a matching state glyph: one of the eight glyphs of
// its own strip, or the item of that index in a linked image list.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/controls/labels/glyph_label.h>
#include <zyk/data/info/db_information_label.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {

class TBitmap;

/// The state glyph strip's resource: eight glyphs side by side, in the order inactive, browsing, editing,
/// inserting, setting key, calculating fields, filter, not available (empty).
inline constexpr int kZYKDBStateGlyphsResource = 16778;
/// The glyph of "not available".
inline constexpr int kZYKDBGlyphNotAvailable = 7;

class TZYKDBGlyphInfoLabel : public TZYKCustomGlyphLabel {
  ZYK_CLASS(TZYKDBGlyphInfoLabel, TZYKCustomGlyphLabel)

 public:
  void Create(TComponent* owner) override;

  TDataSource* Datasource() const { return parts_.DataSource(); }
  void SetDataSource(TDataSource* value);
  bool UseStandardCaption() const { return parts_.useStandardCaption; }
  void SetStandartCaption(bool value);
  int8_t InsertDB() const { return parts_.insertDB; }
  void SetInsertDB(int8_t value);
  int8_t InsertTabs() const { return parts_.insertTabs; }
  void SetInsertTabs(int8_t value);
  const std::string& Units() const { return parts_.units; }
  void SetUnits(const std::string& value);
  /// The label's own bevel, published in place of the base's.
  TZYKBevel& Bevel() const { return *bevel_; }
  void SetBevel(TZYKBevel* value) { bevel_->Assign(value); }
  bool GlyphTransparent() const { return glyphTransparent_; }
  void SetGlyphTransparent(bool value);
  TColor GlyphTransparentColor() const { return glyphTransparentColor_; }
  void SetGlyphTransparentColor(TColor value);
  TZYKDBInfoDataLink& DataLink() const { return parts_.Link(); }
  /// The picture the glyphs come from: the strip, or the image list's item of the state.
  TBitmap& Glyph() const { return *glyph_; }
  /// The width of one glyph of the strip: the glyph bitmap's width divided by 8.
  int GlyphWidth() const { return glyphWidth_; }

  /// Composes the line shown now into `text` and sets ImageIndex to the glyph of the state; always true.
  bool ReturnCaption(std::string& text);
  void GetLabelText(std::string& text) override { ReturnCaption(text); }
  void CorrectBounds() override;

 protected:
  void Destroy() override;
  void Paint() override;
  void GetChange(TObject* sender) override;
  void GetIMLChange(TObject* sender) override;
  void Notification(TComponent* component, TOperation operation) override;
  ZYK_NOTIFIED_OF_REMOVALS_ONLY;
  void Dispatch(TMessage& message) override;

 private:
  /// Lays out (`draw` false) or draws text and glyph in `r`; answers the laid-out rectangle grown by twice the
  /// bevel's extent on every side.
  TRect DrawItem(const TRect& r, bool draw);
  void LoadStrip();

  TZYKDBInfoParts parts_;
  Owned<TZYKBevel> bevel_;
  Owned<TBitmap> glyph_;
  int glyphWidth_ = 0;
  bool glyphTransparent_ = true;
  TColor glyphTransparentColor_ = clOlive;
};

}  // namespace zyk
