// A small family of components with one property of every kind, for the form-file tests.
#pragma once

#include <string>
#include <vector>

#include <zyk/platform/rtl/objects/collection.h>
#include <zyk/platform/rtl/streams/filer.h>

namespace zyk::test {

// Form text spells values by these identifiers, as in "Align = faTop", so renaming one also
// changes the texts the tests use.
ZYK_ENUM(TFixtureAlign, faNone, faTop, faBottom, faClient)
ZYK_ENUM(TFixtureStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFixtureStyles = Set<TFixtureStyle>;
// A string type of its own, so that Caption covers a different property type from the std::string
// behind Text.
ZYK_NAMED_STRING(TFixtureCaption)

/// A sub-object, read and written in place: "Font.Name".
class TFixtureFont : public TPersistent {
  ZYK_LOCAL_CLASS(TFixtureFont, TPersistent)

 public:
  const std::string& Name() const { return name_; }
  void SetName(const std::string& v) { name_ = v; }
  int Size() const { return size_; }
  void SetSize(int v) { size_ = v; }
  TFixtureStyles Style() const { return style_; }
  void SetStyle(TFixtureStyles v) { style_ = v; }
  void Assign(TPersistent* source) override;

 private:
  std::string name_ = "Arial";
  // Must equal the Default(8) given in Describe.
  int size_ = 8;
  TFixtureStyles style_;
};

class TFixtureItem : public TCollectionItem {
  ZYK_LOCAL_CLASS(TFixtureItem, TCollectionItem)

 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v) { caption_ = v; }
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; }
  void Assign(TPersistent* source) override;

 private:
  std::string caption_;
  // An item whose text has no Width line keeps this 50, as the first item of the hand-written test
  // form does.
  int width_ = 50;
};

/// Every kind of published property, a text block and a binary block.
class TFixtureThing : public TComponent {
  ZYK_LOCAL_CLASS(TFixtureThing, TComponent)

 public:
  void Create(TComponent* owner) override;

  int Count() const { return count_; }
  void SetCount(int v) { count_ = v; }
  uint8_t Small() const { return small_; }
  void SetSmall(uint8_t v) { small_ = v; }
  int16_t Offset() const { return offset_; }
  void SetOffset(int16_t v) { offset_ = v; }
  int64_t Big() const { return big_; }
  void SetBig(int64_t v) { big_ = v; }
  TFixtureAlign Align() const { return align_; }
  void SetAlign(TFixtureAlign v) { align_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  TFixtureStyles Styles() const { return styles_; }
  void SetStyles(TFixtureStyles v) { styles_ = v; }
  char32_t Mark() const { return mark_; }
  void SetMark(char32_t v) { mark_ = v; }
  long double Ratio() const { return ratio_; }
  void SetRatio(long double v) { ratio_ = v; }
  float Scale() const { return scale_; }
  void SetScale(float v) { scale_ = v; }
  double When() const { return when_; }
  void SetWhen(double v) { when_ = v; }
  TFixtureCaption Caption() const { return caption_; }
  void SetCaption(const TFixtureCaption& v) { caption_ = v; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v) { text_ = v; }
  // Gives access to the owned font itself, so "Font.Size = 14" changes it in place. Valid only
  // after Create has run, since font_ is empty before that.
  TFixtureFont& Font() const { return *font_; }
  // Copies the contents of v into the existing font. The caller keeps v, and references obtained
  // earlier from Font() stay good.
  void SetFont(TFixtureFont* v) { font_->Assign(v); }
  TFixtureThing* Buddy() const { return buddy_; }
  void SetBuddy(TFixtureThing* v);
  TCollection& Items() const { return *items_; }
  // Copies like SetFont: items_ remains the same collection and v stays with the caller.
  void SetItems(TCollection* v) { items_->Assign(v); }
  /// Not stored: only the "Lines" block carries it.
  const std::vector<std::string>& Lines() const { return lines_; }
  // Writable, so a test can fill the block without a setter. An empty vector means that
  // DefineProperties has no "Lines" to write.
  std::vector<std::string>& Lines() { return lines_; }
  std::vector<uint8_t>& Blob() { return blob_; }

  // A public field, published by its address alone, without a getter and setter pair.
  TNotifyEvent OnClick;
  // Entries appear in the order of the calls: "create" or "create loading", then "buddy live" or
  // "buddy loading", and "loaded" from Loaded. The suffix tells whether csLoading was set at that
  // moment.
  std::vector<std::string> journal;

 protected:
  void DefineProperties(TFiler& filer) override;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

 private:
  int count_ = 0;
  uint8_t small_ = 0;
  int16_t offset_ = 0;
  int64_t big_ = 0;
  TFixtureAlign align_ = faNone;
  bool visible_ = true;
  TFixtureStyles styles_;
  char32_t mark_ = U'*';
  long double ratio_ = 0;
  float scale_ = 0;
  double when_ = 0;
  TFixtureCaption caption_;
  std::string text_;
  Owned<TFixtureFont> font_;
  // Not owned, unlike font_ and items_. It refers to another component whose lifetime is managed
  // elsewhere, and Notification resets it when that component goes.
  TFixtureThing* buddy_ = nullptr;
  Owned<TCollection> items_;
  std::vector<std::string> lines_;
  std::vector<uint8_t> blob_;
};

/// A form-like root: writes the components it owns as its children, and has handlers.
class TFixtureRoot : public TComponent {
  ZYK_LOCAL_CLASS(TFixtureRoot, TComponent)

 public:
  // Passes on every component this root owns, in index order, and ignores the root argument.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  // Keeps the sender, so a test can see that a handler bound by name really ran, how often, and
  // for which object.
  void ThingClick(TObject* sender) { clicks.push_back(sender); }
  // Does nothing when called. It exists to give the class a second published handler name.
  void OtherClick(TObject* sender) {}

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v) { title_ = v; }
  // The pointers are only recorded, not owned, and may outlive the objects they point to.
  std::vector<TObject*> clicks;

 private:
  std::string title_;
};

/// Registers the fixture classes with the class registry.
void RegisterFixtureClasses();

}  // namespace zyk::test
