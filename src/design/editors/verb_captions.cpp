/*
 * Builds the shared list PE at unit initialisation and answers lookups from it by position. The
 * position is the only link between a TZYKPeCst value and its text, so list and enumeration must
 * change together.
 */
#include <zyk/design/editors/verb_captions.h>

namespace zyk {

Owned<TStringList> PE;

namespace {

// PE has to exist before AddPeCaptions, which appends through it. Sorting the list or dropping
// duplicates would shift the positions: NoCaption is fifth in the enumeration and finds "[DB] No
// Caption available" because that text is fifth here.
void CreateCaptions() {
  PE.Reset(New<TStringList>());  // not sorted, duplicates allowed
  AddPeCaptions({
      // clang-format off
    "AutoSize",
    "Bevel",
    "BrushBackColor",
    "Caption",
    "[DB] No Caption available",
    "Color",
    "Digital",
    "FillObject",
    "Font",
    "Font3D",
    "FontFx",
    "LED",
    "MultiLine",
    "Enabled",
    "BorderColor",
    "Shadow",
    "DefaultFill",
    "AdjustRect",
    "UseDefaultFont",
    "InactiveGradient",
    "DrawCaptionEvent",
    "UseFormCaption",
    "BigColor",
    "Horizontal",
    "NormalColor",
    "HeaderFont",
    "CaptionChecked",
    "CaptionUnChecked",
    "Checked",
    "ColorChecked",
    "ColorUnChecked",
    "LightColor",
    "Active",
    "Style",
    "[DB] No Active property",
    "[DB] No Checked",
    "TransparentStyle",
    "[DB] No Bitmap",
    "Bitmap",
    "ShadowColor",
    "Shape",
    "Brush",
    "Square",
    "Teeth",
    "ShapeFill",
    "Transparent",
    "Horizontal Line",
    "Vertical Line",
    "Filled",
    "AcceptFiles",
    "Set Maximized Values",
    "Set TrackMaxWidth + Height",
    "Set TrackMinWidth + Height",
    "Reset",
    "SmallBar",
    "UseFontColor",
    "SaveResources",
    "Editor",
    "ButtonFace",
    "ButtonLayout",
    "Glyph",
    "EnterColor",
    "EnterColorChange",
    "UnColorMain",
    "ImageList",
    "BitmapList",
    "WaveList",
    "StringList",
    "Select Image",
    " unavailable",
      // clang-format on
  });
}

void FreeCaptions() { PE.Reset(); }

}  // namespace

// Appends without clearing, so a second call continues after the last caption and leaves earlier
// positions as they were.
void AddPeCaptions(std::initializer_list<std::string_view> captions) {
  for (std::string_view caption : captions) PE->Add(std::string(caption));
}

std::string PeCaption(TZYKPeCst value) { return PE->Strings(static_cast<int>(value)); }

// The search is case-sensitive and looks at the name alone: "TZYKDBEdit" passes,
// "TZYKBookmarkCont" does not. The component must not be null.
bool ZYKCPIsDBControl(const TComponent* component) {
  return component->ClassName().find("TZYKDB") != std::string::npos;
}

const TUnit VerbCaptionsUnit{"verb_captions", &CreateCaptions, &FreeCaptions, {}};

}  // namespace zyk
