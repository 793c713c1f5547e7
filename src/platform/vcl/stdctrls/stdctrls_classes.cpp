/*
 * Gathers the standard control classes into one unit record, whose function registers them when it
 * is called.
 */
#include <zyk/platform/vcl/stdctrls/stdctrls_classes.h>

#include <zyk/platform/vcl/stdctrls/buttons.h>
#include <zyk/platform/vcl/stdctrls/edits/edit.h>
#include <zyk/platform/vcl/stdctrls/edits/memo.h>
#include <zyk/platform/vcl/stdctrls/graphic_controls.h>
#include <zyk/platform/vcl/stdctrls/image.h>
#include <zyk/platform/vcl/stdctrls/label.h>
#include <zyk/platform/vcl/stdctrls/lists/combo_box.h>
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>
#include <zyk/platform/vcl/stdctrls/panel.h>
#include <zyk/platform/vcl/stdctrls/scroll_bar.h>
#include <zyk/platform/vcl/stdctrls/timer.h>

namespace zyk {

// The function is passed by address, so this definition registers nothing by itself. A class added
// to the list needs its header above.
const TUnit StdCtrlsClassesUnit{
    "stdctrls_classes",
    &RegisterClasses<TBevel, TButton, TCheckBox, TComboBox, TEdit, TGroupBox, TImage, TLabel, TListBox, TMemo,
                     TPaintBox, TPanel, TRadioButton, TScrollBar, TShape, TTimer>,
    nullptr,
    {}};

}  // namespace zyk
