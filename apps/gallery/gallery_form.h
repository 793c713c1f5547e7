// The gallery's main window: one tab per palette page, each page a form read from its text form file.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/vcl/comctrls/page_control.h>
#include <zyk/platform/vcl/forms/form.h>

namespace zyk::gallery {

class TGalleryForm : public TForm {
  ZYK_LOCAL_CLASS(TGalleryForm, TForm)

 public:
  void Create(TComponent* owner) override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  /// The form shown on page `index`.
  TForm* Page(int index) const { return pages_.at(static_cast<size_t>(index)); }
  std::string PageName(int index) const;
  void ShowPage(int index);
  /// Shows each page in turn and writes it as DIR/<name>.png; answers the files written.
  std::vector<std::string> Snapshot(const std::string& dir);

 private:
  TPageControl* tabs_ = nullptr;
  std::vector<TForm*> pages_;
};

}  // namespace zyk::gallery
