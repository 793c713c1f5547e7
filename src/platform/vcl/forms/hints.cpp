#include <zyk/platform/vcl/forms/hints.h>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {

namespace {

constexpr win::UINT kHintTextFormat = win::DT_LEFT | win::DT_NOPREFIX | win::DT_WORDBREAK;
// The text sits this far inside the border: left and right, top and bottom.
constexpr int kTextMarginX = 2, kTextMarginY = 1;

}  // namespace

THintWindowClass HintWindowClass = THintWindow::StaticClass();

ZYK_CLASS_DEFINITION(THintWindow)
void THintWindow::Describe(ClassBuilder<THintWindow>&) {}

void THintWindow::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetVisible(false);
  SetParentColor(false);
  SetColor(clInfoBk);
  Font().SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style = win::WS_POPUP | win::WS_BORDER;
  params.ExStyle = win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST;
  params.WndParent = 0;
}

void THintWindow::Dispatch(TMessage& message) {
  // The pointer goes through to whatever lies beneath.
  if (message.Msg == win::WM_NCHITTEST) {
    message.Result = win::HTTRANSPARENT;
    return;
  }
  if (message.Msg == win::WM_MOUSEACTIVATE) {
    message.Result = win::MA_NOACTIVATE;
    return;
  }
  Inherited::Dispatch(message);
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint, void*) {
  win::RECT r{0, 0, maxWidth, 0};
  Canvas().Font().Assign(&Font());
  win::DrawText(Canvas().Handle(), hint.c_str(), static_cast<int>(hint.size()), &r, kHintTextFormat | win::DT_CALCRECT);
  // The border and the margins round the text.
  return Rect(0, 0, r.Right + 2 * (kTextMarginX + 1) + 2, r.Bottom + 2 * (kTextMarginY + 1));
}

void THintWindow::ActivateHint(TRect rect, const std::string& hint) {
  SetCaption(TCaption(hint));
  // Whole on the screen: pulled back from the right and bottom edges, never past the left and top.
  win::RECT screen;
  win::SystemParametersInfo(win::SPI_GETWORKAREA, 0, &screen, 0);
  if (rect.Right > screen.Right) rect = Bounds(screen.Right - rect.Width(), rect.Top, rect.Width(), rect.Height());
  if (rect.Bottom > screen.Bottom) rect = Bounds(rect.Left, screen.Bottom - rect.Height(), rect.Width(), rect.Height());
  if (rect.Left < screen.Left) rect = Bounds(screen.Left, rect.Top, rect.Width(), rect.Height());
  if (rect.Top < screen.Top) rect = Bounds(rect.Left, screen.Top, rect.Width(), rect.Height());
  SetBoundsRect(rect);
  HandleNeeded();
  win::SetWindowPos(Handle(), win::HWND_TOPMOST, rect.Left, rect.Top, rect.Width(), rect.Height(),
                    win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  SetVisible(true);
  Invalidate();
  Update();
}

void THintWindow::ReleaseHandle() {
  SetVisible(false);
  if (HandleAllocated()) win::ShowWindow(Handle(), win::SW_HIDE);
}

void THintWindow::Paint() {
  TCanvas& canvas = Canvas();
  const TRect client = ClientRect();
  canvas.Brush().SetColor(Color());
  canvas.FillRect(client);
  canvas.Font().Assign(&Font());
  win::SetBkMode(canvas.Handle(), win::TRANSPARENT);
  win::RECT text{client.Left + kTextMarginX, client.Top + kTextMarginY, client.Right - kTextMarginX,
                 client.Bottom - kTextMarginY};
  const std::string caption = Caption();
  win::DrawText(canvas.Handle(), caption.c_str(), static_cast<int>(caption.size()), &text, kHintTextFormat);
}

}  // namespace zyk
