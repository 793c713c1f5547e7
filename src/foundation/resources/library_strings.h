// The library's texts: menu and button captions, messages and the labels of
// system information, one string resource each. Code fetches a text by its id
// at the moment of use, so a translation that replaces the table (by id)
// translates the library without a rebuild. The ids are fixed.
#pragma once

#include <span>
#include <string_view>

#include <zyk/platform/rtl/resources/string_table.h>
#include <zyk/platform/rtl/units.h>

namespace zyk {

// Edit-control popup menu and search.
inline constexpr ResString IDS_UNDO{65534, "&Undo"};
inline constexpr ResString IDS_CUT{65533, "&Cut"};
inline constexpr ResString IDS_COPY{65532, "&Copy"};
inline constexpr ResString IDS_INSERT{65531, "&Insert"};
inline constexpr ResString IDS_DELETE{65504, "&Delete"};
inline constexpr ResString IDS_SELECTALL{65535, "Select all"};
inline constexpr ResString IDS_SEARCH{65505, "Search"};
inline constexpr ResString IDS_SEARCHMSG1{65506, "At top ... restart from bottom?"};
inline constexpr ResString IDS_SEARCHMSG2{65507, "At bottom ... restart from top?"};
inline constexpr ResString IDS_REPLACE{65508, "Replace"};

// Button-bar popup menu.
inline constexpr ResString IDS_ADDSECTION{65523, "Add Sect&ion"};
inline constexpr ResString IDS_DELSECTION{65524, "D&elete Section"};
inline constexpr ResString IDS_RENSECTION{65525, "Re&name Section"};
inline constexpr ResString IDS_ADDITEM{65526, "&Add Item"};
inline constexpr ResString IDS_DELITEM{65527, "&Delete Item"};
inline constexpr ResString IDS_RENITEM{65528, "&Rename Item"};
inline constexpr ResString IDS_SMALLICONS{65529, "&Small icons"};
inline constexpr ResString IDS_LARGEICONS{65530, "&Large icons"};

// Wizard buttons; IDS_HELP also captions the tip dialog's help button.
inline constexpr ResString IDS_NEXT{65512, "Ne&xt >"};
inline constexpr ResString IDS_BACK{65513, "< &Back"};
inline constexpr ResString IDS_FINISH{65514, "&Finish"};
inline constexpr ResString IDS_HELP{65515, "&Help"};
inline constexpr ResString IDS_CLOSE{65516, "&Close"};
inline constexpr ResString IDS_CANCEL{65517, "Cancel"};

// Messages and the recent-files list.
inline constexpr ResString IDS_INVALIDOWNER{65510, "Invalid owner (<>TForm) or second instance on a form"};
inline constexpr ResString IDS_INTERVALNOTFIT{65511, "Interval not compatible with MinInterval property!"};
inline constexpr ResString IDS_MUSTSHOWONE{65509, "One clock style must be active!"};
inline constexpr ResString IDS_PROPERTYNOTUSED{65518, "This property is no longer used in ZYK-Tools!"};
inline constexpr ResString IDS_ALREADYSTARTED{65490, "was already started..."};
inline constexpr ResString IDS_CLEARLIST{65519, "Clear List..."};
inline constexpr ResString IDS_CLEARLISTHINT{65488, "Clear recent files list"};
inline constexpr ResString IDS_CLEARLISTREQUEST{65489, "Really clear recent files list?"};

// Dialogs built in code, the file control and the wave-list editor.
inline constexpr ResString IDS_AboutInfo{65491, "Info "};
inline constexpr ResString IDS_AboutAvailMemory{65492, "Available Memory:"};
inline constexpr ResString IDS_AboutSysRes{65493, "System Resources:"};
inline constexpr ResString IDS_AboutCompatible{65494, "or compatible"};
inline constexpr ResString IDS_AboutPlatform{65495, "Platform, CPU:"};
inline constexpr ResString IDS_FREE{65496, "free"};
inline constexpr ResString IDS_DIRCAPTION{65497, "Select Path..."};
inline constexpr ResString IDS_DIRDRIVE{65498, "&Drive:"};
inline constexpr ResString IDS_DIRPATH{65499, "&Path:"};
inline constexpr ResString IDS_NEWPATH{65500, "&New Folder"};
inline constexpr ResString IDS_TIPERROR{65501, "No Tips available - Dialog will not be displayed..."};
inline constexpr ResString IDS_SHOWATSTART{65502, "Show tips at every start"};
inline constexpr ResString IDS_TIPNEXT{65503, "&Next Tip"};
inline constexpr ResString IDS_TIPPREV{65472, "&Previous Tip"};
inline constexpr ResString IDS_WLCAPTION{65473, "Windowlist..."};
inline constexpr ResString IDS_WLDESC{65474, "Available &Windows:"};
inline constexpr ResString IDS_CALCAPTION{65475, "Calendar..."};
inline constexpr ResString IDS_ACTUALDATE{65476, "Actual date"};
inline constexpr ResString IDS_FILE{65477, "Files"};
inline constexpr ResString IDS_PATH{65520, "Path:"};

// Drive kinds, as system information names them.
inline constexpr ResString IDS_NOROOTDIR{65478, "no root directory"};
inline constexpr ResString IDS_REMOVABLE{65479, "removable"};
inline constexpr ResString IDS_FIXEDDRIVE{65480, "fixed drive"};
inline constexpr ResString IDS_REMOTE{65481, "remote (network) drive"};
inline constexpr ResString IDS_CDROM{65482, "CD-ROM"};
inline constexpr ResString IDS_RAMDISK{65483, "ramdisk"};

// Names of version-information strings: queried in a version resource and shown as captions.
inline constexpr ResString IDS_COMPANYNAME{65454, "CompanyName"};
inline constexpr ResString IDS_PRODUCTNAME{65455, "ProductName"};
inline constexpr ResString IDS_PRODUCTVERSION{65424, "ProductVersion"};
inline constexpr ResString IDS_LEGALCOPYRIGHT{65425, "LegalCopyright"};
inline constexpr ResString IDS_TRADEMARK{65426, "LegalTrademark"};
inline constexpr ResString IDS_FILEDESCRIPTION{65427, "FileDescription"};
inline constexpr ResString IDS_COMMENTS{65428, "Comments"};

// Captions of the system-information items.
inline constexpr ResString IDS_USERNAME{65484, "Username"};
inline constexpr ResString IDS_WINDOWSDIR{65485, "Windows directory"};
inline constexpr ResString IDS_CURRDIR{65486, "Current directory"};
inline constexpr ResString IDS_FREESPACE{65487, "Free space on current disk"};
inline constexpr ResString IDS_DISKSIZE{65456, "Disk size of current Disk"};
inline constexpr ResString IDS_SYSTEMDIR{65457, "System directory"};
inline constexpr ResString IDS_REGISTEREDOWNER{65458, "Registered owner"};
inline constexpr ResString IDS_REGISTEREDCOMPANY{65459, "Registered company"};
inline constexpr ResString IDS_VERSION{65460, "Version"};
inline constexpr ResString IDS_COLORDEPTH{65461, "Colordepth (in bits)"};
inline constexpr ResString IDS_SCREENSAVERDELAY{65462, "Screensaver delay"};
inline constexpr ResString IDS_MEMORYSIZE{65463, "Memory size"};
inline constexpr ResString IDS_FREESYSTEMRESOURCES{65464, "Free system resources"};
inline constexpr ResString IDS_FREEGDIRES{65465, "Free GDI resources"};
inline constexpr ResString IDS_FREEUSERRES{65466, "Free user resources"};
inline constexpr ResString IDS_COMPUTERNAME{65467, "Computername"};
inline constexpr ResString IDS_MAJORVERSION{65468, "Major version"};
inline constexpr ResString IDS_BUILD{65469, "Build"};
inline constexpr ResString IDS_MEMORYLOADED{65470, "Memory loaded"};
inline constexpr ResString IDS_MEMORYFREE{65471, "Memory free"};
inline constexpr ResString IDS_MEMORYFREEPAGES{65440, "Free memory pages"};
inline constexpr ResString IDS_MEMORYTOTALPAGES{65441, "Total memory pages"};
inline constexpr ResString IDS_MEMORYVIRTUALFREE{65442, "Free virtual memory"};
inline constexpr ResString IDS_MEMORYVIRTUALTOTAL{65443, "Total virtual memory"};
inline constexpr ResString IDS_PLATFORMID{65444, "Platform ID"};
inline constexpr ResString IDS_PLATFORM{65445, "Platform"};
inline constexpr ResString IDS_PROCESSORNUMBER{65446, "Number of processors"};
inline constexpr ResString IDS_PROCESSOR{65447, "Processor"};
inline constexpr ResString IDS_TEMPPATH{65448, "Temp path"};
inline constexpr ResString IDS_DOSVERSION{65449, "DOS version"};
inline constexpr ResString IDS_NUMLOCK{65450, "NumLock"};
inline constexpr ResString IDS_CAPSLOCK{65451, "CapsLock"};
inline constexpr ResString IDS_SCROLL{65452, "ScrollLock"};
inline constexpr ResString IDS_DATETIME{65453, "Date and time"};

// Kept for translation tables; nothing in the library shows them.
inline constexpr ResString IDS_ON{65521, "ON"};
inline constexpr ResString IDS_OFF{65522, "OFF"};

// Fixed texts that are never translated.
/// The settings section name that stands for the settings key itself.
inline constexpr std::string_view IDS_ROOT = "#ROOT";
/// The default settings section.
inline constexpr std::string_view IDS_COMMON = "Common";
/// The first part of the value names a button bar keeps in the settings store.
inline constexpr std::string_view IDS_BUTTONBARSAVE = "ButtonBar";
/// The default font name of captions and labels.
inline constexpr std::string_view ZYK_DEFAULTFONT = "Arial";

/// Every text above, in the order declared, for the string table.
std::span<const ResString> ZykConstStrings();
/// Adds the texts to the string table; the unit's initialisation does this (twice is harmless).
void RegisterZykConstStrings();
/// The unit of the library's texts: registers them.
extern const TUnit ZYKConstUnit;

}  // namespace zyk
