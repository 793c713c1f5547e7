#include <zyk/design/settings/design_strings.h>

#include <array>

namespace zyk::zykpecst {

namespace {

constexpr std::array kStrings{
    IDS_IMLDEFAULTEXT, IDS_BMLDEFAULTEXT,  IDS_SAVEBMPAS,  IDS_PLAY,      IDS_ACTUALWAVE, IDS_WAVECAPTION,
    IDS_WAVEFILTER,    IDS_NOWAVESELECTED, IDS_LOADLIST,   IDS_SAVELIST,  IDS_CHANGE,     IDS_UP,
    IDS_DOWN,          IDS_TESTDIALOG,     IDS_HELPFILTER, IDS_HELPTITLE, IDS_IMLFILTER,  IDS_BMLFILTER,
    IDS_About,         IDS_DESCRIPTION,    IDS_LOAD,       IDS_SAVE,      IDS_SAVEFILEAS, IDS_CLEAR,
    IDS_ADD,           IDS_REMOVE,         IDS_PATHS,      IDS_CLEARLIST, IDS_DELETELIST,
};

}  // namespace

std::span<const ResString> DesignStrings() { return kStrings; }

}  // namespace zyk::zykpecst
