/*
 * Holds the settings that describe a drawn shape, packs outline points into list slots and moves
 * outlines about. Setters report through Change when a value really differs, while Assign copies
 * the fields directly and reports once at the end. TZYKShape owns its bevel, brush and shadow and
 * binds their OnChange to its own GetChange, so an edit inside a part surfaces at the shape. The
 * parts exist from Create until Destroy and are dereferenced unchecked, so Create has to run
 * before other use.
 */
#include <zyk/foundation/shapes/shape_objects.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

// Casting through uint16_t keeps the low 16 bits of a coordinate and stops a negative Y from
// spilling into X. (3, -2) packs to 0x0003FFFE; an X of 40000 becomes 0x9C40 and reads back as
// -25536.
void* PackPoint(TPoint p) {
  const uint32_t packed = (uint32_t{static_cast<uint16_t>(p.X)} << 16) | static_cast<uint16_t>(p.Y);
  return reinterpret_cast<void*>(static_cast<uintptr_t>(packed));
}

TPoint UnpackPoint(const void* slot) {
  const auto packed = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(slot));
  return {static_cast<int16_t>(packed >> 16), static_cast<int16_t>(packed & 0xFFFF)};
}

}  // namespace

void TZYKPointList::Anchor() {}

ZYK_CLASS_DEFINITION(TZYKPointList)
void TZYKPointList::Describe(ClassBuilder<TZYKPointList>&) {}

void TZYKPointList::GetPoint(int index, TPoint& point) const {
  if (index <= Count() - 1) point = UnpackPoint(Items(index));
}

void TZYKPointList::PutPoint(int index, TPoint point) {
  if (index <= Count() - 1) SetItems(index, PackPoint(point));
}

// Adds an empty slot and then fills it through PutPoint, whose bounds test needs the slot to exist
// first. A null slot is itself a valid point, since (0, 0) packs to zero.
void TZYKPointList::AddPoint(TPoint point) {
  Add(nullptr);
  PutPoint(Count() - 1, point);
}

// Simple bevel.

ZYK_CLASS_DEFINITION(TZYKSimpleBevel)
void TZYKSimpleBevel::Describe(ClassBuilder<TZYKSimpleBevel>& c) {
  c.Published("Width", &TZYKSimpleBevel::Width, &TZYKSimpleBevel::SetWidth).Default(2);
  c.Published("Style", &TZYKSimpleBevel::Style, &TZYKSimpleBevel::SetStyle).Default(sbNormal);
  // The index passed here is the slot in colors_, and the defaults repeat what Create stores;
  // change both together.
  c.Indexed("Color", 2, &TZYKSimpleBevel::GetColor, &TZYKSimpleBevel::SetColor).Default(clBlack);
  c.Indexed("LightColor", 0, &TZYKSimpleBevel::GetColor, &TZYKSimpleBevel::SetColor).Default(clBtnHighlight);
  c.Indexed("ShadowColor", 1, &TZYKSimpleBevel::GetColor, &TZYKSimpleBevel::SetColor).Default(clBtnShadow);
}

void TZYKSimpleBevel::Create() {
  Inherited::Create();
  colors_[0] = clBtnHighlight;
  colors_[1] = clBtnShadow;
  colors_[2] = clBlack;
}

void TZYKSimpleBevel::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* s = dynamic_cast<TZYKSimpleBevel*>(source)) {
    // Direct copies bypass the setters, which could report up to five changes instead of the
    // single one below.
    for (int i = 0; i < 3; ++i) colors_[i] = s->colors_[i];
    width_ = s->width_;
    style_ = s->style_;
    Change();
    return;
  }
  Inherited::Assign(source);
}

void TZYKSimpleBevel::SetWidth(TZYKBevelWidth value) {
  if (value == width_) return;
  width_ = value;
  Change();
}

void TZYKSimpleBevel::SetStyle(TZYKSimpleBevelStyle value) {
  if (value == style_) return;
  style_ = value;
  Change();
}

void TZYKSimpleBevel::SetColor(int index, TColor value) {
  // The range test has to come first, because the comparison reads colors_[index].
  if (index < 0 || index > 2 || colors_[index] == value) return;
  colors_[index] = value;
  Change();
}

// Teeth.

ZYK_CLASS_DEFINITION(TZYKTeeth)
void TZYKTeeth::Describe(ClassBuilder<TZYKTeeth>& c) {
  c.Published("Count", &TZYKTeeth::Count, &TZYKTeeth::SetCount).Default(10);
  c.Published("Direction", &TZYKTeeth::Direction, &TZYKTeeth::SetDirection).Default(tdRight);
  c.Indexed("Offset", 0, &TZYKTeeth::GetBoolean, &TZYKTeeth::SetBoolean).Default(true);
  c.Indexed("SetPerCount", 1, &TZYKTeeth::GetBoolean, &TZYKTeeth::SetBoolean).Default(true);
  // Booleans and integers count their indexes separately: 0 is flags_[0] for Offset but sizes_[0]
  // for Width.
  c.Indexed("Width", 0, &TZYKTeeth::GetInteger, &TZYKTeeth::SetInteger).Default(10);
  c.Indexed("Height", 1, &TZYKTeeth::GetInteger, &TZYKTeeth::SetInteger).Default(0);
}

void TZYKTeeth::Create() {
  Inherited::Create();
  flags_[0] = flags_[1] = true;
  sizes_[0] = 10;
  sizes_[1] = 0;
}

void TZYKTeeth::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* s = dynamic_cast<TZYKTeeth*>(source)) {
    direction_ = s->direction_;
    count_ = s->count_;
    sizes_[0] = s->sizes_[0];
    sizes_[1] = s->sizes_[1];
    flags_[0] = s->flags_[0];
    flags_[1] = s->flags_[1];
    Change();
    return;
  }
  Inherited::Assign(source);
}

void TZYKTeeth::SetCount(TZYKTeethCount value) {
  if (value == count_) return;
  count_ = value;
  Change();
}

void TZYKTeeth::SetDirection(TZYKDirection value) {
  if (value == direction_) return;
  direction_ = value;
  Change();
}

void TZYKTeeth::SetBoolean(int index, bool value) {
  if (index < 0 || index > 1 || flags_[index] == value) return;
  flags_[index] = value;
  Change();
}

void TZYKTeeth::SetInteger(int index, int32_t value) {
  if (index < 0 || index > 1 || sizes_[index] == value) return;
  sizes_[index] = value;
  Change();
}

// Shape.

ZYK_CLASS_DEFINITION(TZYKShape)
void TZYKShape::Describe(ClassBuilder<TZYKShape>& c) {
  c.Published("Bevel", &TZYKShape::Bevel, &TZYKShape::SetBevel);
  c.Published("Brush", &TZYKShape::Brush, &TZYKShape::SetBrush);
  c.Published("RoundPercent", &TZYKShape::RoundPercent, &TZYKShape::SetRoundPercent).Default(33);
  c.Published("Shadow", &TZYKShape::Shadow, &TZYKShape::SetShadow);
  c.Published("Shape", &TZYKShape::Shape, &TZYKShape::SetShape).Default(stRectangle);
  c.Published("Square", &TZYKShape::Square, &TZYKShape::SetSquare).Default(false);
}

void TZYKShape::Create() {
  Inherited::Create();
  // The three parts share this one handler, so a listener on the shape need not watch them
  // separately.
  const TNotifyEvent changed = TNotifyEvent::Bind(this, &TZYKShape::GetChange);
  shadow_.Reset(New<TZYKShadow>());
  shadow_->OnChange = changed;
  bevel_.Reset(New<TZYKSimpleBevel>());
  bevel_->OnChange = changed;
  brush_.Reset(New<TBrush>());
  brush_->OnChange = changed;
}

// Handlers come off before the parts are released, as a part that reported during its own end
// would call into a half-destroyed shape. The null tests allow for a part that was not created.
void TZYKShape::Destroy() {
  // Nothing is told while the shape goes.
  if (bevel_) bevel_->OnChange = nullptr;
  if (brush_) brush_->OnChange = nullptr;
  if (shadow_) shadow_->OnChange = nullptr;
  bevel_.Reset();
  brush_.Reset();
  shadow_.Reset();
  Inherited::Destroy();
}

void TZYKShape::Assign(TPersistent* source) {
  if (source == this) return;
  if (auto* s = dynamic_cast<TZYKShape*>(source)) {
    // Asked before BeginUpdate, so that the answer concerns the caller's update and not the one
    // opened here.
    const bool wasUpdating = Updating();
    BeginUpdate();  // the parts' own changes are held back: one change for the whole copy
    bevel_->Assign(s->bevel_.Get());
    brush_->Assign(s->brush_.Get());
    shadow_->Assign(s->shadow_.Get());
    roundPercent_ = s->roundPercent_;
    shape_ = s->shape_;
    square_ = s->square_;
    // Inside an update the caller opened, nothing is ended or told here.
    if (wasUpdating) return;
    Endupdate(true);
    return;
  }
  Inherited::Assign(source);
}

void TZYKShape::SetRoundPercent(TZYKPercent value) {
  if (value == roundPercent_) return;
  roundPercent_ = value;
  Change();
}

void TZYKShape::SetShape(TZYKShapeType value) {
  if (value == shape_) return;
  shape_ = value;
  Change();
}

void TZYKShape::SetSquare(bool value) {
  if (value == square_) return;
  square_ = value;
  Change();
}

// Routines.

void ZYKGetLightColors(TZYKLightColor value, TColor& light, TColor& dark) {
  struct Pair {
    TColor light, dark;
  };
  // Rows follow the order of TZYKLightColor, since the value is the index. TColor holds blue in
  // its high byte, so 0xFF0000 is the light tone of lcBlue; the dark tone halves the channel to
  // 0x80.
  static constexpr Pair kPairs[] = {{clBtnFace, clBtnFace},
                                    {TColor(0xFF0000), TColor(0x800000)},
                                    {TColor(0x0000FF), TColor(0x000080)},
                                    {TColor(0x00FF00), TColor(0x008000)},
                                    {TColor(0x00FFFF), TColor(0x008080)},
                                    {TColor(0xFFFF00), TColor(0x808000)},
                                    {TColor(0xFF00FF), TColor(0x800080)}};
  const auto i = static_cast<size_t>(value);
  if (i >= std::size(kPairs)) return;
  light = kPairs[i].light;
  dark = kPairs[i].dark;
}

void ZYKOffsetPointArray(std::span<TPoint> points, int32_t count, int32_t dx, int32_t dy) {
  // Clamps to the span: a count of -1 moves nothing, and a count of 10 on 4 points moves 4.
  const auto n = std::min<size_t>(count > 0 ? static_cast<size_t>(count) : 0, points.size());
  for (size_t i = 0; i < n; ++i) {
    // Unsigned sums wrap on overflow, where signed ones would be undefined behaviour.
    points[i].X = static_cast<int32_t>(static_cast<uint32_t>(points[i].X) + static_cast<uint32_t>(dx));
    points[i].Y = static_cast<int32_t>(static_cast<uint32_t>(points[i].Y) + static_cast<uint32_t>(dy));
  }
}

// Moved coordinates are packed back to 16 bits, so 32767 moved by 1 reads back as -32768. Because
// the slots work modulo 65536, a move by dx, dy followed by one by -dx, -dy restores the points
// exactly, even if they wrapped in between.
void ZYKOffsetPointList(TZYKPointList* list, int32_t dx, int32_t dy) {
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i) {
    TPoint p = list->GetPoint(i);
    p.X = static_cast<int32_t>(static_cast<uint32_t>(p.X) + static_cast<uint32_t>(dx));
    p.Y = static_cast<int32_t>(static_cast<uint32_t>(p.Y) + static_cast<uint32_t>(dy));
    list->PutPoint(i, p);
  }
}

}  // namespace zyk
