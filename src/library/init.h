// The start and end of a program of the library.
#pragma once

namespace zyk {

/// Makes the application and screen (InitApplication), then registers every class of the library that form files
/// may name, room by room, lowest first. A program registers only its own classes after it.
void InitLibrary();
/// Finalises the units, the last initialised first, and frees the application and screen (DoneApplication).
void DoneLibrary();

}  // namespace zyk
