// db_open: from opening an SQLite file (table "people", 100,000 rows of six columns, made once outside the
// timing) on the query of all its rows, until a 400x200 form of five controls bound to its first record is
// painted: name and city in edits, the amount in a spin edit, the active flag in a check box, the birth date (a
// text) in an edit. db_next: one step to the next record, painted. db_last: from the first record of the query opened
// anew to the last one, painted. db_navigators: a form of twenty navigators of all 23 buttons bound to the query,
// half of them coloured, made, shown and painted; then how often their glyph strips were decoded in all (once a
// set, however many navigators). Prints `zyk workload value unit` lines: the median of n samples after one warm-up.
#include "support/screen_bench.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <zyk/data/zykdbbtn.h>
#include <zyk/data/zykdbcta.h>
#include <zyk/data/zykdbctr.h>
#include <zyk/data/zykdbedit.h>
#include <zyk/platform/db/datasets/sqlite_dataset.h>
#include <zyk/platform/desktop/default_display.h>
#include <zyk/platform/vcl/forms/application.h>
#include <zyk/platform/vcl/forms/form.h>

using namespace zyk;

namespace {

using bench::Painted;
using bench::Report;

constexpr int kPeople = 100'000;
constexpr char kQuery[] = "SELECT id, name, city, amount, active, born FROM people";

double Milliseconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The people of the workload: person i (from 0) is number i + 1 in one of eight cities.
void MakePeople(const std::string& path) {
  std::filesystem::remove(path);
  TSQLiteDataSet* maker = New<TSQLiteDataSet>(nullptr);
  maker->SetDatabaseName(path);
  maker->SetCreateIfMissing(true);
  maker->ExecSQL(
      "CREATE TABLE people(id INTEGER PRIMARY KEY, name TEXT, city TEXT, amount INTEGER, active INTEGER, "
      "born TEXT)");
  const char* const cities[] = {"Lisbon", "Oslo", "Quito", "Perth", "Tunis", "Hanoi", "Lima", "Riga"};
  maker->ExecSQL("BEGIN");
  for (int i = 0; i < kPeople; ++i) {
    char born[11];
    std::snprintf(born, sizeof born, "%04d-%02d-%02d", 1940 + i % 60, 1 + i % 12, 1 + i % 28);
    maker->ExecSQL("INSERT INTO people VALUES(?, ?, ?, ?, ?, ?)",
                   {TFieldValue::Integer(i + 1), TFieldValue::Text("Person " + std::to_string(i + 1)),
                    TFieldValue::Text(cities[i % 8]), TFieldValue::Integer(i * 37 % 10'000),
                    TFieldValue::Integer(i % 3 != 0), TFieldValue::Text(born)});
  }
  maker->ExecSQL("COMMIT");
  maker->Free();
}

// The form of five bound controls on a data set of the query, shown and painted.
struct Shown {
  TForm* form = nullptr;
  TSQLiteDataSet* data = nullptr;

  explicit Shown(const std::string& path) {
    form = New<TForm>(Application);
    form->SetBounds(60, 60, 400, 200);
    data = New<TSQLiteDataSet>(form);
    data->SetDatabaseName(path);
    data->SetSQL(kQuery);
    data->SetReadOnly(true);
    data->Open();
    auto* source = New<TDataSource>(form);
    source->SetDataSet(data);
    auto place = [&](auto* control, const char* field, int top, int height) {
      control->SetParent(form);
      control->SetBounds(10, top, 370, height);
      control->SetDataSource(source);
      control->SetDataField(field);
      return control;
    };
    place(New<TZYKDBEdit>(form), "name", 8, 22);
    place(New<TZYKDBEdit>(form), "city", 36, 22);
    place(New<TZYKDBSpinEdit>(form), "amount", 64, 24)->SetMaxValue(10'000);
    auto* active = place(New<TZYKDBCheckBox>(form), "active", 96, 22);
    active->SetValueChecked("1");
    active->SetValueUnchecked("0");
    place(New<TZYKDBEdit>(form), "born", 126, 22);
    form->Show();
    Painted(form);
  }
  ~Shown() {
    form->Free();
    Application->ProcessMessages();
  }
};

}  // namespace

int main() {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_db: no DISPLAY; skipped\n");
    return 0;
  }
  InitApplication();
  desktop::UseDefaultDisplay();
  Application->Initialize();
  const std::string path = (std::filesystem::temp_directory_path() / "zyk-bench-people.db").string();
  MakePeople(path);

  Report("db_open", 5, [&] {
    const auto start = std::chrono::steady_clock::now();
    Shown shown(path);
    const double ms = Milliseconds(start);
    if (shown.data->FieldByName("name")->AsString() != "Person 1") std::fprintf(stderr, "db_open: wrong record\n");
    return ms;
  });
  {
    Shown shown(path);
    Report("db_next", 1000, [&] {
      const auto start = std::chrono::steady_clock::now();
      shown.data->Next();
      Painted(shown.form);
      return Milliseconds(start);
    });
  }
  Report("db_last", 3, [&] {
    Shown shown(path);
    const auto start = std::chrono::steady_clock::now();
    shown.data->Last();
    Painted(shown.form);
    const double ms = Milliseconds(start);
    if (shown.data->RecNo() != kPeople) std::fprintf(stderr, "db_last: not at the last record\n");
    return ms;
  });
  Report("db_navigators", 5, [&] {
    Shown shown(path);
    auto* source = New<TDataSource>(shown.form);
    source->SetDataSet(shown.data);
    TZYKNavButtons all;
    for (int i = 0; i < kNavButtonCount; ++i) all.Include(static_cast<TZYKNavigateBtn>(i));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
      auto* navigator = New<TZYKDBNavigator>(shown.form);
      navigator->SetParent(shown.form);
      navigator->SetButtons(all);
      if (i % 2) navigator->SetSet(ngColored);
      navigator->SetBounds(0, 9 * i, 460, 9);
      navigator->SetDataSource(source);
    }
    Painted(shown.form);
    return Milliseconds(start);
  });
  std::printf("zyk db_navigator_strip_decodes %d count\n", ZYKNavStripDecodes());
  std::filesystem::remove(path);
  DoneApplication();
  return 0;
}
