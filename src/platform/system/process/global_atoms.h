// The atom table: strings kept by a 16-bit number from $C000 to $FFFF, counted, compared without regard to case.
// Atoms name things inside this program only; no other program sees them.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

using ATOM = WORD;

/// The atom of the string, made or counted once more; 0 when the table is full or the string empty or longer
/// than 255 bytes.
ATOM GlobalAddAtom(const char* text);
/// Counts the atom down and frees it at zero; answers 0 on success, else the atom.
ATOM GlobalDeleteAtom(ATOM atom);
ATOM GlobalFindAtom(const char* text);
/// The string's length, with the string copied (cut, ended by a zero) into `buffer`; 0 for an unknown atom.
UINT GlobalGetAtomName(ATOM atom, char* buffer, int size);

}  // namespace zyk::win
