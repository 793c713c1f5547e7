// The hider of non-visual components' icons: which components have icons and where each stands among them, moving
// the icon windows that the designer makes on the designed form, and giving hidden icons back when the hider
// leaves the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zyk/forms/designing/hide_non_vc.h>
#include <zyk/foundation/base/one_instance.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/user.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

namespace zyk {

/// A non-visual component that remembers where its icon stood when it was freed.
class TIconed : public TComponent {
  ZYK_LOCAL_CLASS(TIconed, TComponent)

 public:
  static inline std::vector<int32_t> freedAt;

 protected:
  void Destroy() override {
    freedAt.push_back(DesignInfo());
    Inherited::Destroy();
  }
};

void TIconed::Describe(ClassBuilder<TIconed>&) {}

namespace {

constexpr int32_t At(int left, int top) { return static_cast<int32_t>((static_cast<uint32_t>(top) << 16) | left); }

win::LRESULT IconProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  return win::DefWindowProc(hwnd, msg, wp, lp);
}

class HideNonVCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::WNDCLASSEX wc;
    wc.lpfnWndProc = IconProc;
    wc.lpszClassName = kDesignIconClass;
    win::RegisterClassEx(&wc);
    form = New<TForm>(Application);
    form->SetBounds(50, 50, 400, 300);
    form->SetDesigning(true);
    ui.Show(form);
    TIconed::freedAt.clear();
  }
  void TearDown() override {
    if (form) form->Free();
    win::UnregisterClass(kDesignIconClass, 0);
  }

  /// A component dropped on the form and the icon the designer makes for it, on top of the others.
  TComponent* Drop(const std::string& name, int32_t designInfo, const char* iconText = nullptr, int size = 28) {
    auto* component = New<TIconed>(form);
    component->SetName(name);
    component->SetDesignInfo(designInfo);
    AddIcon(component, iconText ? iconText : name.c_str(), size);
    return component;
  }
  win::HWND AddIcon(TComponent* component, const char* text, int size = 28) {
    const auto info = static_cast<uint32_t>(component->DesignInfo());
    win::HWND icon =
        win::CreateWindowEx(0, kDesignIconClass, text, win::WS_CHILD | win::WS_VISIBLE, static_cast<int>(info & 0xFFFF),
                            static_cast<int>(info >> 16), size, size, form->Handle(), 0, 0, nullptr);
    icons.push_back(icon);
    return icon;
  }
  TZYKHideNonVC* DropHider() {
    auto* hider = New<TZYKHideNonVC>(form);
    AddIcon(hider, "Hider");
    return hider;
  }
  win::POINT Where(win::HWND icon) const {
    win::RECT r{};
    win::GetWindowRect(icon, &r);
    win::POINT p = r.TopLeft();
    win::MapWindowPoints(0, form->Handle(), &p, 1);
    return p;
  }
  static void Hide(TComponent* component, bool keepInTag) {
    if (keepInTag) component->SetTag(component->DesignInfo());
    component->SetDesignInfo(defHideX);
  }

  TestUi ui;
  TForm* form = nullptr;
  std::vector<win::HWND> icons;
};

TEST_F(HideNonVCTest, OnlyComponentsWithIconsCountAndTheHiderIsOneOfThem) {
  TComponent* a = Drop("A", At(10, 10));
  auto* button = New<TButton>(form);
  button->SetParent(form);
  TComponent* b = Drop("B", At(40, 10));
  TZYKHideNonVC* hider = DropHider();
  TComponent* c = Drop("C", At(70, 10));

  EXPECT_TRUE(ZYKCheckValidComponent(a, hider));
  EXPECT_FALSE(ZYKCheckValidComponent(button, hider));  // a control
  EXPECT_FALSE(ZYKCheckValidComponent(hider, hider));
  EXPECT_TRUE(ZYKCheckValidComponent(hider, nullptr));
  // Counted from the newest; the hider has an icon too, so it is counted.
  EXPECT_EQ(ZYKGetNonVCIndex(form, c), 0);
  EXPECT_EQ(ZYKGetNonVCIndex(form, hider), 1);
  EXPECT_EQ(ZYKGetNonVCIndex(form, b), 2);
  EXPECT_EQ(ZYKGetNonVCIndex(form, a), 3);
  EXPECT_EQ(ZYKGetNonVCIndex(form, button), 4);  // not among them: all of them
}

TEST_F(HideNonVCTest, IconsMoveOutOfSightAndBackToTheirDesignInfo) {
  TComponent* a = Drop("A", At(10, 20));
  TComponent* b = Drop("B", At(60, 20));
  ZYKRemoveContainer(form, a);
  EXPECT_EQ(Where(icons[0]).X, -40);
  EXPECT_EQ(Where(icons[0]).Y, 0);
  EXPECT_EQ(Where(icons[1]).X, 60);  // the other stays

  a->SetDesignInfo(At(100, 120));
  ZYKShowContainer(form, a);
  EXPECT_EQ(Where(icons[0]).X, 100);
  EXPECT_EQ(Where(icons[0]).Y, 120);

  // The hider's own icon never moves.
  TZYKHideNonVC* hider = DropHider();
  ZYKRemoveContainer(form, hider);
  EXPECT_NE(Where(icons[2]).X, -40);
  // Nothing to move, or no form to move it on: nothing happens.
  EXPECT_NO_THROW(ZYKShowContainer(form, nullptr));
  EXPECT_NO_THROW(ZYKRemoveContainer(nullptr, b));
  EXPECT_EQ(ZYKGetNonVCIndex(nullptr, b), 0);
  EXPECT_EQ(Where(icons[1]).X, 60);
}

TEST_F(HideNonVCTest, AnIconWithoutTextIsFoundByItsPlaceNewestOnTop) {
  TComponent* a = Drop("A", At(10, 20), "");
  Drop("B", At(60, 20), "");
  ZYKRemoveContainer(form, a);
  EXPECT_EQ(Where(icons[0]).X, -40);
  EXPECT_EQ(Where(icons[1]).X, 60);
}

TEST_F(HideNonVCTest, IconsShownWithCaptionsRefuseToMove) {
  TComponent* a = Drop("A", At(10, 20), nullptr, 40);
  try {
    ZYKRemoveContainer(form, a);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "TZYKHideNonVC: Display of component caption in designmode is activated.\r"
              "Please disable this option or remove TZYKHideNonVC component.");
  }
  EXPECT_EQ(Where(icons[0]).X, 10);
}

TEST_F(HideNonVCTest, TakingTheHiderOffGivesHiddenIconsBack) {
  struct Case {
    bool useTagInfo;
    bool keptInTag;
    int32_t expectedInfo;
    intptr_t expectedTag;
  };
  const Case cases[] = {
      {true, true, At(30, 40), 0},   // back from Tag, which is cleared
      {true, false, 0, 0},           // Tag 0: back at 0, 0
      {false, true, 0, At(30, 40)},  // Tag not used: 0, 0, and Tag stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.useTagInfo * 2 + c.keptInTag);
    TZYKHideNonVC* hider = DropHider();
    hider->SetUseTagInfo(c.useTagInfo);
    TComponent* a = Drop("A", At(30, 40));
    TComponent* shown = Drop("Shown", At(80, 40));
    Hide(a, c.keptInTag);
    ZYKRemoveContainer(form, a);
    hider->Free();
    EXPECT_EQ(a->DesignInfo(), c.expectedInfo);
    EXPECT_EQ(a->Tag(), c.expectedTag);
    const auto info = static_cast<uint32_t>(c.expectedInfo);
    EXPECT_EQ(Where(icons[1]), (win::POINT{static_cast<int32_t>(info & 0xFFFF), static_cast<int32_t>(info >> 16)}));
    EXPECT_EQ(shown->DesignInfo(), At(80, 40));  // not hidden: left alone
    a->Free();
    shown->Free();
    for (win::HWND icon : icons) win::DestroyWindow(icon);
    icons.clear();
  }
}

TEST_F(HideNonVCTest, AnIconThatRefusesToMoveDoesNotStopTheHiderLeaving) {
  TZYKHideNonVC* hider = DropHider();
  TComponent* big = Drop("Big", At(30, 40), nullptr, 40);  // the designer shows captions
  TComponent* small = Drop("Small", At(90, 40));
  Hide(big, true);
  Hide(small, true);
  ZYKRemoveContainer(form, small);
  std::vector<std::string> reported;
  Application->OnException = [&](TObject*, const std::exception& e) { reported.emplace_back(e.what()); };
  hider->Free();
  Application->OnException = nullptr;
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].substr(0, 14), "TZYKHideNonVC:");
  EXPECT_EQ(big->DesignInfo(), At(30, 40));
  EXPECT_EQ(small->DesignInfo(), At(90, 40));
  EXPECT_EQ(Where(icons[2]), (win::POINT{90, 40}));
  EXPECT_EQ(form->ComponentCount(), 2);  // the hider is gone from its owner
}

TEST_F(HideNonVCTest, FreeingTheFormGivesNothingBack) {
  TComponent* a = Drop("A", At(30, 40));
  Hide(a, true);
  DropHider();  // newer, so freed first, while the form is being destroyed
  form->Free();
  form = nullptr;
  EXPECT_EQ(TIconed::freedAt, std::vector<int32_t>{defHideX});
}

TEST_F(HideNonVCTest, ReportsDroppedComponentsWithIconsWhileDesigning) {
  TZYKHideNonVC* hider = DropHider();
  std::vector<std::string> reported;
  hider->OnNewComponent = [&](TObject* sender, TComponent* component) {
    EXPECT_EQ(sender, hider);
    reported.push_back(component->ClassName());
  };
  New<TIconed>(form);
  New<TButton>(form);
  EXPECT_EQ(reported, std::vector<std::string>{"TIconed"});

  form->SetDesigning(false);
  New<TIconed>(form);
  EXPECT_EQ(reported.size(), 1u);  // at run time it does nothing
}

TEST_F(HideNonVCTest, OnePerFormWhileDesigning) {
  New<TZYKHideNonVC>(form);
  EXPECT_THROW(New<TZYKHideNonVC>(form), ZYKEOneInstError);
  Owned<TComponent> plain(New<TComponent>(nullptr));
  plain->SetDesigning(true);
  EXPECT_THROW(New<TZYKHideNonVC>(plain.Get()), ZYKEOneInstError);  // no form
  form->SetDesigning(false);
  EXPECT_NO_THROW(New<TZYKHideNonVC>(form));  // at run time no rule
}

}  // namespace
}  // namespace zyk
