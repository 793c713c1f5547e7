/*
 * Keeps one current folder as a normalized absolute path and lists its ancestors and visible
 * sub-folders, each line drawn with a folder glyph. Read rebuilds rows_, the list items and the
 * label's caption from directory_ in one go, so an item's index is also its row's index; DrawItem,
 * GetItemPath and OpenCurrent rely on that. SetDirectory and Update store the path, call Read and
 * fire OnChange last, so a handler finds the new list in place. Double click and Enter both go
 * through OpenCurrent.
 */
#include <zyk/platform/vcl/stdctrls/files/directory_list_box.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/system/files/drives.h>
#include <zyk/platform/vcl/stdctrls/label.h>

namespace zyk {

namespace fs = std::filesystem;

namespace {

constexpr int kIndent = 10, kGlyphWidth = 16, kGlyphHeight = 11;

// With the error_code overload a missing or unreadable path answers false instead of throwing.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

/// The absolute path without "." and ".." steps and without a trailing separator (but "/").
std::string Normal(const std::string& path) {
  std::error_code error;
  fs::path p = path.empty() ? fs::current_path(error) : fs::absolute(path, error);
  // Works on the text alone, so symbolic links stay unresolved: "/usr/lib/../share/" becomes
  // "/usr/share/", and the loop below drops the last slash. SetDirectory and Update compare paths
  // as text and need this one spelling.
  std::string text = p.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

/// The visible sub-folders, in the order of their names (case ignored first).
std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives an empty list; an error on the way ends the loop and
  // keeps the names read so far.
  for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code typeError;
    const std::string name = it->path().filename().string();
    // is_directory follows links, so a link to a folder is listed too. An entry whose type cannot
    // be read is left out.
    if (name.empty() || name[0] == '.' || !it->is_directory(typeError)) continue;
    names.push_back(name);
  }
  auto folded = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const std::string fa = folded(a), fb = folded(b);
    // "Docs" and "docs" fold to the same text; the exact comparison then puts "Docs" first, so the
    // order does not depend on how the directory was read.
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

// Draws the body, then the tab over its top left corner, then for an open folder a flap shifted 3
// right and 5 down. The pen and brush colours stay changed, so a caller fills its background
// before this call.
void DrawFolder(TCanvas& canvas, int x, int y, bool open) {
  canvas.Pen().SetColor(static_cast<TColor>(0x008080));
  canvas.Brush().SetColor(open ? static_cast<TColor>(0x80FFFF) : static_cast<TColor>(0x00C0C0));
  canvas.Rectangle(x, y + 2, x + kGlyphWidth - 2, y + kGlyphHeight);
  canvas.Rectangle(x, y, x + 6, y + 3);
  if (open) canvas.Rectangle(x + 3, y + 5, x + kGlyphWidth, y + kGlyphHeight);
}

}  // namespace

ZYK_CLASS_DEFINITION(TDirectoryListBox)
void TDirectoryListBox::Describe(ClassBuilder<TDirectoryListBox>&) {}

void TDirectoryListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetStyle(lbOwnerDrawFixed);  // each line with its folder, indented by its depth
  SetItemHeight(16);
  // Set directly rather than through SetDirectory, so that creation does not fire OnChange.
  directory_ = Normal("");
  Read();
}

void TDirectoryListBox::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // Read writes to the label whenever this pointer is set, so it must not outlive the label.
  if (operation == opRemove && component == dirLabel_) dirLabel_ = nullptr;
}

// The path is checked before anything is stored, so a failed call leaves folder and list as they
// were. Setting the same folder again rereads the list without firing OnChange.
void TDirectoryListBox::SetDirectory(const std::string& value) {
  const std::string path = Normal(value);
  if (!IsFolder(path)) throw EInOutError("Invalid path: " + value);
  const bool changed = path != directory_;
  directory_ = path;
  Read();
  if (changed) OnChange(this);
}

// Matches the mount point of the current folder against the drive table; 'c' is the answer when no
// entry matches.
char TDirectoryListBox::Drive() const {
  const std::string mount = DriveMountPoint(directory_.c_str());
  for (const DriveEntry& d : DriveTable())
    if (d.mountPoint == mount) return static_cast<char>(std::tolower(static_cast<unsigned char>(d.letter)));
  return 'c';
}

void TDirectoryListBox::SetDrive(char value) {
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(value)));
  for (const DriveEntry& d : DriveTable()) {
    if (static_cast<char>(std::toupper(static_cast<unsigned char>(d.letter))) != letter) continue;
    // A folder already on that drive stays current instead of jumping to the drive's root.
    if (DriveMountPoint(directory_.c_str()) != d.mountPoint) SetDirectory(d.mountPoint);
    return;
  }
}

void TDirectoryListBox::SetDirLabel(TLabel* value) {
  dirLabel_ = value;
  if (value) {
    value->FreeNotification(this);
    value->SetCaption(directory_);
  }
}

std::string TDirectoryListBox::GetItemPath(int index) const {
  if (index < 0 || index >= static_cast<int>(rows_.size()))
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return rows_[static_cast<size_t>(index)].path;
}

void TDirectoryListBox::OpenCurrent() {
  const int index = ItemIndex();
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  // A copy, because SetDirectory ends in Read, which clears rows_ and would leave a reference into
  // it dangling.
  const std::string path = rows_[static_cast<size_t>(index)].path;
  if (IsFolder(path))
    SetDirectory(path);
  else
    Update();
}

void TDirectoryListBox::Update() {
  // Climbs one parent at a time: if "/a/b/c" is current and "/a/b" has been removed, the loop
  // tries "/a/b/c", "/a/b" and settles on "/a".
  std::string path = directory_;
  while (!IsFolder(path) && path != "/") path = fs::path(path).parent_path().string();
  if (path.empty()) path = "/";
  const bool changed = path != directory_;
  directory_ = path;
  Read();
  if (changed) OnChange(this);
}

// For "/usr/share" the ancestors are "/", "/usr" and "/usr/share" at depths 0, 1 and 2; the
// sub-folders follow at depth 3, and item 3 - 1 = 2, the current folder, is selected.
void TDirectoryListBox::Read() {
  rows_.clear();
  std::vector<std::string> ancestors;
  for (fs::path p(directory_);; p = p.parent_path()) {
    ancestors.push_back(p.string());
    if (p == p.parent_path() || p.string() == "/") break;
  }
  std::reverse(ancestors.begin(), ancestors.end());
  for (size_t i = 0; i < ancestors.size(); ++i) rows_.push_back({ancestors[i], static_cast<int>(i), true});
  const int depth = static_cast<int>(ancestors.size());
  for (const std::string& name : SubFolders(directory_))
    rows_.push_back({(fs::path(directory_) / name).string(), depth, false});
  Items().BeginUpdate();
  Items().Clear();
  for (const Row& row : rows_) {
    const std::string name = fs::path(row.path).filename().string();
    // The root has no file name, so its whole path is shown.
    Items().Add(name.empty() ? row.path : name);
  }
  Items().EndUpdate();
  SetItemIndex(depth - 1);
  if (dirLabel_) dirLabel_->SetCaption(directory_);
}

void TDirectoryListBox::DblClick() {
  OpenCurrent();
  Inherited::DblClick();
}

void TDirectoryListBox::KeyPress(char32_t& key) {
  // The inherited call comes first and may change the key; an Enter that is left is used up here
  // by setting it to 0.
  Inherited::KeyPress(key);
  if (key == U'\r') {
    OpenCurrent();
    key = 0;
  }
}

void TDirectoryListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  // An OnDrawItem handler takes over the whole line, and an index without a row is left to the
  // base class.
  if (OnDrawItem || index < 0 || index >= static_cast<int>(rows_.size())) {
    Inherited::DrawItem(index, rect, state);
    return;
  }
  TCanvas& canvas = Canvas();
  const Row& row = rows_[static_cast<size_t>(index)];
  canvas.FillRect(rect);
  // At depth 3 the glyph starts 2 + 3 * 10 = 32 pixels from the left and the text 20 further on,
  // at 52.
  const int x = rect.Left + 2 + row.depth * kIndent;
  const TColor text = canvas.Font().Color();
  DrawFolder(canvas, x, rect.Top + (rect.Height() - kGlyphHeight) / 2, row.open);
  canvas.Font().SetColor(text);
  // The brush still has the glyph's colour, which would otherwise be painted behind the text.
  canvas.Brush().SetStyle(bsClear);
  canvas.TextOut(x + kGlyphWidth + 4, rect.Top + (rect.Height() - canvas.TextHeight("Ag")) / 2, Items()[index]);
}

}  // namespace zyk
