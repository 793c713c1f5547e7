/*
 * Keeps the application's exception handler in one atomic pointer.
 */
#include <zyk/platform/rtl/application_exception.h>

#include <atomic>

namespace zyk {

namespace {
std::atomic<TApplicationExceptionHandler> g_handler{nullptr};
}  // namespace

void SetApplicationExceptionHandler(TApplicationExceptionHandler handler) { g_handler.store(handler); }

bool ApplicationHandleException(TObject* sender) {
  // Loaded once, so the pointer tested is the one called, even if another thread replaces it
  // meanwhile.
  const TApplicationExceptionHandler handler = g_handler.load();
  if (!handler) return false;
  handler(sender);
  return true;
}

}  // namespace zyk
