// Where an exception goes that leaves a handler the window system called: to the application, which shows it and
// lets the loop go on. The run-time library only holds the way there; the application sets it when it is made.
#pragma once

namespace zyk {

class TObject;

/// Handles the exception now being handled, for `sender`.
using TApplicationExceptionHandler = void (*)(TObject* sender);

/// nullptr: no application is there to take exceptions.
void SetApplicationExceptionHandler(TApplicationExceptionHandler handler);

/// Hands the exception now being handled to the application. False when there is none to take it: the caller
/// rethrows then.
bool ApplicationHandleException(TObject* sender);

}  // namespace zyk
