#include "app/session.h"

#include <filesystem>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/user/windows/windows.h>

#include "files/form_files.h"

namespace zyk::designer {

Session::~Session() { designer_.reset(); }

void Session::Adopt(std::unique_ptr<FormDesigner> designer, std::string fileName) {
  designer_.reset();
  designer_ = std::move(designer);
  fileName_ = std::move(fileName);
  if (designer_) {
    designer_->OnChanged = [this] { OnChanged(); };
    // Shown as designed forms are, whatever its Visible says: that stays as the file has it.
    TForm& form = designer_->DesignedForm();
    form.HandleNeeded();
    win::ShowWindow(form.Handle(), win::SW_SHOW);
    designer_->Icons().Rebuild();
    designer_->SelectComponent(&designer_->DesignedForm());
  }
  OnChanged();
}

void Session::New() {
  auto designer = std::make_unique<FormDesigner>();
  designer->SetStoredClassName("TForm");
  designer->DesignedForm().SetName("Form1");
  designer->DesignedForm().SetCaption("Form1");
  // Below the designer's window as it stands by default.
  designer->DesignedForm().SetBounds(40, 200, 480, 360);
  designer->SetModified(false);
  Adopt(std::move(designer), {});
}

std::vector<std::string> Session::Open(const std::string& fileName) {
  const std::vector<uint8_t> bytes = ReadFileBytes(fileName);
  CheckFormText(bytes, fileName);
  Close();
  auto designer = std::make_unique<FormDesigner>();
  std::vector<std::string> dropped = ReadForm(*designer, bytes, fileName);
  Adopt(std::move(designer), fileName);
  return dropped;
}

void Session::Save(const std::string& fileName, bool asText) {
  const std::string target = fileName.empty() ? fileName_ : fileName;
  if (target.empty()) throw EInvalidOperation("The form has no file name yet: save it under one");
  SaveFormFile(Designer(), target, asText);
  fileName_ = target;
  OnChanged();
}

void Session::Close() { Adopt(nullptr, {}); }

FormDesigner& Session::Designer() const {
  if (!designer_) throw EInvalidOperation("No form is open");
  return *designer_;
}

std::string Session::Caption() const {
  if (!designer_) return "ZYK Designer";
  std::string caption = designer_->DesignedForm().Name();
  if (!fileName_.empty()) caption += " - " + std::filesystem::path(fileName_).filename().string();
  if (designer_->IsModified()) caption += " *";
  return caption;
}

}  // namespace zyk::designer
