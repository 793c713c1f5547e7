// What the component editors share for their verbs: the captions, indexed by TZYKPeCst, the suffixes that
// show a Boolean's state, and the test that tells a data-aware control.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/component.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {

// clang-format off
/// One shared verb caption each; PE holds them in this order. Some are in the list for its indexes only: no
/// editor shows BigColor, Horizontal, NormalColor, the Checked and Color(Un)Checked ones, LightColor, Active,
/// NoActive, NoChecked or unavailable.
ZYK_ENUM_CLASS(TZYKPeCst, AutoSize, Bevel, BrushBackColor, Caption, NoCaption, Color, Digital, FillObject, Font, Font3D, FontFx, LED, MultiLine, Enabled, BorderColor, Shadow, DefaultFill, AdjustRect, UseDefaultFont, InactiveGradient, DrawCaptionEvent, UseFormCaption, BigColor, Horizontal, NormalColor, HeaderFont, CaptionChecked, CaptionUnChecked, Checked, ColorChecked, ColorUnChecked, LightColor, Active, Style, NoActive, NoChecked, TransparentStyle, NoBitmap, Bitmap, ShadowColor, Shape, Brush, Square, Teeth, ShapeFill, Transparent, HLine, VLine, Filled, AcceptFiles, Maximized, TrackMax, TrackMin, Reset, SmallBar, UseFontColor, SaveResources, Editor, ButtonFace, ButtonLayout, Glyph, EnterColor, EnterColorChange, UnColorMain, ImageList, BitmapList, WaveList, StringList, SelectImage, unavailable)
// clang-format on

/// The captions in the order of TZYKPeCst, from the unit's initialisation to its finalisation; the editors only
/// read it.
extern Owned<TStringList> PE;
/// The caption of one value: PE's entry at its ordinal.
std::string PeCaption(TZYKPeCst value);
/// Adds the captions to PE, in order.
void AddPeCaptions(std::initializer_list<std::string_view> captions);

/// What follows a caption that shows a Boolean's state: BoolStr[false] is " [False]", BoolStr[true] " [True]".
inline constexpr std::string_view BoolStr[2] = {" [False]", " [True]"};
/// The caption followed by the state's suffix.
inline std::string BoolCaption(std::string_view caption, bool state) {
  return std::string(caption) + std::string(BoolStr[state]);
}

/// True when the component's class name holds "TZYKDB" anywhere: the library names its data-aware controls so.
bool ZYKCPIsDBControl(const TComponent* component);

/// Makes PE and fills it with the captions; its finalisation frees it.
extern const TUnit VerbCaptionsUnit;

}  // namespace zyk
