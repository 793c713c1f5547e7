/*
 * Builds the gallery window from a fixed table of pages and can write a picture of each. Create()
 * loads a form per table entry, puts it on a tab sheet of its own and wires it. Entries whose form
 * does not load get no tab, so page indexes count the loaded pages and not the table rows;
 * PageName() has to follow the same count. Snapshot() relies on both when it shows the pages in
 * turn and names their files.
 */
#include "gallery_form.h"

#include <filesystem>
#include <string_view>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/png.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/vcl/forms/application.h>

#include "pages.h"
#include "wiring/wiring.h"

namespace zyk::gallery {

namespace {

/// The palette pages, in the palette's order, with the resource of each page's form text.
struct PageEntry {
  const char* caption;
  const char* resource;
  // Short name of the page: it selects the wiring in WirePage() and becomes the picture's file
  // name.
  const char* file;
};
constexpr PageEntry kPages[] = {
    {"ZYK Std", "GALLERYSTD", "standard"},
    {"ZYK Cont", "GALLERYCONT", "containers"},
    {"ZYK Ext", "GALLERYEXT", "extended"},
    {"ZYK Edit", "GALLERYEDIT", "edit"},
    {"ZYK Edit: text", "GALLERYZYKEDIT", "zyk_edit"},
    {"ZYK Sys", "GALLERYSYS", "system"},
    {"ZYK MM", "GALLERYMM", "multimedia"},
    {"Values and tabs", "GALLERYVALUES", "values"},
    {"ZYK Ext: time and lines", "GALLERYTIMELINES", "time_and_lines"},
    {"ZYK Ext: calendar", "GALLERYCAL", "calendar"},
    {"ZYK Dlg", "GALLERYDLG", "dialogs"},
    {"ZYK Ext: splitters", "GALLERYSPLIT", "splitters"},
    {"ZYK Ext: button bar", "GALLERYBUTTONBAR", "button_bar"},
    {"ZYK Ext: shapes", "GALLERYSHAPES", "shapes"},
    {"ZYK DB", "GALLERYDB", "db"},
};

}  // namespace

void TGalleryForm::Describe(ClassBuilder<TGalleryForm>&) {}

void TGalleryForm::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetCaption(TCaption("ZYK-Tools gallery"));
  SetBounds(40, 40, 960, 660);
  tabs_ = New<TPageControl>(this);
  tabs_->SetParent(this);
  tabs_->SetAlign(alClient);
  for (const PageEntry& entry : kPages) {
    TForm* page = LoadForm(this, entry.resource);
    if (!page) continue;
    auto* sheet = New<TTabSheet>(this);
    sheet->SetCaption(TCaption(entry.caption));
    sheet->SetPageControl(tabs_);
    // A form serves as the content of the sheet: without a border, as a child of the sheet and
    // filling it.
    page->SetBorderStyle(bsNone);
    page->SetParent(sheet);
    page->SetAlign(alClient);
    page->SetVisible(true);
    WirePage(entry.file, *page);
    pages_.push_back(page);
  }
  if (!pages_.empty()) tabs_->SetActivePageIndex(0);
}

std::string TGalleryForm::PageName(int index) const {
  int n = 0;
  for (const PageEntry& entry : kPages) {
    // Passes over entries without a resource, as Create() does when LoadForm() gives null. If
    // "extended" had none, index 2 would mean "edit".
    if (!FindResource(entry.resource, RT_RCDATA)) continue;
    if (n++ == index) return entry.file;
  }
  return {};
}

void TGalleryForm::ShowPage(int index) { tabs_->SetActivePageIndex(index); }

std::vector<std::string> TGalleryForm::Snapshot(const std::string& dir) {
  std::filesystem::create_directories(dir);
  std::vector<std::string> written;
  for (int i = 0; i < PageCount(); ++i) {
    ShowPage(i);
    // The new page has to be painted before its pixels are copied from the window below.
    Update();
    Application->ProcessMessages();
    win::HDC window = win::GetWindowDC(Handle());
    win::HDC memory = win::CreateCompatibleDC(window);
    // Made compatible with the window's DC, since a new memory DC holds a monochrome bitmap and
    // would yield another one.
    win::HBITMAP bitmap = win::CreateCompatibleBitmap(window, Width(), Height());
    win::HGDIOBJ old = win::SelectObject(memory, bitmap);
    win::BitBlt(memory, 0, 0, Width(), Height(), window, 0, 0, win::SRCCOPY);
    // The bitmap must be out of the memory DC before it is saved and deleted.
    win::SelectObject(memory, old);
    win::DeleteDC(memory);
    win::ReleaseDC(Handle(), window);
    const std::string path = dir + "/" + PageName(i) + ".png";
    // A picture that could not be written is left out of the result, so a caller can detect
    // failure by comparing the count with PageCount().
    if (gdi::SaveBitmapPng(bitmap, path)) written.push_back(path);
    win::DeleteObject(bitmap);
  }
  return written;
}

}  // namespace zyk::gallery
