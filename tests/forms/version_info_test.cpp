// The version information of PE files made byte by byte, of a file without a resource, of a missing file and of
// the running program; the values cannot be written and never reach a form file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <zyk/forms/version/version_info.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/shell/version_info.h>
#include <zyk/platform/vcl/forms/form.h>

#include "support/library_application.h"
#include "support/pe_fixture.h"

namespace zyk {
namespace {

namespace fs = std::filesystem;
using namespace testing::pe;

// The values that the tests vary in the fixed part of the resource. An empty initialiser means no
// flags and the system 0x40004, which the component reads as foNT.
struct Fixed {
  uint32_t flags = 0, os = 0x40004, type = 1, subtype = 0;
};

// A resource with one string table, and the translation that names it when `table` is not the default.
Bytes Resource(const Fixed& f, const std::string& table, bool translated) {
  Bytes fixed;
  // These thirteen 32-bit values form a VS_FIXEDFILEINFO, so their order is the layout: the flags
  // come eighth, right behind their mask 0x3F, followed by system, type and subtype.
  for (uint32_t v :
       {0xFEEF04BDu, 0x00010000u, 0x00010002u, 0u, 0x00010002u, 0u, 0x3Fu, f.flags, f.os, f.type, f.subtype, 0u, 0u})
    Put32(fixed, v);
  Bytes translation;
  // The low word is the language and the high word the code page, while a table name puts the
  // language first: 0x04B00407 names the table "040704B0".
  Put32(translation, 0x04B00407);
  // The third argument of Node is true where the node is text and false for the two nodes with
  // binary data, the translation and the fixed values.
  std::vector<Bytes> info = {
      Node("StringFileInfo", {}, true,
           {Node(table, {}, true,
                 {Node("CompanyName", Utf16("Zyk Ltd"), true, {}), Node("InternalName", Utf16("tool"), true, {}),
                  Node("FileVersion", Utf16("1.2.0.0"), true, {})})})};
  // Left out when `translated` is false, so the reader has to find the table without being told
  // its name.
  if (translated) info.push_back(Node("VarFileInfo", {}, true, {Node("Translation", translation, false, {})}));
  return Node("VS_VERSION_INFO", fixed, false, info);
}

// Each test writes its files into one temporary folder and points a component at them. The form
// owns the component, so freeing the form in TearDown frees both, while the application and the
// desktop, which are members, still exist.
class VersionInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = (fs::temp_directory_path() / "version").string();
    fs::create_directories(folder);
    form = New<TForm>(Application);
    info = New<TZYKVersionInfo>(form);
  }
  void TearDown() override { form->Free(); }
  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = folder + "/" + name;
    // The stream is a temporary that is destroyed at the end of this statement, so the bytes are
    // flushed and the file closed before the path goes to the component.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  TestUi ui;
  LibraryApplication library;
  std::string folder;
  TForm* form = nullptr;
  TZYKVersionInfo* info = nullptr;
};

TEST_F(VersionInfoTest, ThePeResourceGivesTheTranslatedStringsFlagsAndKinds) {
  // Flags 0x05 are bits 0 and 2, debug and patched; bit 1, pre-release, stays clear. Type 3 is a
  // driver.
  info->SetRetrieveFile(Write("driver.sys", PeFile(Resource({0x05, 0x40004, 3, 0}, "040704B0", true))));
  EXPECT_EQ(info->CompanyName(), "Zyk Ltd");
  EXPECT_EQ(info->InternalFilename(), "tool");
  EXPECT_EQ(info->FileVersion(), "1.2.0.0");
  EXPECT_EQ(info->ProductName(), "");
  EXPECT_TRUE(info->Debug());
  EXPECT_FALSE(info->PreRelease());
  EXPECT_TRUE(info->Patched());
  EXPECT_EQ(info->FileOs(), foNT);
  EXPECT_EQ(info->FileTyp(), ftDRV);
  // The expected text is spelt exactly as the component returns it for a driver of subtype 0.
  EXPECT_EQ(info->FileSubTyp(), "UNKNWON");
  EXPECT_TRUE(info->Archive());
  EXPECT_FALSE(info->Created().empty());
  // Without a translation the table read is 040904E4.
  info->SetRetrieveFile(Write("old.dll", PeFile(Resource({}, "040904E4", false))));
  EXPECT_EQ(info->CompanyName(), "Zyk Ltd");
  // The first file had the debug flag set, so this also shows that a new name replaces the flags
  // read before.
  EXPECT_FALSE(info->Debug());
}

TEST_F(VersionInfoTest, OperatingSystemsTypesAndSubtypes) {
  // The subtype is read according to the type: 9 is "Sound" for a driver but plain "9" for a font.
  // A number without a name comes back as decimal text, and a system or type that is not
  // recognised gives the unknown value.
  const struct {
    uint32_t os, type, subtype;
    TZYKFileOs fileOs;
    TZYKFileTyp fileTyp;
    const char* subTyp;
  } cases[] = {
      {0x40004, 3, 12, foNT, ftDRV, "12"},         {0x10001, 4, 3, foDOS, ftFONT, "TrueType"},
      {0x00004, 4, 9, foUNKNOWN, ftFONT, "9"},     {0x20002, 3, 9, foOS216, ftDRV, "Sound"},
      {0x30003, 7, 0, foOS232, ftSTATIC_LIB, "0"}, {0x50000, 6, 2, foUNKNOWN, ftUNKNOWN, "2"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The trace takes n before the file name below increments it, so a failure at trace 3 belongs
    // to file "f3", the fourth row.
    SCOPED_TRACE(n);
    info->SetRetrieveFile(
        Write("f" + std::to_string(n++), PeFile(Resource({0, c.os, c.type, c.subtype}, "040904E4", false))));
    EXPECT_EQ(info->FileOs(), c.fileOs);
    EXPECT_EQ(info->FileTyp(), c.fileTyp);
    EXPECT_EQ(info->FileSubTyp(), c.subTyp);
  }
}

TEST_F(VersionInfoTest, AFileWithoutAResourceHasItsTimesAndAMissingOneNothing) {
  // All the flags of the mask are set here, so a value left over from this file would show once
  // the next one is read.
  info->SetRetrieveFile(Write("tool.exe", PeFile(Resource({0x3F, 0x40004, 1, 0}, "040904E4", false))));
  ASSERT_TRUE(info->SpecialBuild());
  const std::string text = Write("notes.txt", Bytes{'h', 'i'});
  // Without write permission for anyone the file must report ReadOnly.
  chmod(text.c_str(), 0444);
  info->SetRetrieveFile(text);
  EXPECT_TRUE(info->ReadOnly());
  EXPECT_TRUE(info->Archive());
  EXPECT_FALSE(info->Hidden());
  EXPECT_FALSE(info->LastModified().empty());
  EXPECT_FALSE(info->LastAccess().empty());
  EXPECT_FALSE(info->Created().empty());
  EXPECT_EQ(info->CompanyName(), "");
  EXPECT_FALSE(info->SpecialBuild());
  EXPECT_EQ(info->FileOs(), foUNKNOWN);
  EXPECT_EQ(info->FileTyp(), ftUNKNOWN);
  // With no resource the subtype is empty, unlike the text that a resource with subtype 0 gives
  // for a driver.
  EXPECT_EQ(info->FileSubTyp(), "");
  info->SetRetrieveFile(folder + "/missing.exe");
  EXPECT_FALSE(info->ReadOnly());
  EXPECT_EQ(info->LastModified(), "");
  info->SetRetrieveFile(folder);  // a folder is no file
  EXPECT_FALSE(info->Directory());
}

TEST_F(VersionInfoTest, AnEmptyNameReadsTheProgramsRegisteredRecord) {
  VersionRecord record;
  // The fixed part keeps its initial values, and the type is still expected to read as ftAPP
  // below.
  record.fixed = win::VS_FIXEDFILEINFO{};
  record.tables.push_back({"040904E4", {{"ProductName", "Test program"}}});
  RegisterProgramVersion(record);
  // Another name goes in first, so the empty name arrives as a change of value.
  info->SetRetrieveFile("x");
  info->SetRetrieveFile("");
  EXPECT_EQ(info->ProductName(), "Test program");
  EXPECT_EQ(info->FileTyp(), ftAPP);
  // The registered record holds no times, so these come from the program's own file.
  EXPECT_FALSE(info->LastModified().empty());
}

TEST_F(VersionInfoTest, WritingAValueChangesNothingAndOnlyTheNameIsStored) {
  info->SetRetrieveFile(Write("tool.exe", PeFile(Resource({}, "040904E4", false))));
  info->SetName("Info");
  // The properties accept a write through the property system without an error, but the values
  // read from the file must stay as they are.
  SetStrProp(info, "CompanyName", "Other");
  SetOrdProp(info, "FileOs", foDOS);
  SetOrdProp(info, "ReadOnly", 1);
  EXPECT_EQ(info->CompanyName(), "Zyk Ltd");
  EXPECT_EQ(info->FileOs(), foNT);
  EXPECT_FALSE(info->ReadOnly());
  const std::string text = ComponentToText(info);
  // The file name is enough to restore the component, since the other values are read again from
  // the file.
  EXPECT_NE(text.find("RetrieveFilename"), std::string::npos);
  EXPECT_EQ(text.find("CompanyName"), std::string::npos);
  EXPECT_EQ(text.find("FileOs"), std::string::npos);
}

}  // namespace
}  // namespace zyk
