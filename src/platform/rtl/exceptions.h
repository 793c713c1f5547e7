// The exception classes of the run-time library and the class library.
#pragma once

#include <exception>
#include <string>

namespace zyk {

/// Base of every error the library raises. The message is UTF-8.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  /// The name of the class, as a handler's message shows it.
  virtual const char* ClassName() const { return "Exception"; }

 private:
  std::string message_;
};

#define ZYK_EXCEPTION(Name, Base)                            \
  class Name : public Base {                                 \
   public:                                                   \
    using Base::Base;                                        \
    const char* ClassName() const override { return #Name; } \
  }

ZYK_EXCEPTION(EAbort, Exception);  ///< The silent exception: handlers show nothing.
ZYK_EXCEPTION(EConvertError, Exception);
ZYK_EXCEPTION(EListError, Exception);
ZYK_EXCEPTION(EStringListError, EListError);  // caught as a list error too
ZYK_EXCEPTION(EInvalidPointer, Exception);
ZYK_EXCEPTION(EInvalidCast, Exception);
ZYK_EXCEPTION(EInvalidOperation, Exception);
ZYK_EXCEPTION(EInvalidGraphic, Exception);
ZYK_EXCEPTION(EInvalidGraphicOperation, Exception);
ZYK_EXCEPTION(EOutOfResources, Exception);
ZYK_EXCEPTION(EOutOfMemory, Exception);
ZYK_EXCEPTION(EComponentError, Exception);
ZYK_EXCEPTION(EClassNotFound, Exception);
ZYK_EXCEPTION(EPropertyError, Exception);
ZYK_EXCEPTION(EThread, Exception);
ZYK_EXCEPTION(EIntOverflow, Exception);
ZYK_EXCEPTION(EDivByZero, Exception);
ZYK_EXCEPTION(EStreamError, Exception);
ZYK_EXCEPTION(EFilerError, EStreamError);
ZYK_EXCEPTION(EReadError, EFilerError);
ZYK_EXCEPTION(EWriteError, EFilerError);
ZYK_EXCEPTION(EFOpenError, EStreamError);
ZYK_EXCEPTION(EFCreateError, EStreamError);
ZYK_EXCEPTION(EResNotFound, Exception);
ZYK_EXCEPTION(EParserError, Exception);
ZYK_EXCEPTION(EInOutError, Exception);
ZYK_EXCEPTION(ERegistryException, Exception);
ZYK_EXCEPTION(EIniFileException, Exception);
ZYK_EXCEPTION(EPrinter, Exception);
ZYK_EXCEPTION(EMenuError, Exception);
ZYK_EXCEPTION(EWin32Error, Exception);

/// Raises the silent exception.
[[noreturn]] void Abort();

}  // namespace zyk
