/*
 * Gives the edit page's list and combo boxes their sample items and starting selections. Each
 * control is found by name and filled on its own, so a missing one is skipped without affecting
 * the others. No handlers are set here.
 */
#include <string>

#include <zyk/extended/combo/color_combo_box.h>
#include <zyk/extended/combo/combo_box.h>
#include <zyk/extended/combo/font_combo_box.h>
#include <zyk/extended/images/image_combo_box.h>
#include <zyk/extended/images/image_list_box.h>
#include <zyk/extended/lists/header_list_box.h>

#include "wiring.h"

namespace zyk::gallery {

void WireEdit(TForm& page) {
  if (auto* list = Find<TZYKImageList>(page, "Pictures")) AddPicture(*list, "GLYPHS", 4, true);
  if (auto* box = Find<TZYKListBox>(page, "ListBox")) {
    THeaderSections& columns = box->HeaderSections();
    const struct {
      const char* text;
      int width;
    } kColumns[] = {{"Name", 140}, {"Size", 80}, {"Kind", 180}};
    while (columns.Count() < 3) columns.Add();
    // Sections the form already has are reused and renamed; the loop above adds just what is
    // missing to reach three.
    for (int i = 0; i < 3; ++i) {
      columns.Items(i)->SetText(kColumns[i].text);
      columns.Items(i)->SetWidth(kColumns[i].width);
    }
    // Each row is one string with semicolons between its columns. For i = 25 the size is 925 % 900
    // + 12 = 37, giving "document-25.txt;37 KB;Text".
    for (int i = 1; i <= 40; ++i)
      box->GetItems().Add("document-" + std::to_string(i) + ".txt;" + std::to_string(i * 37 % 900 + 12) + " KB;" +
                          (i % 3 == 0   ? "Picture"
                           : i % 3 == 1 ? "Text"
                                        : "Sound"));
  }
  const char* const kShapes[] = {"Circle", "Square", "Star", "Triangle"};
  if (auto* box = Find<TZYKImageListBox>(page, "ImageListBox"))
    for (const char* shape : kShapes) box->Items().Add(shape);
  if (auto* box = Find<TZYKImageComboBox>(page, "ImageComboBox")) {
    for (const char* shape : kShapes) box->Items().Add(shape);
    // Selected after filling, since index 2, "Star", has to exist first; the same holds for
    // "Apple" in the last box.
    box->SetItemIndex(2);
  }
  if (auto* box = Find<TZYKColorComboBox>(page, "ColorComboBox")) box->SetSelectedColor(clNavy);
  if (auto* box = Find<TZYKFontComboBox>(page, "FontComboBox")) box->SetSelectedFont("DejaVu Sans");
  if (auto* box = Find<TZYKFontSizeComboBox>(page, "FontSizeComboBox")) box->SetSelectedSize(10);
  if (auto* box = Find<TZYKComboBox>(page, "ComboBox")) {
    for (const char* word : {"Apple", "Apricot", "Banana", "Cherry", "Grape", "Lemon", "Orange", "Peach"})
      box->Items().Add(word);
    box->SetItemIndex(0);
  }
}

}  // namespace zyk::gallery
