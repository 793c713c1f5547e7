/*
 * Registers the header, page, tab and tabbed notebook classes through one unit record, which holds
 * the address of the registering function for all of them.
 */
#include <zyk/platform/vcl/comctrls/comctrls_classes.h>

#include <zyk/platform/vcl/comctrls/header_control.h>
#include <zyk/platform/vcl/comctrls/page_control.h>
#include <zyk/platform/vcl/comctrls/tab_control.h>
#include <zyk/platform/vcl/comctrls/tabbed_notebook.h>

namespace zyk {

const TUnit ComCtrlsClassesUnit{
    "comctrls_classes",
    &RegisterClasses<THeaderControl, TPageControl, TTabSheet, TTabControl, TTabbedNotebook, TTabPage>,
    nullptr,
    {}};

}  // namespace zyk
