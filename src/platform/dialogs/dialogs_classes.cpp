#include <zyk/platform/dialogs/dialogs_classes.h>

#include <zyk/platform/dialogs/color_dialog.h>
#include <zyk/platform/dialogs/color_grid.h>
#include <zyk/platform/dialogs/dialog_list.h>
#include <zyk/platform/dialogs/dialog_paint_box.h>
#include <zyk/platform/dialogs/dialog_radio.h>
#include <zyk/platform/dialogs/dialog_static.h>
#include <zyk/platform/dialogs/file_dialog.h>
#include <zyk/platform/dialogs/file_toolbar.h>
#include <zyk/platform/dialogs/folder_dialog.h>
#include <zyk/platform/dialogs/font_dialog.h>
#include <zyk/platform/dialogs/ole_dialogs.h>
#include <zyk/platform/dialogs/page_sample.h>
#include <zyk/platform/dialogs/page_setup_dialog.h>
#include <zyk/platform/dialogs/print_dialog.h>
#include <zyk/platform/vcl/stdctrls/stdctrls_classes.h>

namespace zyk {

const TUnit DialogsClassesUnit{
    "dialogs_classes",
    &RegisterClasses<TColorDialog, TFontDialog, TOpenDialog, TSaveDialog, TFolderBrowser, TColorGrid, TDialogList,
                     TDialogStatic, TFileToolbar, TDialogRadio, TPageSample, TPrintRecordDialog, TPageSetupRecordDialog,
                     TChangeIconRecordDialog, TInsertObjectRecordDialog, TDialogPaintBox>,
    nullptr,
    {&StdCtrlsClassesUnit}};  // the dialogs' layouts name standard controls

}  // namespace zyk
