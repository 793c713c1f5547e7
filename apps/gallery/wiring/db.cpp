/*
 * Runs a page of sample people on a SQLite file, with record buttons, a city search and a typed
 * filter. WireDB attaches the handlers first and opens the data set last, so the state note is
 * already listening when the records arrive. Changes reach that note through the data source's
 * events, while the buttons call the data set directly. The city search and the typed filter are
 * separate: one sets the data set's own record handler, the other works through the PeopleFilter
 * component.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <zyk/data/zykdbbtn.h>
#include <zyk/data/zykdbcta.h>
#include <zyk/data/zykdbctr.h>
#include <zyk/edit/single/custom_edit.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/db/datasets/sqlite_dataset.h>
#include <zyk/platform/db/db_errors.h>
#include <zyk/platform/dialogs/input_dialog.h>
#include <zyk/platform/rtl/streams/stream.h>
#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/vcl/stdctrls/buttons.h>

#include "db_filter_text.h"
#include "wiring.h"

namespace zyk::gallery {

namespace {

constexpr int kPeople = 60;
const char* const kCities[] = {"Lisbon", "Oslo", "Quito", "Perth"};
const char* const kNames[] = {"Ada", "Bram", "Chloe", "Dmitri", "Esme", "Farid", "Greta", "Hugo", "Ines", "Jun"};
const TColor kColors[] = {clRed, clNavy, clGreen, clPurple, clTeal, clOlive, clMaroon, clBlue};

// A small portrait: a head on a coloured ground, as a bitmap file's bytes.
std::string Portrait(int i) {
  Owned<TBitmap> picture = MakeOwned<TBitmap>();
  picture->SetSize(48, 48);
  TCanvas& canvas = picture->Canvas();
  canvas.Brush().SetColor(kColors[i % 8]);
  canvas.FillRect({0, 0, 48, 48});
  // Lightens the head in five steps by adding 3 to each colour byte. The largest step, 4 *
  // 0x030303, gives 0x98C0F2, so no byte overflows into its neighbour.
  canvas.Brush().SetColor(static_cast<TColor>(0x8CB4E6 + (i % 5) * 0x030303));
  canvas.Ellipse(14, 6, 34, 28);
  // The shoulders: the ellipse reaches down to 64 on a bitmap 48 high, so the canvas cuts off its
  // lower part.
  canvas.Ellipse(6, 30, 42, 64);
  Owned<TMemoryStream> bytes = MakeOwned<TMemoryStream>();
  picture->SaveToStream(*bytes);
  // The string takes its own copy of the bytes, since the stream and its memory are freed on
  // return.
  return std::string(reinterpret_cast<const char*>(bytes->Memory()), static_cast<std::size_t>(bytes->Size()));
}

// A birthday: the years 1950 to 1999, every month and day in turn.
std::string Born(int n) {
  char text[16];
  // For n = 1 this gives 1957-02-04, for n = 60 it gives 1970-01-13. The day stays within 1 to 28,
  // so the date exists in every month, February included.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", 1950 + n * 7 % 50, 1 + n % 12, 1 + n * 3 % 28);
  return text;
}

// The people of the gallery's own database.
void AddPeople(TSQLiteDataSet& people) {
  // One transaction holds all the inserts; without it SQLite would commit each row on its own,
  // which is much slower.
  people.ExecSQL("BEGIN");
  for (int n = 1; n <= kPeople; ++n) {
    const int i = n - 1;
    // The names repeat every 10 people and the initials every 26, so a pair first comes back after
    // 130; the 60 people all differ. Person 12 has i = 11 and becomes "Bram L.".
    const std::string name = std::string(kNames[i % 10]) + " " + std::string(1, static_cast<char>('A' + i % 26)) + ".";
    // The values are bound in the order of the column list, and id is left out so that SQLite
    // numbers the rows. kind runs from 0 to 3, like the four names in WireDB; active is 0 for
    // every third person; flags takes the values 0 to 7.
    people.ExecSQL(
        "INSERT INTO people(name, city, amount, score, color, kind, active, flags, born, photo) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {TFieldValue::Text(name), TFieldValue::Text(kCities[i % 4]), TFieldValue::Integer(n * 137 % 90000),
         TFieldValue::Integer(n * 17 % 101), TFieldValue::Integer(kColors[i % 8]), TFieldValue::Integer(i % 4),
         TFieldValue::Integer(n % 3 != 0), TFieldValue::Integer(n % 8), TFieldValue::Text(Born(n)),
         TFieldValue::Blob(Portrait(i))});
  }
  people.ExecSQL("COMMIT");
}

// The gallery's own database, made in the user's configuration folder on the first start, and filled again when
// all its people were deleted.
void OpenPeople(TSQLiteDataSet& people, const std::string& path) {
  if (!std::filesystem::exists(path)) {
    // SQLite creates a missing file but not the folders above it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    people.SetCreateIfMissing(true);
    people.ExecSQL(
        "CREATE TABLE people(id INTEGER PRIMARY KEY, name TEXT NOT NULL, city TEXT, amount INTEGER, score INTEGER, "
        "color INTEGER, kind INTEGER, active BOOLEAN, flags INTEGER, born DATE, photo BLOB)");
    // Creating is allowed just for the table statement, so that the Open below cannot make an
    // empty database of its own.
    people.SetCreateIfMissing(false);
  }
  people.Open();
  // A file that already has people is left alone; a table made just now is empty and goes on to be
  // filled.
  if (!people.IsEmpty()) return;
  AddPeople(people);
  // The rows were inserted by SQL while the data set was open, so it has to read them again before
  // First can stand on a person.
  people.Refresh();
  people.First();
}

// Gives for example "Record 3 of 60, editing, changed". States other than edit and insert read as
// browsing, and the record numbers are asked for only when the data set is open.
std::string StateText(TDataSet& data) {
  if (!data.Active()) return "Closed";
  const char* state = data.State() == dsEdit ? "editing" : data.State() == dsInsert ? "inserting" : "browsing";
  return "Record " + std::to_string(data.RecNo()) + " of " + std::to_string(data.RecordCount()) + ", " + state +
         (data.Modified() ? ", changed" : "");
}

// The filter box: the typed condition becomes the filter's record handler; a text that cannot be read leaves
// the records as they are shown and says why.
void WireFilter(TForm& page) {
  auto* filter = Find<TZYKDBFilter>(page, "PeopleFilter");
  auto* text = Find<TZYKEdit>(page, "FilterText");
  auto* set = Find<TButton>(page, "FilterSet");
  auto* clear = Find<TButton>(page, "FilterClear");
  auto* state = Find<TZYKLabel>(page, "FilterState");
  if (!filter || !text || !set || !clear || !state) return;
  set->OnClick = [filter, text, state](TObject*) {
    std::string problem;
    TDataSource* source = filter->DataSource();
    // Without a data source the reader gets a null data set and accepts the field name unchecked.
    const std::optional<RecordCondition> condition =
        ReadRecordCondition(text->Text(), source ? source->DataSet() : nullptr, problem);
    if (!condition) {
      state->SetCaption(TCaption("Not understood: " + problem));
      return;
    }
    // The handler carries its own copy of the condition, because the local one ends with this
    // click. It is set before the filter is switched on, so that the filter starts with the new
    // condition.
    filter->SetOnFiltered(
        [condition = *condition](TDataSet* data, bool& accept) { accept = RecordMeets(condition, *data); });
    filter->SetFiltered(true);
    // Filtered() is read back because switching the filter on may not have taken effect.
    state->SetCaption(
        TCaption(filter->Filtered() ? "Only " + std::string(text->Text()) : "All records: the data set is closed"));
  };
  clear->OnClick = [filter, state](TObject*) {
    filter->SetFiltered(false);
    state->SetCaption(TCaption("All records"));
  };
  // Closing the data set switches the filter off; the note follows once the state changes again.
  if (TDataSource* source = filter->DataSource()) {
    // Assigning the event replaces its handler, so the earlier one is kept and called first.
    // Without that, the state note set up in WireDB would stop following this source.
    TNotifyEvent before = source->OnStateChange;
    source->OnStateChange = [before, filter = Weak<TZYKDBFilter>(filter),
                             state = Weak<TZYKLabel>(state)](TObject* sender) {
      if (before) before(sender);
      if (filter && state && !filter->Filtered()) state->SetCaption(TCaption("All records"));
    };
  }
}

}  // namespace

void WireDB(TForm& page) {
  if (auto* list = Find<TZYKImageList>(page, "Pictures")) AddPicture(*list, "GLYPHS", 4, true);
  // A person's kind is stored as a number from 0 to 3, so the order of these names matters, and
  // both boxes get the same one.
  const char* const kKinds[] = {"Reader", "Walker", "Singer", "Painter"};
  if (auto* box = Find<TZYKDBImageComboBox>(page, "DBKind"))
    for (const char* kind : kKinds) box->Items().Add(kind);
  if (auto* box = Find<TZYKDBImageListBox>(page, "DBKindList"))
    for (const char* kind : kKinds) box->Items().Add(kind);
  if (auto* box = Find<TZYKDBCheckBox>(page, "DBActive")) {
    // AddPeople writes 1 or 0 into a column declared BOOLEAN; both the number and the word are
    // listed for each state.
    box->SetValueChecked("1;True");
    box->SetValueUnchecked("0;False");
  }
  auto* people = Find<TSQLiteDataSet>(page, "People");
  auto* source = Find<TDataSource>(page, "PeopleSource");
  auto* state = Find<TZYKLabel>(page, "StateNote");
  if (!people || !source) return;
  if (state) {
    auto show = [people, note = Weak<TZYKLabel>(state)] {
      if (note) note->SetCaption(StateText(*people));
    };
    source->OnDataChange = [show](TObject*, TField*) { show(); };
    source->OnStateChange = [show](TObject*) { show(); };
  }
  // These data set methods share one signature, so a table of member pointers can serve all the
  // buttons. The table is local, so each handler copies its step; a click on a closed data set
  // does nothing.
  const struct {
    const char* button;
    void (TDataSet::*step)();
  } kSteps[] = {{"FirstButton", &TDataSet::First},   {"PriorButton", &TDataSet::Prior},
                {"NextButton", &TDataSet::Next},     {"LastButton", &TDataSet::Last},
                {"InsertButton", &TDataSet::Insert}, {"DeleteButton", &TDataSet::Delete},
                {"PostButton", &TDataSet::Post},     {"CancelButton", &TDataSet::Cancel}};
  for (const auto& entry : kSteps)
    if (auto* button = Find<TButton>(page, entry.button))
      button->OnClick = [people, step = entry.step](TObject*) {
        if (people->Active()) (people->*step)();
      };
  // The navigator's search asks for a city; its filter and its find buttons keep to the people of that city.
  if (auto* navigator = Find<TZYKDBNavigator>(page, "PeopleNavigator")) {
    // The filter and the search share this one string, so a city entered in the search is what the
    // filter compares with next. It starts as "Oslo".
    auto city = std::make_shared<std::string>(kCities[1]);
    people->OnFilterRecord = [city](TDataSet* data, bool& accept) {
      accept = data->FieldByName("city")->AsString() == *city;
    };
    navigator->OnSearch = [people, city](TObject*) {
      std::string wanted = *city;
      // Cancelling, or entering the same city again, leaves both the filter and the current record
      // alone.
      if (!InputQuery("Search", "The people of which city?", wanted) || wanted == *city) return;
      *city = wanted;
      if (!people->Active()) return;
      if (people->Filtered()) people->Refresh();  // the filter asks again
      // FindFirst goes by OnFilterRecord even while Filtered is off, so the search can move to a
      // person of the city with all the records still in view.
      people->FindFirst();
    };
  }
  // Has to follow the assignment of OnStateChange above, which would otherwise overwrite the
  // handler that WireFilter adds.
  WireFilter(page);
  const std::string path = InConfigFolder("zyk-gallery-people.db");
  try {
    people->SetDatabaseName(path);
    OpenPeople(*people, path);
  } catch (const EDatabaseError& error) {
    // A damaged or locked file leaves the page empty, and says why.
    if (state) state->SetCaption(error.Message());
  }
}

}  // namespace zyk::gallery
