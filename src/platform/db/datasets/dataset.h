// The data set: a sequence of records with a current one, browsed, edited and posted through its fields, and
// told to the data sources bound to it. A descendant supplies the records (InternalOpen and the other Internal
// operations); this class keeps the state, the current record, the filter, bookmarks and the notifications.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/platform/db/datasets/bookmark.h>
#include <zyk/platform/db/fields/field.h>

namespace zyk {

class TDataSource;

ZYK_ENUM(TDataSetState, dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter)
ZYK_ENUM(TDataEvent, deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange, deUpdateRecord,
         deUpdateState, deCheckBrowseMode, deFocusControl)

using TFilterRecordEvent = Event<void(TDataSet* dataSet, bool& accept)>;

class TDataSet : public TComponent {
  ZYK_CLASS(TDataSet, TComponent)

 public:
  bool Active() const { return state_ != dsInactive; }
  /// While a form is read, opening waits for Loaded.
  void SetActive(bool value);
  void Open() { SetActive(true); }
  /// Drops a record being edited or inserted (nothing is written), tells the links, then frees the fields.
  void Close() { SetActive(false); }
  TDataSetState State() const { return state_; }

  /// True after opening, First or a Prior that found no record; both are True when the data set is empty.
  bool Bof() const { return bof_; }
  /// True after Last or a Next that found no record.
  bool Eof() const { return eof_; }
  bool IsEmpty() const;
  /// Records that the filter lets through; 0 when closed.
  int RecordCount() const;
  /// The current record's place from 1; 0 when there is none or while inserting.
  int RecNo() const;
  void SetRecNo(int value);
  /// Bytes a record's values take, as the fields' kinds say.
  int RecordSize() const;

  int FieldCount() const { return static_cast<int>(fields_.size()); }
  /// In their order (Index); raises EListError for a bad index.
  TField* Fields(int index) const;
  /// Without regard to case; nullptr when there is none.
  TField* FindField(std::string_view name) const;
  /// Raises EDatabaseError when there is no such field.
  TField* FieldByName(std::string_view name) const;

  /// Whether a field was written since Edit or Insert.
  bool Modified() const { return modified_; }
  bool CanModify() const;
  /// The records that OnFilterRecord refuses are left out. May be set while closed, and from inside a link's
  /// notification; changing it tells the links of a data set change.
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool value);

  void First();
  void Prior();
  void Next();
  void Last();
  /// Moves by `distance` records; answers how many it moved.
  int MoveBy(int distance);

  /// A new, empty record before the current one.
  void Insert();
  /// A new, empty record after the last one.
  void Append();
  /// Starts editing the current record; on an empty data set it inserts.
  void Edit();
  /// Asks every link to put its control's value into the record, checks required fields, then writes.
  void Post();
  /// Drops what was written into the record being edited or inserted.
  void Cancel();
  /// Deletes the current record (an inserted one is dropped); raises on an empty data set.
  void Delete();
  /// Reads the records again and stays on the current one where it still exists.
  void Refresh();
  /// Empties every field of the record being edited.
  void ClearFields();
  /// Posts a changed record being edited, or cancels an unchanged one.
  void CheckBrowseMode();
  /// Asks every link to write its control's value into the record.
  void UpdateRecord();

  /// Moves to the first, previous, next or last record that OnFilterRecord accepts, also while Filtered is off.
  bool FindFirst();
  bool FindPrior();
  bool FindNext();
  bool FindLast();

  TBookmark GetBookmark() const;
  /// Releases the bookmark; it needs no data set, so it may come after the data set is closed or freed.
  void FreeBookmark(TBookmark& bookmark) const { bookmark = TBookmark{}; }
  /// Raises EDatabaseError when the record is gone or filtered out.
  void GotoBookmark(const TBookmark& bookmark);
  /// 0 for the same record, else -1 or 1 by the records' order; a null bookmark comes first.
  int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;
  /// False for a null bookmark and for a deleted record.
  bool BookmarkValid(const TBookmark& bookmark) const;

  TFilterRecordEvent OnFilterRecord;

  /// The value of the field in the active record (the one edited, filtered or current).
  const TFieldValue& FieldValue(const TField& field) const;
  void SetFieldValue(TField& field, const TFieldValue& value);
  /// Tells every data source, and through them their links.
  void DataEvent(TDataEvent event, TObject* info);
  /// The data sources bound to the data set; called by TDataSource.
  void AddDataSource(TDataSource* source);
  void RemoveDataSource(TDataSource* source);

 protected:
  /// One record as the descendant hands it over: the values by column, and a key that names the record as long
  /// as it exists.
  struct TRecordData {
    std::vector<TFieldValue> values;
    int64_t key = -1;
  };

  void Destroy() override;
  void Loaded() override;

  /// Opens the source and makes the fields through AddField.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  virtual int InternalRecordCount() = 0;
  /// Whether there is a record at all; a source that counts slowly answers without counting.
  virtual bool InternalHasRecords() { return InternalRecordCount() > 0; }
  /// Reads the record at `index` (0-based, in the source's order).
  virtual void InternalReadRecord(int index, TRecordData& record) = 0;
  /// The index of the record with the key; -1 when it is gone.
  virtual int InternalIndexOfKey(int64_t key) = 0;
  /// Writes the record: a new one before `index` (or at the end when `index` is the record count), or the
  /// changed columns of the existing one. Sets the new record's key.
  virtual void InternalPost(TRecordData& record, const std::vector<bool>& changed, bool inserting, int index) = 0;
  virtual void InternalDelete(int index, int64_t key) = 0;
  virtual bool InternalCanModify() const { return true; }
  /// Called before the records are read again (Refresh, and after a write).
  virtual void InternalRefresh() {}

  /// Makes a field of the kind that `type` names, at the next column.
  TField* AddField(const std::string& name, TFieldType type, int size = 0);
  /// Raises EDatabaseError unless the data set is open.
  void CheckActive() const;
  void CheckInactive() const;

 private:
  friend class TField;
  void OpenCursor();
  void CloseCursor();
  void FreeFields();
  void SetState(TDataSetState value);
  /// Rebuilds the list of records the filter lets through.
  void BuildFilter();
  bool Accepts(int base);
  int BaseIndex(int position) const;
  int PositionOfBase(int base) const;
  /// Makes the record at `position` current (-1: none).
  void Load(int position);
  void CheckCanModify() const;
  void StartInsert(bool append);
  /// Searches from `from` in `step` for a record that OnFilterRecord accepts.
  bool FindFrom(int from, int step);
  void MoveField(TField* field, int index);

  std::vector<TField*> fields_;  ///< owned, in their order
  std::vector<TDataSource*> sources_;
  TDataSetState state_ = dsInactive;
  bool streamedActive_ = false;
  bool bof_ = true;
  bool eof_ = true;
  bool modified_ = false;
  bool filtered_ = false;
  int position_ = -1;         ///< the current record among those the filter lets through
  int insertAt_ = 0;          ///< where an inserted record goes, in the source's order
  std::vector<int> visible_;  ///< with a filter: the source's indexes it lets through
  TRecordData current_;
  TRecordData edited_;
  std::vector<bool> changed_;  ///< the columns written while editing
  TRecordData filtering_;
  bool inFilter_ = false;
};

}  // namespace zyk
