// The version resource (the strings of one language block and the fixed file information), the times and the
// attribute bits of one file, read when the component is made, after its form file is read and whenever
// RetrieveFilename changes. An empty RetrieveFilename reads the running program, whose record it registers at
// start. Every value is published for reading: writing one changes nothing and nothing of it is stored.
#pragma once

#include <string>

#include <zyk/foundation/base/change_object.h>

namespace zyk {

ZYK_ENUM(TZYKFileOs, foUNKNOWN, foDOS, foOS216, foOS232, foNT)
ZYK_ENUM(TZYKFileTyp, ftUNKNOWN, ftAPP, ftDLL, ftDRV, ftFONT, ftVXD, ftSTATIC_LIB)

class TZYKVersionInfo : public TZYKCustomComponent {
  ZYK_CLASS(TZYKVersionInfo, TZYKCustomComponent)

 public:
  void Create(TComponent* owner) override;

  const std::string& RetrieveFilename() const { return retrieveFilename_; }
  /// A changed name is read at once.
  void SetRetrieveFile(const std::string& value);

  const std::string& FileSubTyp() const { return fileSubTyp_; }
  const std::string& CompanyName() const { return texts_[kCompanyName]; }
  const std::string& ProductVersion() const { return texts_[kProductVersion]; }
  const std::string& FileVersion() const { return texts_[kFileVersion]; }
  const std::string& InternalFilename() const { return texts_[kInternalName]; }
  const std::string& OriginalFilename() const { return texts_[kOriginalFilename]; }
  const std::string& ProductName() const { return texts_[kProductName]; }
  const std::string& Comments() const { return texts_[kComments]; }
  const std::string& LegalCopyright() const { return texts_[kLegalCopyright]; }
  const std::string& LegalTrademarks() const { return texts_[kLegalTrademarks]; }
  const std::string& FileDescription() const { return texts_[kFileDescription]; }
  bool Debug() const { return fileFlags_ & 0x01; }
  bool PreRelease() const { return fileFlags_ & 0x02; }
  bool Patched() const { return fileFlags_ & 0x04; }
  bool PrivateBuild() const { return fileFlags_ & 0x08; }
  bool InfoInferred() const { return fileFlags_ & 0x10; }
  bool SpecialBuild() const { return fileFlags_ & 0x20; }
  const std::string& LastModified() const { return lastModified_; }
  const std::string& LastAccess() const { return lastAccess_; }
  const std::string& Created() const { return created_; }
  bool Archive() const { return attributes_ & 0x20; }
  bool ReadOnly() const { return attributes_ & 0x01; }
  bool System() const { return attributes_ & 0x04; }
  bool Hidden() const { return attributes_ & 0x02; }
  bool VolumeId() const { return volumeId_; }
  bool AnyFile() const { return attributes_ & 0x80; }
  bool Directory() const { return attributes_ & 0x10; }
  bool Compressed() const { return attributes_ & 0x800; }
  TZYKFileOs FileOs() const { return fileOs_; }
  TZYKFileTyp FileTyp() const { return fileTyp_; }

  /// The setters of the values read: they take nothing.
  void SetDummyString(const std::string&) {}
  void SetDummyBool(bool) {}
  void SetDummyFileOs(TZYKFileOs) {}
  void SetDummyFileTyp(TZYKFileTyp) {}

 protected:
  void Loaded() override;

 private:
  enum Text {
    kProductName,
    kCompanyName,
    kProductVersion,
    kLegalCopyright,
    kLegalTrademarks,
    kComments,
    kOriginalFilename,
    kInternalName,
    kFileDescription,
    kFileVersion,
    kTextCount
  };
  void GetInfos();
  void Reset();
  void ReadTimes(const std::string& name);
  void ReadVersion(const std::string& name);

  std::string retrieveFilename_;
  std::string fileSubTyp_;
  std::string texts_[kTextCount];
  unsigned fileFlags_ = 0;
  std::string lastModified_, lastAccess_, created_;
  unsigned attributes_ = 0;
  bool volumeId_ = false;
  TZYKFileOs fileOs_ = foUNKNOWN;
  TZYKFileTyp fileTyp_ = ftUNKNOWN;
};

}  // namespace zyk
