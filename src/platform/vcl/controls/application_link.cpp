#include <zyk/platform/vcl/controls/application_link.h>

#include <zyk/platform/user/messages/input.h>

namespace zyk {

namespace {

/// A program without an application: no hints, no screen, the arrow.
class NoApplication final : public IApplicationLink {
 public:
  void ControlDestroyed(TControl*) override {}
  void CancelHint() override {}
  void HintMouseMessage(TControl*, TMessage&) override {}
  void HintChanged(TControl*) override {}
  bool HasScreen() const override { return false; }
  TCursor ScreenCursor() const override { return crDefault; }
  win::HCURSOR CursorHandle(TCursor) const override { return win::LoadCursor(0, win::IDC_ARROW); }
};

NoApplication g_none;
IApplicationLink* g_link = &g_none;

}  // namespace

IApplicationLink& ApplicationLink() { return *g_link; }

void SetApplicationLink(IApplicationLink* link) { g_link = link ? link : &g_none; }

}  // namespace zyk
