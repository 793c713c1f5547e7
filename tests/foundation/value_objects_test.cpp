// Every value object through the same checks, driven by its class information: its published defaults, one change
// notification for each setter and for Assign, Assign copying what a form file holds, and the form file round trip.
// A new value object joins with one line in kValueObjects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/captions.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/foundation/graphics/gradient_object.h>
#include <zyk/foundation/graphics/layouts.h>
#include <zyk/foundation/graphics/shadow.h>
#include <zyk/foundation/regions/region_objects.h>
#include <zyk/foundation/shapes/shape_objects.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>

namespace zyk {

/// A component that publishes one value object as "Value", as controls publish theirs.
class TValueHost : public TComponent {
  ZYK_LOCAL_CLASS(TValueHost, TComponent)

 public:
  void Create(TComponent* owner, TPersistent* value) {
    Inherited::Create(owner);
    value_.Reset(value);
  }
  TPersistent& Value() const { return *value_; }
  void SetValue(TPersistent* value) { value_->Assign(value); }

 private:
  Owned<TPersistent> value_;
};

void TValueHost::Describe(ClassBuilder<TValueHost>& c) {
  c.Published("Value", &TValueHost::Value, &TValueHost::SetValue);
}

namespace {

struct ValueObject {
  const char* name;
  std::function<TZYKObject*()> make;
  /// Published properties whose setter does not notify in the object's initial state.
  std::vector<std::string> silent = {};
  /// Published properties that Assign leaves as they are.
  std::vector<std::string> kept = {};
};

template <class T>
ValueObject Of(std::vector<std::string> silent = {}, std::vector<std::string> kept = {}) {
  return {T::StaticClass()->Name().data(), [] { return static_cast<TZYKObject*>(New<T>()); }, std::move(silent),
          std::move(kept)};
}

bool Among(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

const ValueObject kValueObjects[] = {
    Of<TZYKBevel>(),
    Of<TZYKGlyphTextLayout>(),
    Of<TZYKButtonLayout>(),
    Of<TZYKGradient>(),
    Of<TZYKTransparent>(),
    Of<TZYKShadow>(),
    Of<TZYKSmallBar>(),
    Of<TZYKSimpleBevel>(),
    Of<TZYKTeeth>(),
    Of<TZYKShape>(),
    Of<TZYKRegionBorder>(),
    Of<TZYKRegion>({"RoundX", "RoundY"}),
    Of<TZYKBorderRegion>({"RoundX", "RoundY"}),
};

/// A value of the property's type that differs from the current one.
int64_t Other(const PropInfo& p, int64_t current) {
  const TypeInfo* t = p.type;
  if (t->kind == TypeKind::Enumeration) {
    const auto count = static_cast<int64_t>(t->names.size());
    return count > 1 ? (current + 1) % count : current;
  }
  if (t->kind == TypeKind::Set) return current ^ 1;
  return current + 1 <= t->maxValue ? current + 1 : current - 1;
}

bool Ordinal(const PropInfo& p) {
  return p.published && !p.readOnly && p.getOrd && p.setOrd &&
         (p.type->kind == TypeKind::Integer || p.type->kind == TypeKind::Enumeration || p.type->kind == TypeKind::Set ||
          p.type->kind == TypeKind::Char);
}

std::string FormOf(TValueHost& host) { return ComponentToText(&host); }

class ValueObjects : public ::testing::TestWithParam<ValueObject> {};

TEST_P(ValueObjects, DefaultsNotificationsAssignAndFormFile) {
  const ValueObject& v = GetParam();
  Owned<TValueHost> fresh(New<TValueHost>(nullptr, v.make()));
  Owned<TValueHost> changed(New<TValueHost>(nullptr, v.make()));
  fresh->SetName("Host");
  changed->SetName("Host");
  auto& a = static_cast<TZYKObject&>(fresh->Value());
  auto& b = static_cast<TZYKObject&>(changed->Value());
  const auto& props = a.ClassType()->Properties().Published();

  // Defaults: a new object holds every declared default, and its form file has nothing to say about them.
  for (const PropInfo* p : props) {
    if (p->defaultValue) {
      EXPECT_TRUE(p->IsDefault(&a)) << v.name << "." << p->name;
    }
  }

  // Each setter notifies once for a new value and not at all for the same one.
  int changes = 0;
  b.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &b);
    ++changes;
  };
  int ordinals = 0;
  for (const PropInfo* p : props) {
    if (!Ordinal(*p)) continue;
    ++ordinals;
    const bool silent = Among(v.silent, p->name);
    changes = 0;
    p->setOrd(&b, p->getOrd(&b));
    EXPECT_EQ(changes, 0) << v.name << "." << p->name << " set to its own value";
    p->setOrd(&b, Other(*p, p->getOrd(&b)));
    EXPECT_EQ(changes, silent ? 0 : 1) << v.name << "." << p->name;
  }
  EXPECT_GT(ordinals, 0) << v.name;
  ASSERT_NE(FormOf(*changed), FormOf(*fresh)) << v.name;

  // Assign copies all that the form file holds, with one notification.
  changes = 0;
  a.OnChange = [&](TObject*) { ++changes; };
  a.Assign(&b);
  EXPECT_EQ(changes, 1) << v.name;
  for (const PropInfo* p : props) {
    if (!Among(v.kept, p->name)) continue;
    EXPECT_NE(p->getOrd(&a), p->getOrd(&b)) << v.name << "." << p->name << " is not copied";
    p->setOrd(&a, p->getOrd(&b));
  }
  EXPECT_EQ(FormOf(*fresh), FormOf(*changed)) << v.name;

  // The form file brings the values back into a new object.
  Owned<TValueHost> read(New<TValueHost>(nullptr, v.make()));
  TextToComponent(FormOf(*changed), read.Get());
  EXPECT_EQ(FormOf(*read), FormOf(*changed)) << v.name;

  // Assigning something of another class raises.
  Owned<TValueHost> other(New<TValueHost>(nullptr, v.make()));
  EXPECT_THROW(a.Assign(other.Get()), EConvertError) << v.name;
}

INSTANTIATE_TEST_SUITE_P(Foundation, ValueObjects, ::testing::ValuesIn(kValueObjects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmallBar, SegmentSizeAlongTheMeter) {
  Owned<TZYKSmallBar> bar(New<TZYKSmallBar>());
  EXPECT_EQ(bar->GetBarExtend(mdHorizontal, 100, 20), 7);        // (100 - 30) / 10
  EXPECT_EQ(bar->GetBarExtend(mdVerticalReverse, 100, 20), -1);  // (20 - 30) / 10 = -1.0
  EXPECT_EQ(bar->GetBarExtend(static_cast<TZYKMeterDirection>(9), 100, 20), 0);
  bar->SetByte(TZYKSmallBar::kVSpace, 1);
  EXPECT_EQ(bar->GetBarExtend(mdVertical, 100, 25), 1);  // (25 - 10) / 10 = 1.5 truncated
  bar->SetByte(TZYKSmallBar::kBarCount, 0);
  EXPECT_EQ(bar->GetBarExtend(mdHorizontal, 100, 20), 0);  // no segments: nothing to divide
}

TEST(Gradient, StepsAndPaletteFollowTheSettings) {
  Owned<TZYKGradient> g(New<TZYKGradient>());
  ASSERT_EQ(g->ColorList().size(), 16u);
  EXPECT_EQ(g->ColorList().front(), clBlue);
  EXPECT_EQ(g->ColorList().back(), clBlack);
  EXPECT_EQ(g->GetPalette(), win::HPALETTE{0});
  g->SetPaletteRealize(true);
  EXPECT_NE(g->GetPalette(), win::HPALETTE{0});
  g->SetPaletteRealize(false);
  EXPECT_EQ(g->GetPalette(), win::HPALETTE{0});

  Owned<TZYKGradient> other(New<TZYKGradient>());
  other->SetColorCount(3);
  other->SetColor(clWhite);
  int changes = 0;
  g->OnChange = [&](TObject*) { ++changes; };
  g->Assign(other.Get());
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(g->ColorList().size(), 3u);
  EXPECT_EQ(g->ColorList()[1], MakeColor(win::RGB(127, 127, 127)));  // 255 + MulDiv(1, -255, 2): -127.5 rounds to -128
}

TEST(Gradient, APaletteThatFailsToDeleteIsStillLetGo) {
  Owned<TZYKGradient> g(New<TZYKGradient>());
  g->SetPaletteRealize(true);
  // Someone else deletes the gradient's palette: deleting it again fails, and the gradient must not keep it.
  ASSERT_TRUE(win::DeleteObject(g->GetPalette()));
  g->SetPaletteRealize(false);
  EXPECT_EQ(g->GetPalette(), win::HPALETTE{0});
}

TEST(Layouts, ButtonAndPlainLayoutsAssignWhatTheyShare) {
  Owned<TZYKButtonLayout> button(New<TZYKButtonLayout>());
  Owned<TZYKGlyphTextLayout> plain(New<TZYKGlyphTextLayout>());
  EXPECT_EQ(button->Alignment(), agCenter);
  button->SetArrow(true);
  button->SetArrowSize(7);
  plain->SetSpacing(9);
  plain->SetAlignment(agBottomRight);
  button->Assign(plain.Get());
  EXPECT_EQ(button->Spacing(), 9);
  EXPECT_EQ(button->Alignment(), agBottomRight);
  EXPECT_TRUE(button->Arrow());  // a plain layout leaves the arrow alone
  EXPECT_EQ(button->ArrowSize(), 7);
  button->SetOffset(TZYKGlyphTextLayout::kOffsetY, 4);
  plain->Assign(button.Get());
  EXPECT_EQ(plain->OffsetY(), 4);
  Owned<TZYKTransparent> t(New<TZYKTransparent>());
  t->SetStyle(tpRBTranspColor);
  EXPECT_TRUE(t->GetTransparent());
  t->SetStyle(tpTransparentColor);
  EXPECT_FALSE(t->GetTransparent());
}

}  // namespace
}  // namespace zyk
