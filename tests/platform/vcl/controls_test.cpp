// Controls and forms on the headless display: painting, clicks, keys, alignment,
// layouts read from form files, and handlers that free their control or throw.
#include <gtest/gtest.h>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/display/headless/test_driver.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/menus/menus.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/windows/windows.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>

namespace zyk {
namespace {

/// A windowed control that fills itself with its colour and writes down what happens to it.
class TTestPanel : public TCustomControl {
  ZYK_LOCAL_CLASS(TTestPanel, TCustomControl)

 public:
  std::vector<std::string> journal;

 protected:
  void Paint() override {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
    journal.push_back("paint");
  }
  void KeyPress(char32_t& key) override {
    journal.push_back("char " + std::string(1, static_cast<char>(key)));
    Inherited::KeyPress(key);
  }
  void DoEnter() override {
    journal.push_back("enter");
    Inherited::DoEnter();
  }
};
void TTestPanel::Describe(ClassBuilder<TTestPanel>& c) {
  c.Publish({"Align", "Color", "ParentColor", "TabStop", "OnClick", "OnKeyPress"});
}

/// Takes Enter as a default button does, and remembers the mouse coming and going.
class TTestDefault : public TTestPanel {
  ZYK_LOCAL_CLASS(TTestDefault, TTestPanel)

 public:
  int defaults = 0;

 protected:
  void Dispatch(TMessage& message) override {
    if (message.Msg == CM_DIALOGKEY && message.WParam == win::VK_RETURN) {
      ++defaults;
      message.Result = 1;
      return;
    }
    if (message.Msg == CM_MOUSEENTER) journal.push_back("mouse enter");
    if (message.Msg == CM_MOUSELEAVE) journal.push_back("mouse leave");
    Inherited::Dispatch(message);
  }
};
void TTestDefault::Describe(ClassBuilder<TTestDefault>&) {}

/// A windowless control: a square of its colour on its parent.
class TTestSquare : public TGraphicControl {
  ZYK_LOCAL_CLASS(TTestSquare, TGraphicControl)

 public:
  TPoint lastDown{-1, -1};

 protected:
  void Paint() override {
    Canvas().Brush().SetColor(Color());
    Canvas().FillRect(ClientRect());
  }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    lastDown = {x, y};
    Inherited::MouseDown(button, shift, x, y);
  }
};
void TTestSquare::Describe(ClassBuilder<TTestSquare>& c) { c.Publish({"Color", "ParentColor", "OnClick"}); }

/// Answers the notifications its parent reflects back to it, and writes down which arrived.
class TTestNotified : public TTestPanel {
  ZYK_LOCAL_CLASS(TTestNotified, TTestPanel)

 public:
  std::vector<win::UINT> reflected;
  win::LONG_PTR idAtCreate = 0;

 protected:
  void Dispatch(TMessage& message) override {
    if (message.Msg == win::WM_CREATE) idAtCreate = win::GetWindowLongPtr(Handle(), win::GWLP_ID);
    if (message.Msg >= CN_BASE && message.Msg < CN_BASE + 0x400) reflected.push_back(message.Msg);
    switch (message.Msg) {
      case CN_COMMAND:
        message.Result = 7;
        return;
      case CN_MEASUREITEM:
        reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam)->itemHeight = 23;
        message.Result = 1;
        return;
      default:
        Inherited::Dispatch(message);
    }
  }
};
void TTestNotified::Describe(ClassBuilder<TTestNotified>&) {}

class TTestForm : public TForm {
  ZYK_LOCAL_CLASS(TTestForm, TForm)

 public:
  TTestPanel* Panel1 = nullptr;
  TTestSquare* Square1 = nullptr;
  int clicks = 0;
  void SquareClick(TObject*) { ++clicks; }
};
void TTestForm::Describe(ClassBuilder<TTestForm>& c) {
  c.Field("Panel1", &TTestForm::Panel1);
  c.Field("Square1", &TTestForm::Square1);
  c.Method("SquareClick", &TTestForm::SquareClick);
}

const char kLayout[] = R"(object TestForm: TTestForm
  Left = 100
  Top = 80
  Width = 300
  Height = 200
  Caption = 'Test form'
  object Panel1: TTestPanel
    Left = 0
    Top = 0
    Width = 120
    Height = 40
    Align = alTop
    Color = clLime
    TabStop = True
  end
  object Square1: TTestSquare
    Left = 20
    Top = 60
    Width = 30
    Height = 30
    Color = clRed
    OnClick = SquareClick
  end
end
)";

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    driver = std::make_unique<display::TestDriver>();
    InitApplication();
    RegisterClasses<TTestPanel, TTestSquare, TTestForm, TTestDefault, TTestNotified>();
    RegisterFormLayout("TTestForm", kLayout);
  }
  void TearDown() override {
    DoneApplication();
    driver.reset();
  }
  TPoint OnScreen(TControl* c, TPoint p) { return c->ClientToScreen(p); }
  std::unique_ptr<display::TestDriver> driver;
};

TEST_F(Controls, AFormFromItsLayoutPaintsItsControls) {
  auto* form = Application->CreateForm<TTestForm>();
  ASSERT_NE(form->Panel1, nullptr);  // fields bound by name
  ASSERT_NE(form->Square1, nullptr);
  EXPECT_EQ(form->Caption(), "Test form");
  form->Show();
  driver->Pump();
  // The aligned panel spans the client width.
  EXPECT_EQ(form->Panel1->Width(), form->ClientWidth());
  EXPECT_EQ(driver->Pixel(OnScreen(form->Panel1, {5, 5})), 0x00FF00u);
  EXPECT_EQ(driver->Pixel(OnScreen(form->Square1, {15, 15})), 0xFF0000u);
  EXPECT_EQ(driver->Pixel(OnScreen(form, {100, 100})), win::GetSysColor(win::COLOR_BTNFACE) & 0xFFFFFF);
}

// A control shows its name until it gets a text of its own, as the designer names what it places; a name read from
// a form file leaves the text as the file has it, and a control that keeps no caption keeps its text.
TEST_F(Controls, AControlWhoseTextIsItsNameFollowsItsRenamesUnlessItIsRead) {
  auto* form = Application->CreateForm<TTestForm>();
  EXPECT_EQ(form->Panel1->Caption(), "");
  auto* panel = New<TTestPanel>(form);
  panel->SetName("Fresh");
  EXPECT_EQ(panel->Caption(), "Fresh");
  panel->SetName("Renamed");
  EXPECT_EQ(panel->Caption(), "Renamed");
  panel->SetCaption("Own");
  panel->SetName("Again");
  EXPECT_EQ(panel->Caption(), "Own");
  auto* edit = New<TEdit>(form);
  edit->SetName("Edit1");
  EXPECT_EQ(edit->Text(), "");
}

// As a form file sets it, before there is a window: the form shows maximised, and restores to its own place.
TEST_F(Controls, AFormToShowMaximisedShowsMaximisedOnTheWorkArea) {
  auto* form = Application->CreateForm<TTestForm>();
  const TRect designed = form->BoundsRect();
  form->SetWindowState(wsMaximized);
  form->Show();
  driver->Pump();
  EXPECT_TRUE(win::IsZoomed(form->Handle()));
  EXPECT_EQ(form->WindowState(), wsMaximized);
  win::RECT r, work;
  win::GetWindowRect(form->Handle(), &r);
  win::SystemParametersInfo(win::SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(r, work);
  form->SetWindowState(wsNormal);
  driver->Pump();
  EXPECT_EQ(form->BoundsRect(), designed);
}

TEST_F(Controls, ChildrenKeepTheirOrderAndAlignmentAsTheyComeGoAndMove) {
  Owned<TForm> form(New<TForm>(Application));
  form->SetBounds(0, 0, 300, 200);
  auto* panel = New<TTestPanel>(form.Get());
  panel->SetParent(form.Get());
  auto* square = New<TTestSquare>(form.Get());
  square->SetParent(form.Get());
  EXPECT_EQ(form->Controls(0), square);  // windowless children stay behind the windowed ones
  panel->SetAlign(alTop);
  EXPECT_EQ(panel->Width(), form->ClientWidth());
  // The aligned child goes, the other aligns and stops aligning, and the first comes back aligned.
  panel->SetParent(nullptr);
  square->SetAlign(alClient);
  EXPECT_EQ(square->Height(), form->ClientHeight());
  square->SetAlign(alNone);
  square->SetBounds(5, 5, 10, 10);
  panel->SetWidth(40);
  panel->SetParent(form.Get());
  EXPECT_EQ(panel->Width(), form->ClientWidth());
  EXPECT_EQ(square->BoundsRect(), Rect(5, 5, 15, 15));
  // Brought to the front, a windowless child stays there; the next one still goes behind the windowed ones.
  square->BringToFront();
  auto* second = New<TTestSquare>(form.Get());
  second->SetParent(form.Get());
  ASSERT_EQ(form->ControlCount(), 3);
  EXPECT_EQ(form->Controls(0), second);
  EXPECT_EQ(form->Controls(1), panel);
  EXPECT_EQ(form->Controls(2), square);
}

TEST_F(Controls, ClicksReachWindowlessControlsInTheirOwnCoordinates) {
  auto* form = Application->CreateForm<TTestForm>();
  form->Show();
  driver->Pump();
  driver->Click(OnScreen(form->Square1, {7, 9}));
  EXPECT_EQ(form->clicks, 1);
  EXPECT_EQ(form->Square1->lastDown, (TPoint{7, 9}));
  // A press inside and a release outside is no click.
  driver->MoveTo(OnScreen(form->Square1, {5, 5}));
  driver->Press();
  driver->MoveTo(OnScreen(form->Square1, {50, 5}));
  driver->Release();
  EXPECT_EQ(form->clicks, 1);
}

TEST_F(Controls, AWindowKeepsTheMouseFromALeftPressToItsRelease) {
  auto* form = Application->CreateForm<TTestForm>();
  form->Show();
  driver->Pump();
  std::vector<std::string> seen;
  form->Panel1->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { seen.push_back("move " + std::to_string(y)); };
  form->Panel1->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int y) {
    seen.push_back("up " + std::to_string(y));
  };
  driver->MoveTo(OnScreen(form->Panel1, {5, 5}));
  driver->Press();
  EXPECT_EQ(TWinControl::CaptureControl(), form->Panel1);
  driver->MoveTo(OnScreen(form->Panel1, {5, 100}));
  driver->Release();
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[seen.size() - 2], "move 100");
  EXPECT_EQ(seen.back(), "up 100");
  EXPECT_EQ(win::GetCapture(), 0);
  EXPECT_EQ(TWinControl::CaptureControl(), nullptr);
  // A windowless control has it through its parent's window.
  driver->MoveTo(OnScreen(form->Square1, {5, 5}));
  driver->Press();
  EXPECT_EQ(TWinControl::CaptureControl(), form->Square1);
  driver->Release();
}

TEST_F(Controls, WhatAnOpaqueWindowlessControlLeavesIsPaintedFromBeneath) {
  auto* form = Application->CreateForm<TTestForm>();
  form->SetColor(clYellow);
  form->Square1->SetControlStyle(form->Square1->ControlStyle() + TControlStyle{csOpaque});
  form->Show();
  driver->Pump();
  const TPoint left = OnScreen(form->Square1, {25, 25});
  EXPECT_EQ(driver->Pixel(left), 0xFF0000u);  // red, as the screen holds it
  form->Square1->SetBounds(20, 60, 10, 10);
  driver->Pump();
  EXPECT_EQ(driver->Pixel(left), 0xFFFF00u) << "the square left a trace";
}

TEST_F(Controls, Ctl3DFollowsTheParentUntilSetOnItsOwn) {
  auto* form = Application->CreateForm<TTestForm>();
  TTestPanel* panel = form->Panel1;
  EXPECT_TRUE(panel->ParentCtl3D());
  form->SetCtl3D(false);
  EXPECT_FALSE(panel->Ctl3D());
  panel->SetCtl3D(true);
  EXPECT_FALSE(panel->ParentCtl3D());
  form->SetCtl3D(true);
  form->SetCtl3D(false);
  EXPECT_TRUE(panel->Ctl3D());
  panel->SetParentCtl3D(true);
  EXPECT_FALSE(panel->Ctl3D());
}

TEST_F(Controls, KeysGoToTheFocusedControl) {
  auto* form = Application->CreateForm<TTestForm>();
  form->Show();
  driver->Pump();
  form->Panel1->SetFocus();
  driver->Type("ab");
  const auto& j = form->Panel1->journal;
  EXPECT_NE(std::find(j.begin(), j.end(), "enter"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "char a"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "char b"), j.end());
}

TEST_F(Controls, AHandlerMayFreeItsControlOrThrowAndTheLoopGoesOn) {
  auto* form = Application->CreateForm<TTestForm>();
  form->Show();
  driver->Pump();
  form->Square1->OnClick = [](TObject* sender) { static_cast<TControl*>(sender)->Free(); };
  driver->Click(OnScreen(form->Square1, {5, 5}));
  EXPECT_EQ(form->Square1, nullptr);  // the field follows the component
  form->Panel1->OnClick = [](TObject*) { throw EConvertError("bad value"); };
  ::testing::internal::CaptureStderr();
  driver->Click(OnScreen(form->Panel1, {5, 5}));
  EXPECT_EQ(Application->ShownExceptions(), 1);
  driver->Click(OnScreen(form->Panel1, {6, 6}));
  EXPECT_EQ(Application->ShownExceptions(), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: bad value\nError: bad value\n");
}

TEST_F(Controls, ClosingTheMainFormEndsTheApplication) {
  auto* form = Application->CreateForm<TTestForm>();
  bool asked = false;
  form->OnCloseQuery = [&](TObject*, bool& canClose) {
    canClose = asked;
    asked = true;
  };
  form->Show();
  driver->Pump();
  form->Close();
  EXPECT_FALSE(Application->Terminated());  // refused the first time
  form->Close();
  EXPECT_TRUE(Application->Terminated());
}

/// A hook of the application window that counts what it sees and swallows what it is told to.
struct AppHook {
  bool See(TMessage& m) {
    seen.push_back(m.Msg);
    return m.Msg == swallow;
  }
  std::vector<win::UINT> seen;
  win::UINT swallow = 0;
};

TEST_F(Controls, TheApplicationWindowIsHiddenHookedAndSpeaksForTheMainForm) {
  auto* form = Application->CreateForm<TTestForm>();
  Application->SetTitle("Counter");
  const win::HWND app = Application->Handle();
  ASSERT_NE(app, 0u);
  EXPECT_EQ(Application->Handle(), app);  // made once
  char name[32] = {};
  win::GetClassName(app, name, sizeof name);
  EXPECT_STREQ(name, "TApplication");
  char title[32] = {};
  win::GetWindowText(app, title, sizeof title);
  EXPECT_STREQ(title, "Counter");
  EXPECT_FALSE(win::IsWindowVisible(app));
  // Its menu: Restore, Minimize, a separator, Close.
  const win::HMENU menu = win::GetSystemMenu(app, win::FALSE);
  std::vector<win::UINT> items;
  for (int i = 0; i < win::GetMenuItemCount(menu); ++i) items.push_back(win::GetMenuItemID(menu, i));
  EXPECT_EQ(items, (std::vector<win::UINT>{win::SC_RESTORE, win::SC_MINIMIZE, 0, win::SC_CLOSE}));

  // Showing a form activates the application; its window hears of it.
  int activations = 0;
  Application->OnActivate = [&](TObject*) { ++activations; };
  AppHook first, second;
  Application->HookMainWindow(TWindowHook::Bind(&first, &AppHook::See));
  Application->HookMainWindow(TWindowHook::Bind(&second, &AppHook::See));
  Application->HookMainWindow(TWindowHook::Bind(&first, &AppHook::See));  // once is enough
  form->Show();
  driver->Pump();
  EXPECT_TRUE(Application->Active());
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(std::count(first.seen.begin(), first.seen.end(), win::WM_ACTIVATEAPP), 1);

  // A hook that answers true ends the message: neither the later hook nor the application sees it.
  first.swallow = win::WM_SYSCOMMAND;
  int minimized = 0;
  Application->OnMinimize = [&](TObject*) { ++minimized; };
  win::SendMessage(app, win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
  EXPECT_EQ(minimized, 0);
  EXPECT_EQ(std::count(second.seen.begin(), second.seen.end(), win::WM_SYSCOMMAND), 0);
  Application->UnhookMainWindow(TWindowHook::Bind(&first, &AppHook::See));
  win::SendMessage(app, win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
  EXPECT_EQ(minimized, 1);
  EXPECT_TRUE(win::IsIconic(form->Handle()));
  Application->UnhookMainWindow(TWindowHook::Bind(&second, &AppHook::See));

  // Closing the application's window closes the main form, and so ends the application.
  win::SendMessage(app, win::WM_CLOSE, 0, 0);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(Controls, TabMovesTheFocusAndEnterReachesTheDefaultControl) {
  auto* form = Application->CreateForm<TTestForm>();
  auto* other = New<TTestDefault>(form);
  other->SetParent(form);
  other->SetBounds(150, 60, 50, 30);
  other->SetTabStop(true);
  form->Show();
  driver->Pump();
  form->Panel1->SetFocus();
  driver->Key(win::VK_TAB);
  EXPECT_TRUE(other->Focused());
  driver->Key(win::VK_TAB);
  EXPECT_TRUE(form->Panel1->Focused());  // and round again
  driver->Key(win::VK_RETURN);           // the panel does not want Enter: the form offers it to its controls
  EXPECT_EQ(other->defaults, 1);
  driver->MoveTo(other->ClientToScreen({5, 5}));
  driver->MoveTo(form->ClientToScreen({100, 150}));
  EXPECT_EQ(other->journal.size() >= 2 ? std::vector<std::string>(other->journal.end() - 2, other->journal.end())
                                       : other->journal,
            (std::vector<std::string>{"mouse enter", "mouse leave"}));
}

TEST_F(Controls, AFormEmbeddedInAnotherPaintsAsItsChild) {
  auto* host = Application->CreateForm<TTestForm>();
  auto* guest = New<TTestForm>(Application);
  guest->SetParent(host);
  guest->SetBounds(150, 50, 100, 100);  // tall enough for its square: no scroll bar takes from its width
  guest->Show();
  host->Show();
  driver->Pump();
  EXPECT_EQ(win::GetParent(guest->Handle()), host->Handle());
  EXPECT_FALSE(win::GetWindowLong(guest->Handle(), win::GWL_STYLE) & win::WS_CAPTION);
  // The guest's own panel, aligned to its top, shows inside the host.
  EXPECT_EQ(guest->Panel1->Width(), 100);
  EXPECT_EQ(driver->Pixel(guest->Panel1->ClientToScreen({3, 3})), 0x00FF00u);
}

TEST_F(Controls, ChildNotificationsAreReflectedToTheControlThatSentThem) {
  auto* form = Application->CreateForm<TTestForm>();
  auto* child = New<TTestNotified>(form);
  child->SetParent(form);
  child->SetBounds(150, 60, 50, 30);
  child->Font().SetColor(clBlue);
  child->SetColor(clYellow);
  form->Show();
  const win::HWND parent = form->Handle(), hwnd = child->Handle();
  const auto asLParam = [](const auto& record) { return reinterpret_cast<win::LPARAM>(&record); };
  const auto childLParam = static_cast<win::LPARAM>(hwnd);

  win::NMHDR header{hwnd, 5, 1};
  win::DRAWITEMSTRUCT draw;
  draw.CtlType = win::ODT_BUTTON;
  draw.hwndItem = hwnd;
  win::DELETEITEMSTRUCT deleted;
  deleted.hwndItem = hwnd;
  win::COMPAREITEMSTRUCT compared;
  compared.hwndItem = hwnd;
  const struct {
    win::UINT msg;
    win::LPARAM lParam;
    win::UINT reflected;
  } cases[] = {
      {win::WM_COMMAND, childLParam, CN_COMMAND},
      {win::WM_NOTIFY, asLParam(header), CN_NOTIFY},
      {win::WM_DRAWITEM, asLParam(draw), CN_DRAWITEM},
      {win::WM_DELETEITEM, asLParam(deleted), CN_DELETEITEM},
      {win::WM_COMPAREITEM, asLParam(compared), CN_COMPAREITEM},
      {win::WM_HSCROLL, childLParam, CN_HSCROLL},
      {win::WM_VSCROLL, childLParam, CN_VSCROLL},
      {win::WM_CTLCOLORSTATIC, childLParam, CN_CTLCOLORSTATIC},
  };
  for (const auto& c : cases) {
    child->reflected.clear();
    win::SendMessage(parent, c.msg, 0, c.lParam);
    EXPECT_EQ(child->reflected, (std::vector<win::UINT>{c.reflected})) << "message " << c.msg;
  }
  // What the child answers is the parent's answer.
  EXPECT_EQ(win::SendMessage(parent, win::WM_COMMAND, 3, childLParam), 7);

  // A measure request names the control by its identifier alone, which it has from its first messages on.
  EXPECT_EQ(child->idAtCreate, static_cast<win::LONG_PTR>(hwnd));
  win::MEASUREITEMSTRUCT measure;
  measure.CtlType = win::ODT_BUTTON;
  measure.CtlID = static_cast<win::UINT_PTR>(win::GetWindowLongPtr(hwnd, win::GWLP_ID));
  win::SendMessage(parent, win::WM_MEASUREITEM, 0, asLParam(measure));
  EXPECT_EQ(measure.itemHeight, 23u);

  // Left alone, a colour request gets the control's font colour and its own brush.
  const win::HDC dc = win::GetDC(hwnd);
  const auto brush = win::SendMessage(parent, win::WM_CTLCOLOREDIT, static_cast<win::WPARAM>(dc), childLParam);
  EXPECT_EQ(static_cast<win::HBRUSH>(brush), child->Brush().Handle());
  EXPECT_EQ(win::GetTextColor(dc), ColorToRGB(clBlue));
  EXPECT_EQ(win::GetBkColor(dc), ColorToRGB(clYellow));
  win::ReleaseDC(hwnd, dc);

  // Menus, accelerators and a window's own scroll bars name no child: nothing is reflected.
  child->reflected.clear();
  draw.CtlType = win::ODT_MENU;
  win::SendMessage(parent, win::WM_DRAWITEM, 0, asLParam(draw));
  win::SendMessage(parent, win::WM_COMMAND, 1, 0);
  win::SendMessage(parent, win::WM_VSCROLL, win::SB_LINEDOWN, 0);
  measure.CtlType = win::ODT_BUTTON;
  measure.CtlID = 12345;  // not a child of the form
  win::SendMessage(parent, win::WM_MEASUREITEM, 0, asLParam(measure));
  EXPECT_TRUE(child->reflected.empty());
}

TEST_F(Controls, AskingTheClientAreaBeforeThereIsAWindowMakesNone) {
  auto* form = Application->CreateForm<TTestForm>();
  (void)form->Panel1->ClientRect();
  EXPECT_FALSE(form->Panel1->HandleAllocated());
  EXPECT_FALSE(form->HandleAllocated());
}

TEST(TestDriver, AModalFormIsAnsweredFromInsideItsLoop) {
  TestUi ui;
  RegisterClasses<TTestPanel, TTestSquare, TTestForm>();
  RegisterFormLayout("TTestForm", kLayout);
  auto* main = ui.Show(Application->CreateForm<TTestForm>());
  auto* dialog = New<TTestForm>(Application);
  EXPECT_NE(dialog->Name(), main->Name());  // a second instance takes a name of its own
  dialog->Square1->OnClick = [dialog](TObject*) { dialog->SetModalResult(mrOk); };
  ui.AnswerModal([&](TCustomForm& form) {
    ui.Journal().push_back("answered " + form.Name());
    ui.Click(static_cast<TTestForm&>(form).Square1);
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(ui.Journal(), (std::vector<std::string>{"answered " + dialog->Name()}));
  EXPECT_EQ(ui.Pixel(main->Panel1, {2, 2}), clLime);
  main->Panel1->OnClick = ui.Record("panel");
  ui.Click(main->Panel1);
  EXPECT_EQ(ui.Journal().back(), "panel");
}

}  // namespace
}  // namespace zyk
