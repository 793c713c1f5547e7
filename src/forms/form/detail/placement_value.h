// The saved placement of a form as text, and how a saved one is laid over the window's current placement.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <zyk/forms/form/zyk_form.h>
#include <zyk/platform/user/types.h>

namespace zyk::forms {

/// "200," then flags, show command and the restored rectangle's left, top, right and bottom.
std::string EncodePlacement(const win::WINDOWPLACEMENT& placement);
/// The saved fields of a value: nullopt unless it holds exactly seven whole numbers, the first 200, and a
/// rectangle that is not turned inside out.
std::optional<win::WINDOWPLACEMENT> DecodePlacement(std::string_view text);

struct PlacementContext {
  TZYKFormIniSaveOptions options;
  bool autoShow = true;
  TRect form;  ///< the form's bounds now
  TSize screen;
};

/// The current placement with the saved one laid over it as the options say, kept within the screen's right and
/// bottom edges, and brought back onto the screen when it lies wholly beyond its left or top edge.
win::WINDOWPLACEMENT MergePlacement(win::WINDOWPLACEMENT current, const win::WINDOWPLACEMENT& saved,
                                    const PlacementContext& context);

}  // namespace zyk::forms
