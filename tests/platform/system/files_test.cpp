/*
 * Checks file attributes, searches, copies, times and standard folders through the Windows-style
 * calls, and compares the results with what the real file system shows. The tests that need files
 * of their own work in a folder emptied for them by FreshFolder. Where the cause of a failure
 * matters, GetLastError is read directly after the failing call, because a later call may replace
 * the error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/process/last_error.h>

#include "child_process.h"

namespace zyk {
namespace {

using namespace win;

TEST(Files, AttributesFollowNamesAndPermissions) {
  const std::string folder = testing::FreshFolder("attributes");
  testing::WriteText(folder + "/plain.txt", "x");
  testing::WriteText(folder + "/.hidden", "x");
  EXPECT_EQ(GetFileAttributes((folder + "/plain.txt").c_str()), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(GetFileAttributes((folder + "/.hidden").c_str()), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(GetFileAttributes(folder.c_str()), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributes((folder + "/missing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

  const std::string file = folder + "/plain.txt";
  ASSERT_TRUE(SetFileAttributes(file.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributes(file.c_str()), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
  // Mask 0222 covers the write bits of owner, group and others: read-only takes all three away,
  // and the normal attribute gives back at least the owner's.
  struct stat info {};
  ::stat(file.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0222, 0u);
  ASSERT_TRUE(SetFileAttributes(file.c_str(), FILE_ATTRIBUTE_NORMAL));
  ::stat(file.c_str(), &info);
  EXPECT_NE(info.st_mode & S_IWUSR, 0u);
}

TEST(Files, SearchesMatchMasksWithoutRegardToCase) {
  const std::string folder = testing::FreshFolder("search");
  // Five bytes in each file are what nFileSizeLow is compared with below; three.doc is there to be
  // left out.
  for (const char* name : {"one.TXT", "two.txt", "three.doc"}) testing::WriteText(folder + "/" + name, "12345");
  std::filesystem::create_directory(folder + "/sub.txt");
  WIN32_FIND_DATA data;
  std::vector<std::string> found;
  HANDLE search = FindFirstFile((folder + "/*.txt").c_str(), &data);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    found.push_back(data.cFileName);
    if (data.cFileName == "sub.txt")
      EXPECT_TRUE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    else
      EXPECT_EQ(data.nFileSizeLow, 5u);
  } while (FindNextFile(search, &data));
  // FindNextFile also answers false on a failure, so the error tells that the search really
  // reached its end.
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(search));
  EXPECT_FALSE(FindClose(search));
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"one.TXT", "sub.txt", "two.txt"}));
  EXPECT_EQ(FindFirstFile((folder + "/*.xls").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(FindFirstFile((folder + "/nowhere/*").c_str(), &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(Files, CopyMoveDeleteAndFolders) {
  const std::string folder = testing::FreshFolder("copy");
  const std::string a = folder + "/a", b = folder + "/b", c = folder + "/c";
  testing::WriteText(a, "alpha");
  testing::WriteText(b, "beta");
  // The last argument asks to fail if the target exists, so b must still hold its own text.
  EXPECT_FALSE(CopyFile(a.c_str(), b.c_str(), TRUE));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_EQ(testing::FileText(b), "beta");
  EXPECT_TRUE(CopyFile(a.c_str(), b.c_str(), FALSE));
  EXPECT_EQ(testing::FileText(b), "alpha");
  EXPECT_FALSE(MoveFile(a.c_str(), b.c_str()));  // the target exists
  EXPECT_TRUE(MoveFile(a.c_str(), c.c_str()));
  EXPECT_EQ(GetFileAttributes(a.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(DeleteFile(c.c_str()));
  EXPECT_FALSE(DeleteFile(c.c_str()));
  const std::string sub = folder + "/sub";
  EXPECT_TRUE(CreateDirectory(sub.c_str(), nullptr));
  EXPECT_FALSE(CreateDirectory(sub.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  testing::WriteText(sub + "/f", "");
  EXPECT_FALSE(RemoveDirectory(sub.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
}

TEST(FileTimes, ConvertAndSetEachTimeAlone) {
  // The third field, the weekday, is given as 0 although the day is a Thursday; the conversion
  // must ignore it and the way back work out 4.
  SYSTEMTIME moment{2024, 2, 0, 29, 13, 45, 30, 250};  // a leap day, a Thursday
  FILETIME time;
  ASSERT_TRUE(SystemTimeToFileTime(&moment, &time));
  SYSTEMTIME back;
  ASSERT_TRUE(FileTimeToSystemTime(&time, &back));
  EXPECT_EQ(back.wYear, 2024);
  EXPECT_EQ(back.wMonth, 2);
  EXPECT_EQ(back.wDay, 29);
  EXPECT_EQ(back.wDayOfWeek, 4);
  EXPECT_EQ(back.wHour, 13);
  EXPECT_EQ(back.wMilliseconds, 250);
  const FILETIME epoch = UnixToFileTime(0, 0);
  // 134774 days of 86400 seconds lie between the two starts, counted in steps of 100 ns.
  EXPECT_EQ(FileTimeValue(epoch), 116444736000000000u);  // 1970 in the 1601 count
  SYSTEMTIME invalid{2023, 2, 0, 29, 0, 0, 0, 0};
  EXPECT_FALSE(SystemTimeToFileTime(&invalid, &time));
  EXPECT_EQ(CompareFileTime(&epoch, &time), -1);

  setenv("TZ", "EST5", 1);  // five hours behind universal time, all year
  // The C library takes up a changed TZ at tzset, so it is called after setting and again after
  // removing the variable, or later tests would keep the five-hour shift.
  tzset();
  FILETIME local, universal;
  ASSERT_TRUE(FileTimeToLocalFileTime(&time, &local));
  EXPECT_EQ(FileTimeValue(time) - FileTimeValue(local), 5ull * 3600 * 10000000);
  ASSERT_TRUE(LocalFileTimeToFileTime(&local, &universal));
  EXPECT_EQ(FileTimeValue(universal), FileTimeValue(time));
  unsetenv("TZ");
  tzset();

  const std::string file = testing::FreshFolder("times") + "/t";
  HANDLE handle = CreateFile(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, 0);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(handle, "hello", 5, &written, nullptr));
  EXPECT_EQ(GetFileSize(handle, nullptr), 5u);
  const FILETIME access = UnixToFileTime(1000000000, 0), write = UnixToFileTime(1200000000, 500);
  // Both times are set after the data is written, as WriteFile would move the write time. Null
  // pointers leave the times they stand for alone.
  ASSERT_TRUE(SetFileTime(handle, nullptr, nullptr, &write));
  ASSERT_TRUE(SetFileTime(handle, nullptr, &access, nullptr));  // leaves the write time
  FILETIME gotAccess, gotWrite;
  ASSERT_TRUE(GetFileTime(handle, nullptr, &gotAccess, &gotWrite));
  EXPECT_EQ(FileTimeValue(gotAccess), FileTimeValue(access));
  EXPECT_EQ(FileTimeValue(gotWrite), FileTimeValue(write));
  EXPECT_TRUE(CloseHandle(handle));
  EXPECT_FALSE(GetFileTime(handle, nullptr, nullptr, &gotWrite));
  EXPECT_EQ(CreateFile(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, 0), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
}

TEST(Folders, TempConfigProgramAndCurrent) {
  char buffer[512];
  ASSERT_GT(GetTempPath(sizeof buffer, buffer), 0u);
  EXPECT_EQ(std::string(buffer), TempFolder() + "/");
  // For a folder of 4 letters such as /tmp this is 6: the name, the slash and the closing zero.
  EXPECT_EQ(GetTempPath(2, buffer), TempFolder().size() + 2);  // the size it needs

  // Number 0 lets the call pick a free name and create the file, and so the second call must find
  // another one. Three letters of the prefix count: DELx becomes DEL.
  const UINT number = GetTempFileName(TempFolder().c_str(), "DELx", 0, buffer);
  ASSERT_NE(number, 0u);
  const std::string made = buffer;
  EXPECT_TRUE(std::filesystem::exists(made));
  EXPECT_EQ(std::filesystem::path(made).filename().string().substr(0, 3), "DEL");
  EXPECT_NE(GetTempFileName(TempFolder().c_str(), "DEL", 0, buffer), 0u);
  EXPECT_NE(std::string(buffer), made);

  ASSERT_GT(GetWindowsDirectory(buffer, sizeof buffer), 0u);
  // The variable must be set, as a std::string cannot be made from a null pointer.
  EXPECT_EQ(std::string(buffer), std::string(std::getenv("XDG_CONFIG_HOME")));
  ASSERT_GT(GetModuleFileName(0, buffer, sizeof buffer), 0u);
  // Module 0 is the running program, so this holds as long as the test binary keeps its name.
  EXPECT_EQ(std::filesystem::path(buffer).filename(), "test_system");
  ASSERT_GT(GetCurrentDirectory(sizeof buffer, buffer), 0u);
  EXPECT_EQ(std::string(buffer), std::filesystem::current_path().string());
}

}  // namespace
}  // namespace zyk
