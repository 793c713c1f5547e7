// How the host registers its own property editors: the defaults that every design module may replace.
#pragma once

#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {
class ClassInfo;
}

namespace zyk::detail {

/// Runs `registerProc`, whose property editor registrations are the host's own.
void RegisterHostEditors(void (*registerProc)());
/// The editor of a property of `kind` that no registration serves.
void SetKindDefault(TypeKind kind, const ClassInfo* editorClass);
/// Takes the host's own registrations and defaults back.
void ClearHostEditors();

}  // namespace zyk::detail
