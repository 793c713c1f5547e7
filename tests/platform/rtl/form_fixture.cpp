/*
 * Tells the class registry which properties, events and handlers the fixture components publish,
 * and adds the streaming behaviour that plain accessors cannot give. Creating a thing builds its
 * font and item collection first, because the sub-object accessors and setters dereference them.
 * Text lines and raw bytes bypass the published list and go through DefineProperties. Creation,
 * buddy assignment and the end of loading are logged in a journal, so a test can check their
 * order. The buddy link is a bare pointer, kept valid by SetBuddy and Notification working as a
 * pair.
 */
#include "form_fixture.h"

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk::test {

void TFixtureFont::Describe(ClassBuilder<TFixtureFont>& c) {
  c.Published("Name", &TFixtureFont::Name, &TFixtureFont::SetName);
  c.Published("Size", &TFixtureFont::Size, &TFixtureFont::SetSize).Default(8);
  c.Published("Style", &TFixtureFont::Style, &TFixtureFont::SetStyle).Default(TFixtureStyles{});
}

// Copies the fields directly when the source is a font, and leaves a source the cast rejects to
// the inherited Assign. TFixtureThing::SetFont depends on this copy.
void TFixtureFont::Assign(TPersistent* source) {
  if (auto* f = Cast<TFixtureFont>(source)) {
    name_ = f->name_;
    size_ = f->size_;
    style_ = f->style_;
    return;
  }
  Inherited::Assign(source);
}

void TFixtureItem::Describe(ClassBuilder<TFixtureItem>& c) {
  c.Published("Caption", &TFixtureItem::Caption, &TFixtureItem::SetCaption);
  c.Published("Width", &TFixtureItem::Width, &TFixtureItem::SetWidth).Default(50);
}

void TFixtureItem::Assign(TPersistent* source) {
  if (auto* i = Cast<TFixtureItem>(source)) {
    caption_ = i->caption_;
    width_ = i->width_;
    return;
  }
  Inherited::Assign(source);
}

void TFixtureThing::Describe(ClassBuilder<TFixtureThing>& c) {
  c.Published("Count", &TFixtureThing::Count, &TFixtureThing::SetCount);  // no default: always written
  // Each default from here to Mark repeats the field's initial value in the header. The two must
  // change together, or a value left out as default would load as something else.
  c.Published("Small", &TFixtureThing::Small, &TFixtureThing::SetSmall).Default(0);
  c.Published("Offset", &TFixtureThing::Offset, &TFixtureThing::SetOffset).Default(0);
  c.Published("Big", &TFixtureThing::Big, &TFixtureThing::SetBig).Default(0);
  c.Published("Align", &TFixtureThing::Align, &TFixtureThing::SetAlign).Default(faNone);
  c.Published("Visible", &TFixtureThing::Visible, &TFixtureThing::SetVisible).Default(true);
  c.Published("Styles", &TFixtureThing::Styles, &TFixtureThing::SetStyles).Default(TFixtureStyles{});
  c.Published("Mark", &TFixtureThing::Mark, &TFixtureThing::SetMark).Default(U'*');
  c.Published("Ratio", &TFixtureThing::Ratio, &TFixtureThing::SetRatio);
  c.Published("Scale", &TFixtureThing::Scale, &TFixtureThing::SetScale);
  // The accessors use a plain double, so the type name TDateTime has to be given explicitly.
  c.Published("When", &TFixtureThing::When, &TFixtureThing::SetWhen)
      .Type(detail::FloatInfo("TDateTime", FloatType::Double));
  c.Published("Caption", &TFixtureThing::Caption, &TFixtureThing::SetCaption);
  c.Published("Text", &TFixtureThing::Text, &TFixtureThing::SetText);
  c.Published("Font", &TFixtureThing::Font, &TFixtureThing::SetFont);
  c.Published("Buddy", &TFixtureThing::Buddy, &TFixtureThing::SetBuddy);
  c.Published("Items", &TFixtureThing::Items, &TFixtureThing::SetItems);
  c.Published("OnClick", &TFixtureThing::OnClick);
}

void TFixtureThing::Create(TComponent* owner) {
  Inherited::Create(owner);
  font_ = MakeOwned<TFixtureFont>();
  // The collection gets the item class so that it can create the items itself while a list is
  // read.
  items_ = MakeOwned<TCollection>(TFixtureItem::StaticClass());
  journal.push_back(ComponentState().Contains(csLoading) ? "create loading" : "create");
}

void TFixtureThing::SetBuddy(TFixtureThing* v) {
  buddy_ = v;
  // Asks v to report its destruction, which Notification uses to clear the link. A null v just
  // drops the buddy.
  if (v) v->FreeNotification(this);
  journal.push_back(std::string("buddy ") + (ComponentState().Contains(csLoading) ? "loading" : "live"));
}

void TFixtureThing::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  // The comparison matters: news of some other component's removal must leave the current buddy in
  // place.
  if (operation == opRemove && component == buddy_) buddy_ = nullptr;
}

void TFixtureThing::Loaded() {
  Inherited::Loaded();
  journal.push_back("loaded");
}

void TFixtureThing::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      "Lines",
      [this](TReader& r) {
        // Reading replaces the lines already held instead of adding to them.
        lines_.clear();
        r.ReadListBegin();
        while (!r.EndOfList()) lines_.push_back(r.ReadString());
        r.ReadListEnd();
      },
      [this](TWriter& w) {
        w.WriteListBegin();
        for (const auto& line : lines_) w.WriteString(line);
        w.WriteListEnd();
      },
      !lines_.empty());
  filer.DefineBinaryProperty(
      "Blob",
      [this](TStream& s) {
        // The block carries no count of its own: the stream's size gives the length, three bytes
        // for {00FF10}.
        blob_.resize(static_cast<size_t>(s.Size()));
        s.ReadBuffer(blob_.data(), s.Size());
      },
      [this](TStream& s) { s.WriteBuffer(blob_.data(), static_cast<int64_t>(blob_.size())); }, !blob_.empty());
}

void TFixtureRoot::Describe(ClassBuilder<TFixtureRoot>& c) {
  c.Published("Title", &TFixtureRoot::Title, &TFixtureRoot::SetTitle);
  c.Method("ThingClick", &TFixtureRoot::ThingClick);
  c.Method("OtherClick", &TFixtureRoot::OtherClick);
}

void TFixtureRoot::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (int i = 0; i < ComponentCount(); ++i) proc(Components(i));
}

// Fonts and items need no entry here, since a thing creates its font itself and its collection
// knows the item class.
void RegisterFixtureClasses() { RegisterClasses<TFixtureRoot, TFixtureThing>(); }

}  // namespace zyk::test
