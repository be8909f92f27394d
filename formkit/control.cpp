// The controls' common behaviour: captions, visibility, clicks and change events.
#include "formkit/control.h"

#include "formkit/controls.h"
#include "formkit/form.h"

namespace formkit {

Control::Control(Container& owner, Kind kind, std::string name, Bounds b)
    : bounds(b), owner_(owner), kind_(kind), name_(std::move(name)) {
  // The owner keeps only a pointer, appended here, so the order of its children is the order of
  // creation.
  owner_.children_.push_back(this);
}

Application& Control::app() const { return form().app(); }

bool Control::Showing() const {
  if (!visible) return false;
  // Climbs through the enclosing panels; reaching the form ends the climb as showing.
  if (auto* panel = dynamic_cast<Panel*>(&owner_)) return panel->Showing();
  return true;
}

Form::Form(Application& app, std::string name, int width, int height)
    : client_width(width), client_height(height), app_(app), name_(std::move(name)) {}

void Form::Activate() { app_.Run(on_activate); }

void Edit::UserType(const std::string& new_text) {
  app().Run(
      [&] {
        // The text is set inside the handler's run, so a failing on_change still leaves the new
        // text.
        text = new_text;
        if (on_change) on_change();
      },
      Application::Input::kTyping);
}

void Edit::Click() { app().Run(on_click); }

void Button::Click() {
  if (!enabled || !Showing()) return;
  app().Run(on_click);
}

void ComboBox::UserChoose(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  app().Run([&] {
    // A choice clears any pending typing, so a later Return does not fire again.
    typed_ = false;
    text = items[static_cast<std::size_t>(index)];
    if (on_change) on_change();
  });
}

void ComboBox::UserType(const std::string& new_text) {
  app().Run(
      [&] {
        text = new_text;
        // Only a box that does not change on typing keeps the typing for Return: after typing "F",
        // UserEnter("Full") fires once with "Full", and a second Return fires nothing.
        typed_ = !change_on_typing;
        if (change_on_typing && on_change) on_change();
      },
      Application::Input::kTyping);
}

void ComboBox::UserEnter(const std::string& shown_text) {
  app().Run([&] {
    text = shown_text;
    // The shown text is taken even when nothing was typed.
    if (!typed_) return;
    typed_ = false;
    if (on_change) on_change();
  });
}

}  // namespace formkit
