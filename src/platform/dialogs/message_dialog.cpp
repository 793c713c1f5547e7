#include <zyk/platform/dialogs/message_dialog.h>

#include <algorithm>
#include <vector>

#include <zyk/platform/dialogs/common_dialog.h>
#include <zyk/platform/dialogs/detail/message_dialog_places.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/text/draw_text.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {

namespace {

constexpr int kHorzMargin = 16, kVertMargin = 13, kHorzSpacing = 16, kVertSpacing = 16;
constexpr int kButtonWidth = 75, kButtonHeight = 25, kButtonSpacing = 6, kIconSize = 32;

struct DialogButton {
  const char* caption;
  const char* name;
  TModalResult result;
};
// In the order of TMsgDlgBtn.
constexpr DialogButton kButtons[] = {{"&Yes", "Yes", mrYes},
                                     {"&No", "No", mrNo},
                                     {"OK", "OK", mrOk},
                                     {"Cancel", "Cancel", mrCancel},
                                     {"&Abort", "Abort", mrAbort},
                                     {"&Retry", "Retry", mrRetry},
                                     {"&Ignore", "Ignore", mrIgnore},
                                     {"&All", "All", mrAll},
                                     {"N&o to All", "NoToAll", mrNoToAll},
                                     {"Yes to &All", "YesToAll", mrYesToAll},
                                     {"&Help", "Help", mrNone}};

struct DialogKind {
  const char* caption;  // nullptr: the application's title
  win::UINT_PTR icon;   // 0: none
};
// In the order of TMsgDlgType.
constexpr DialogKind kTypes[] = {{"Warning", win::IDI_EXCLAMATION},
                                 {"Error", win::IDI_HAND},
                                 {"Information", win::IDI_ASTERISK},
                                 {"Confirm", win::IDI_QUESTION},
                                 {nullptr, 0}};

std::string ApplicationTitle() { return Application ? Application->Title() : std::string(); }

/// The size the text needs: it wraps at half the screen's width.
TSize MessageExtent(TCanvas& canvas, const std::string& text) {
  const int maxWidth = (Screen ? Screen->Width() : 1024) / 2;
  win::RECT r = Rect(0, 0, maxWidth, 0);
  win::DrawText(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &r,
                win::DT_CALCRECT | win::DT_WORDBREAK | win::DT_NOPREFIX | win::DT_EXPANDTABS);
  return TSize{r.Width(), r.Height()};
}

/// The buttons asked for, in the order of the enumeration.
std::vector<TMsgDlgBtn> ButtonsOf(TMsgDlgButtons buttons) {
  std::vector<TMsgDlgBtn> kinds;
  for (int b = mbYes; b <= mbHelp; ++b)
    if (buttons.Contains(static_cast<TMsgDlgBtn>(b))) kinds.push_back(static_cast<TMsgDlgBtn>(b));
  return kinds;
}

/// The buttons are as wide as the widest caption needs.
int ButtonWidth(TCanvas& canvas, const std::vector<TMsgDlgBtn>& kinds) {
  int width = kButtonWidth;
  for (TMsgDlgBtn b : kinds) width = std::max(width, canvas.TextWidth(kButtons[b].caption) + 16);
  return width;
}

/// OK, else Yes, else Retry is the default; Cancel presses Cancel (Esc is the form's own).
TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons) {
  return buttons.Contains(mbOK) ? mbOK : buttons.Contains(mbYes) ? mbYes : mbRetry;
}

void AddIcon(TForm& form, TRect place, win::UINT_PTR icon) {
  auto* image = New<TPaintBox>(&form);
  image->SetName("Image");
  image->SetParent(&form);
  image->SetBounds(place.Left, place.Top, place.Width(), place.Height());
  image->OnPaint = [image, icon](TObject*) { win::DrawIcon(image->Canvas().Handle(), 0, 0, win::LoadIcon(0, icon)); };
}

void AddText(TForm& form, TRect place, const std::string& text) {
  auto* label = New<TLabel>(&form);
  label->SetName("Message");
  label->SetParent(&form);
  label->SetShowAccelChar(false);
  label->SetWordWrap(true);
  label->SetBounds(place.Left, place.Top, place.Width(), place.Height());
  label->SetCaption(text);
  // Placed again: the caption's own size would otherwise stand.
  label->SetBounds(place.Left, place.Top, place.Width(), place.Height());
}

void AddButtons(TForm& form, const TMessageDialogPlaces& places, const std::vector<TMsgDlgBtn>& kinds,
                TMsgDlgBtn defaultKind) {
  TRect place = places.firstButton;
  for (TMsgDlgBtn b : kinds) {
    auto* button = New<TButton>(&form);
    button->SetName(kButtons[b].name);
    button->SetParent(&form);
    button->SetCaption(kButtons[b].caption);
    button->SetModalResult(kButtons[b].result);
    button->SetBounds(place.Left, place.Top, place.Width(), place.Height());
    if (b == defaultKind) {
      button->SetDefault(true);
      form.SetActiveControl(button);
    }
    if (b == mbCancel) button->SetCancel(true);
    place.Left += places.buttonStep;
    place.Right += places.buttonStep;
  }
}

}  // namespace

std::string MessageLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

TMessageDialogPlaces MessageDialogPlaces(TSize textSize, bool icon, int buttonCount, int buttonWidth) {
  TMessageDialogPlaces places;
  const int groupWidth = buttonCount * buttonWidth + std::max(0, buttonCount - 1) * kButtonSpacing;
  const int iconWidth = icon ? kIconSize + kHorzSpacing : 0;
  const int bodyWidth = textSize.cx + iconWidth;
  const int bodyHeight = std::max(icon ? kIconSize : 0, static_cast<int>(textSize.cy));
  places.clientWidth = std::max(bodyWidth, groupWidth) + 2 * kHorzMargin;
  places.clientHeight = bodyHeight + kVertSpacing + kButtonHeight + 2 * kVertMargin;
  if (icon) places.icon = Rect(kHorzMargin, kVertMargin, kHorzMargin + kIconSize, kVertMargin + kIconSize);
  const int textLeft = kHorzMargin + iconWidth;
  places.text = Rect(textLeft, kVertMargin, textLeft + textSize.cx, kVertMargin + textSize.cy);
  const int buttonLeft = (places.clientWidth - groupWidth) / 2, buttonTop = bodyHeight + kVertMargin + kVertSpacing;
  places.firstButton = Rect(buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + kButtonHeight);
  places.buttonStep = buttonWidth + kButtonSpacing;
  return places;
}

TForm* CreateMessageDialog(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons) {
  Owned<TForm> form(New<TDialogForm>(Application));
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  const DialogKind& kind = kTypes[type];
  form->SetCaption(kind.caption ? kind.caption : ApplicationTitle());
  // With its window made, the client size set below is the one the window gets.
  form->HandleNeeded();
  const std::string text = MessageLines(msg);
  TCanvas& canvas = form->Canvas();
  canvas.SetFont(&form->Font());
  const std::vector<TMsgDlgBtn> kinds = ButtonsOf(buttons);
  const TMessageDialogPlaces places = MessageDialogPlaces(MessageExtent(canvas, text), kind.icon != 0,
                                                          static_cast<int>(kinds.size()), ButtonWidth(canvas, kinds));
  form->SetClientSize(places.clientWidth, places.clientHeight);
  if (kind.icon) AddIcon(*form, places.icon, kind.icon);
  AddText(*form, places.text, text);
  AddButtons(*form, places, kinds, DefaultButton(buttons));
  return form.Release();
}

TModalResult MessageDlgPos(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x,
                           int y) {
  // There is no help system to show `helpContext` in; the Help button only answers.
  Owned<TForm> form(CreateMessageDialog(msg, type, buttons));
  if (x >= 0 || y >= 0) {
    const int w = Screen ? Screen->Width() : 1024, h = Screen ? Screen->Height() : 768;
    form->SetPosition(poDesigned);
    form->SetBounds(x >= 0 ? x : (w - form->Width()) / 2, y >= 0 ? y : (h - form->Height()) / 2, form->Width(),
                    form->Height());
  }
  return form->ShowModal();
}

TModalResult MessageDlg(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
  return MessageDlgPos(msg, type, buttons, helpContext, -1, -1);
}

void ShowMessage(std::string_view msg) { MessageDlg(msg, mtCustom, {mbOK}); }

void ShowMessageFmt(std::string_view format, std::initializer_list<TVarRec> args) { ShowMessage(Format(format, args)); }

int win::MessageBox(HWND, const char* text, const char* caption, UINT type) {
  static const TMsgDlgButtons kChoices[] = {
      {mbOK},        {mbOK, mbCancel},   {mbAbort, mbRetry, mbIgnore}, {mbYes, mbNo, mbCancel},
      {mbYes, mbNo}, {mbRetry, mbCancel}};
  const UINT choice = type & 0xF;
  const TMsgDlgButtons buttons = choice < std::size(kChoices) ? kChoices[choice] : TMsgDlgButtons{mbOK};
  TMsgDlgType kind = mtCustom;
  switch (type & 0xF0) {
    case MB_ICONHAND:
      kind = mtError;
      break;
    case MB_ICONQUESTION:
      kind = mtConfirmation;
      break;
    case MB_ICONEXCLAMATION:
      kind = mtWarning;
      break;
    case MB_ICONASTERISK:
      kind = mtInformation;
      break;
    default:
      break;
  }
  Owned<TForm> form(CreateMessageDialog(text ? text : "", kind, buttons));
  form->SetCaption(caption ? caption : "Error");
  // The dialog's results are the box's answers: mrOk is IDOK and so on.
  return form->ShowModal();
}

}  // namespace zyk
