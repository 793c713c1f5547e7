/*
 * Reports in one shared label where a splitter was moved to, so the last move of any panel or
 * control replaces the text before it. Without that label nothing is wired.
 */
#include <string>

#include <zyk/extended/splitters/split_controls.h>
#include <zyk/extended/splitters/splitter_panel.h>
#include <zyk/platform/vcl/stdctrls/label.h>

#include "wiring.h"

namespace zyk::gallery {

void WireSplitters(TForm& page) {
  auto* info = Find<TLabel>(page, "SplitInfo");
  if (!info) return;
  // Where a dragged bar came to rest, in pixels and as its share of the panel.
  Weak<TLabel> shown(info);
  for (const char* name : {"SplitTwo", "SplitThree", "SplitFour", "SplitOuter", "SplitInner"})
    if (auto* panel = Find<TZYKSplitterPanel>(page, name))
      panel->OnSplitChange = [shown, panel](TObject*, int bar) {
        if (!shown) return;
        // The event gives the bar's index, which picks the item whose pixels and percentage are
        // shown.
        const TZYKSplitterBarItem& item = *panel->Bars()[bar];
        shown->SetCaption(TCaption(panel->Name() + ": bar " + std::to_string(bar) + " at " +
                                   std::to_string(item.Position()) + " px, " + std::to_string(item.PosPercent()) +
                                   " %"));
      };
  for (const char* name : {"SplitCtrl2", "SplitCtrl3", "SplitCtrl4", "SplitCtrl43"})
    if (auto* control = Find<TZYKCustomSplitControl>(page, name))
      control->OnSplitChange = [shown, control](TObject*, TZYKCustomSplitter* splitter) {
        // A change reported without a splitter has no position to show and is passed over.
        if (!shown || !splitter) return;
        shown->SetCaption(TCaption(control->Name() + ": splitter at " + std::to_string(splitter->Position()) + " px"));
      };
}

}  // namespace zyk::gallery
