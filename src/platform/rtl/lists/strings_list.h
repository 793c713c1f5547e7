// Lists of text lines, each with an object beside it.
//
// The objects are never owned: a line's object is a TObject* that lives
// elsewhere (a bitmap), or a small integer stored with IntToObject and read
// back with ObjectToInt; the list never touches what it points at.
// Lines may hold any bytes, #0 included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <zyk/platform/rtl/box.h>
#include <zyk/platform/rtl/objects/event.h>
#include <zyk/platform/rtl/objects/persistent.h>
#include <zyk/platform/rtl/resources/string_table.h>

namespace zyk {

class TStream;
class TReader;
class TWriter;

/// A small integer in an object's place, and back.
inline TObject* IntToObject(intptr_t value) { return reinterpret_cast<TObject*>(value); }
inline intptr_t ObjectToInt(const TObject* object) { return reinterpret_cast<intptr_t>(object); }

/// The abstract list of lines: the storage is a descendant's; everything else is here.
class TStrings : public TPersistent {
  ZYK_CLASS(TStrings, TPersistent)

 public:
  virtual int Count() const = 0;
  /// Raise EStringListError (a list error) for an index outside 0..Count-1.
  std::string Strings(int index) const { return Get(index); }
  void SetStrings(int index, const std::string& text) { Put(index, text); }
  std::string operator[](int index) const { return Get(index); }
  TObject* Objects(int index) const { return GetObject(index); }
  void SetObjects(int index, TObject* object) { PutObject(index, object); }

  virtual int Add(const std::string& text);
  virtual int AddObject(const std::string& text, TObject* object);
  void Append(const std::string& text) { Add(text); }
  /// Adds the lines and objects of another list.
  virtual void AddStrings(const TStrings& strings);
  virtual void Insert(int index, const std::string& text) = 0;
  void InsertObject(int index, const std::string& text, TObject* object);
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual void Exchange(int a, int b);
  virtual void Move(int from, int to);

  /// The first line equal to the text (ignoring case, unless a list says otherwise); -1 when none.
  virtual int IndexOf(std::string_view text) const;
  /// The first line "name=..." with that name, ignoring case; -1 when none.
  virtual int IndexOfName(std::string_view name) const;
  int IndexOfObject(const TObject* object) const;
  /// Same lines in the same order (objects are not compared).
  bool Equals(const TStrings& other) const;

  /// The name of a "name=value" line; "" for a line without '='.
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  /// The value of the first line with that name; "" when there is none.
  std::string Values(std::string_view name) const;
  /// Replaces that line's value in place, or appends "name=value"; an empty value deletes the line.
  void SetValues(std::string_view name, std::string_view value);

  /// Every line followed by CR LF, the last one too.
  std::string Text() const;
  /// Replaces the lines; CR LF, LF CR, LF and CR all end a line.
  virtual void SetText(std::string_view text);
  /// The lines separated by commas, quoted with '"' where they hold blanks, quotes or commas.
  std::string CommaText() const;
  void SetCommaText(std::string_view text);
  std::string DelimitedText() const;
  /// Blanks separate values as the delimiter does, unless quoted.
  void SetDelimitedText(std::string_view text);
  char Delimiter() const { return delimiter_; }
  void SetDelimiter(char value) { delimiter_ = value; }
  char QuoteChar() const { return quoteChar_; }
  void SetQuoteChar(char value) { quoteChar_ = value; }

  /// Changes made between these are announced once, at the last EndUpdate. They nest.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  /// Replaces the lines with the rest of the stream.
  virtual void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  /// Raises EFOpenError and keeps the lines when the file cannot be read.
  virtual void LoadFromFile(const std::string& fileName);
  /// Writes through a temporary file, so a failed save leaves the old file.
  virtual void SaveToFile(const std::string& fileName) const;

  void Assign(TPersistent* source) override;

 protected:
  virtual std::string Get(int index) const = 0;
  virtual TObject* GetObject(int index) const { return nullptr; }
  virtual void Put(int index, const std::string& text);
  virtual void PutObject(int index, TObject* object) {}
  /// Called with true at the first BeginUpdate and false at the last EndUpdate.
  virtual void SetUpdateState(bool updating) {}
  /// How lines compare for IndexOf and the names of Values.
  virtual int CompareStrings(std::string_view a, std::string_view b) const;
  /// The form-file block "Strings": a list of texts.
  void DefineProperties(TFiler& filer) override;
  [[noreturn]] void Error(const ResString& message, int64_t data) const;

 private:
  void ReadData(TReader& reader);
  void WriteData(TWriter& writer) const;
  std::string JoinDelimited(char delimiter, char quoteChar) const;
  void SplitDelimited(std::string_view text, char delimiter, char quoteChar);

  int updateCount_ = 0;
  char delimiter_ = ',';
  char quoteChar_ = '"';
};

enum TDuplicates : uint8_t { dupIgnore, dupAccept, dupError };

/// Answers < 0, 0 or > 0 for the lines at two indexes.
class TStringList;
using TStringListSortCompare = Event<int(TStringList& list, int a, int b)>;

class TStringList : public TStrings {
  ZYK_CLASS(TStringList, TStrings)

 public:
  int Count() const override { return static_cast<int>(items_.size()); }
  int Add(const std::string& text) override;
  int AddObject(const std::string& text, TObject* object) override;
  void Insert(int index, const std::string& text) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int a, int b) override;
  /// One change; raises EStringListError on a sorted list, leaving the line where it was.
  void Move(int from, int to) override;
  int IndexOf(std::string_view text) const override;

  /// Binary search of a sorted list: true when found, `index` the first equal
  /// line or where the text would go.
  virtual bool Find(std::string_view text, int& index) const;
  virtual void Sort();
  virtual void CustomSort(const TStringListSortCompare& compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool value);

  /// After every single change made outside BeginUpdate/EndUpdate, and after the last EndUpdate.
  TNotifyEvent OnChange;
  /// Before every such change, and at the first BeginUpdate.
  TNotifyEvent OnChanging;

 protected:
  std::string Get(int index) const override;
  TObject* GetObject(int index) const override;
  void Put(int index, const std::string& text) override;
  void PutObject(int index, TObject* object) override;
  void SetUpdateState(bool updating) override;
  int CompareStrings(std::string_view a, std::string_view b) const override;
  virtual void Changed();
  virtual void Changing();
  void InsertItem(int index, const std::string& text, TObject* object);

 private:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  void CheckIndex(int index) const;
  // Held by pointer, so that inserting into a long sorted list moves little.
  std::vector<Box<Item>> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  TDuplicates duplicates_ = dupIgnore;
};

}  // namespace zyk
