// The splitter panel's saved state: the order and visibility of the panes, the bar positions, and the panes'
// colours and fonts, as values of a settings store named by IniKey and a suffix each.
#include <zyk/extended/splitters/splitter_panel.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include <zyk/foundation/application/application.h>
#include <zyk/foundation/settings/font_text.h>
#include <zyk/foundation/text/coded_strings.h>
#include <zyk/foundation/text/list_parsing.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/vcl/graphics/colors.h>
#include <zyk/platform/vcl/graphics/font.h>

namespace zyk {

namespace {

constexpr char kFontDelimiter = '|';  // an encoded font holds commas

std::string Join(const std::vector<std::string>& fields, char delimiter) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += delimiter;
    out += fields[i];
  }
  return out;
}

std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || at != end) return std::nullopt;
  return value;
}

/// Every field as a whole number, or nothing when one is not.
std::optional<std::vector<int>> WholeNumbers(const std::vector<std::string>& fields) {
  std::vector<int> numbers;
  for (const std::string& field : fields) {
    const std::optional<int> n = WholeNumber(field);
    if (!n) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

}  // namespace

void TZYKSplitterPanel::SetIniLink(TZYKIniCtrl* value) {
  if (value == iniLink_) return;
  if (iniLink_) iniLink_->RemoveFreeNotification(this);
  iniLink_ = value;
  if (value) value->FreeNotification(this);
}

void TZYKSplitterPanel::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove) {
    if (component == iniLink_) iniLink_ = nullptr;
    return;
  }
  // The first ini control put on the form serves a panel that asks for a link and has none.
  if (iniUse_ == ioUseLink && !iniLink_)
    if (auto* ini = Cast<TZYKIniCtrl>(component)) SetIniLink(ini);
}

TZYKIniCtrl* TZYKSplitterPanel::Store() const {
  if (iniUse_ == ioUseLink) return iniLink_;
  if (iniUse_ == ioUseGlobal) return ZYKApplication ? ZYKApplication->IniCtrl() : nullptr;
  return nullptr;
}

void TZYKSplitterPanel::DoWriteData() {
  TZYKIniCtrl* ini = Store();
  if (ini) {
    std::vector<std::string> order, visible, colors, fonts, bars;
    for (TZYKSplitterPane* pane : panes_) {
      order.push_back(std::to_string(pane->PaneNumber));
      visible.push_back(pane->Visible() ? "1" : "0");
      colors.push_back(ColorToString(pane->Color()));
      fonts.push_back(ZYKFontToString(pane->Font()));
    }
    for (int i = 0; i < bars_->Count(); ++i) bars.push_back(std::to_string(Bar(i)->PosPercent()));
    auto put = [&](bool saved, const char* suffix, const std::vector<std::string>& fields, char delimiter) {
      if (saved)
        ini->WriteString(section_, iniKey_ + suffix, Join(fields, delimiter));
      else
        ini->DeleteKey(section_, iniKey_ + suffix);
    };
    put(iniSaveOptions_.Contains(ssOrderVisible), "PaneO", order, IDS_DEFAULTDELIMITER);
    put(iniSaveOptions_.Contains(ssOrderVisible), "PaneV", visible, IDS_DEFAULTDELIMITER);
    put(iniSaveOptions_.Contains(ssPosition), "Bars", bars, IDS_DEFAULTDELIMITER);
    put(iniSaveOptions_.Contains(soColor), "Colors", colors, IDS_DEFAULTDELIMITER);
    put(iniSaveOptions_.Contains(soFont), "Fonts", fonts, kFontDelimiter);
  }
  OnIniWriteData(this, ini, section_);
}

void TZYKSplitterPanel::DoReadData() {
  TZYKIniCtrl* ini = Store();
  if (ini) ReadValues(*ini);
  // A cross needs all four panes: a hidden one read back turns it, as hiding one does.
  if (orientation_ == spCross && GetVisiblePaneCount() < 4) orientation_ = spVertRight;
  OnIniReadData(this, ini, section_);
}

// A value that is damaged (a field that does not convert, a pane named twice or not at all, a different number of
// fields) is left out whole, as a missing one is: what the panel shows stays as the form file made it.
void TZYKSplitterPanel::ReadValues(TZYKIniCtrl& ini) {
  const int count = GetPaneCount();
  auto fields = [&](const char* suffix, char delimiter) {
    return detail::SplitFields(ini.ReadString(section_, iniKey_ + suffix, ""), delimiter);
  };
  if (iniSaveOptions_.Contains(ssOrderVisible)) {
    ReadOrder(ini, iniKey_ + "PaneO");
    const std::vector<std::string> visible = fields("PaneV", IDS_DEFAULTDELIMITER);
    // A value that would hide every pane is no layout the panel can show.
    if (static_cast<int>(visible.size()) == count && std::count(visible.begin(), visible.end(), "1") > 0)
      for (int i = 0; i < count; ++i)
        panes_[static_cast<size_t>(i)]->SetVisible(visible[static_cast<size_t>(i)] == "1");
  }
  if (iniSaveOptions_.Contains(ssPosition)) {
    const std::optional<std::vector<int>> percents = WholeNumbers(fields("Bars", IDS_DEFAULTDELIMITER));
    if (percents && !percents->empty() && static_cast<int>(percents->size()) == bars_->Count())
      for (int i = 0; i < bars_->Count(); ++i)
        Bar(i)->SetPosPercent(static_cast<TZYKPercent>(std::clamp((*percents)[static_cast<size_t>(i)], 0, 100)));
  }
  if (iniSaveOptions_.Contains(soColor)) {
    const std::vector<std::string> colors = fields("Colors", IDS_DEFAULTDELIMITER);
    if (static_cast<int>(colors.size()) == count) {
      std::vector<TColor> values;
      try {
        for (const std::string& text : colors) values.push_back(StringToColor(text));
      } catch (const Exception&) {
        values.clear();
      }
      for (size_t i = 0; i < values.size(); ++i) panes_[i]->SetColor(values[i]);
    }
  }
  if (iniSaveOptions_.Contains(soFont)) {
    const std::vector<std::string> fonts = fields("Fonts", kFontDelimiter);
    if (static_cast<int>(fonts.size()) == count) {
      std::vector<Owned<TFont>> values;
      try {
        for (int i = 0; i < count; ++i) {
          values.push_back(MakeOwned<TFont>());
          values.back()->Assign(&panes_[static_cast<size_t>(i)]->Font());
          ZYKStringToFont(fonts[static_cast<size_t>(i)], *values.back());
        }
      } catch (const Exception&) {
        values.clear();
      }
      for (size_t i = 0; i < values.size(); ++i) panes_[i]->Font().Assign(values[i].Get());
    }
  }
}

void TZYKSplitterPanel::ReadOrder(TZYKIniCtrl& ini, const std::string& name) {
  const std::optional<std::vector<int>> numbers =
      WholeNumbers(detail::SplitFields(ini.ReadString(section_, name, ""), IDS_DEFAULTDELIMITER));
  if (!numbers || numbers->empty() || static_cast<int>(numbers->size()) != GetPaneCount()) return;
  // Each field names a pane by its number; a value that names one twice, or one the panel lacks, is left out.
  std::vector<TZYKSplitterPane*> order;
  for (int number : *numbers) {
    auto it = std::find_if(panes_.begin(), panes_.end(), [number](auto* p) { return p->PaneNumber == number; });
    if (it == panes_.end() || std::find(order.begin(), order.end(), *it) != order.end()) return;
    order.push_back(*it);
  }
  panes_ = std::move(order);
}

}  // namespace zyk
