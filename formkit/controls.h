// The simple controls: panel (a container with a caption), label, edit, button,
// combo box and status bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formkit/control.h"
#include "formkit/form.h"

namespace formkit {

enum class Align { kLeft, kCenter };

// One ring of a panel's edge: none, raised (light above and left) or lowered.
enum class Bevel { kNone, kRaised, kLowered };

class Panel : public Control, public Container {
 public:
  Panel(Container& owner, std::string name, Bounds bounds, std::string caption = "")
      : Control(owner, Kind::kPanel, std::move(name), bounds), caption(std::move(caption)) {}
  Form& form() override { return Control::form(); }

  std::string caption;  // drawn in the middle
  // The edge, from the outside in: a single-line border, the outer and the inner bevel.
  bool single_border = false;
  Bevel bevel_outer = Bevel::kRaised;
  Bevel bevel_inner = Bevel::kNone;
};

class Label : public Control {
 public:
  Label(Container& owner, std::string name, Bounds bounds, std::string caption = "")
      : Control(owner, Kind::kLabel, std::move(name), bounds), caption(std::move(caption)) {}

  std::string caption;
  Align alignment = Align::kLeft;
  bool word_wrap = false;
};

class Edit : public Control {
 public:
  Edit(Container& owner, std::string name, Bounds bounds) : Control(owner, Kind::kEdit, std::move(name), bounds) {}

  // The user types a new text: sets it and runs on_change.
  void UserType(const std::string& new_text);
  // The user clicks into the edit: runs on_click.
  void Click();

  std::string text;
  bool read_only = false;
  std::function<void()> on_change;
  std::function<void()> on_click;
};

class Button : public Control {
 public:
  Button(Container& owner, std::string name, Bounds bounds, std::string caption)
      : Control(owner, Kind::kButton, std::move(name), bounds), caption(std::move(caption)) {}

  // The user presses the button: runs on_click (nothing when it is disabled or hidden).
  void Click();

  std::string caption;
  std::function<void()> on_click;
};

// A drop-down list with an editable text. Setting `text` or `items` from code fires
// nothing; on_change runs only for the user's actions: a choice from the list, and
// each change of the typed text, or, for a box that does not change on typing, the
// Return key that ends the typing (a Return with nothing typed fires nothing).
class ComboBox : public Control {
 public:
  ComboBox(Container& owner, std::string name, Bounds bounds, std::vector<std::string> items = {})
      : Control(owner, Kind::kComboBox, std::move(name), bounds), items(std::move(items)) {}

  // The user picks item `index` from the list (an index out of range does nothing).
  void UserChoose(int index);
  // The user types a text into the box.
  void UserType(const std::string& new_text);
  // The user presses Return in the box, which shows `shown_text`.
  void UserEnter(const std::string& shown_text);

  std::vector<std::string> items;
  std::string text;
  // False: typing only sets the text, and Return runs on_change.
  bool change_on_typing = true;
  std::function<void()> on_change;

 private:
  bool typed_ = false;  // text typed that on_change has not seen yet
};

// A status bar along the bottom of the form with one panel of text.
class StatusBar : public Control {
 public:
  static constexpr int kHeight = 19;
  explicit StatusBar(Form& form, std::string name)
      : Control(form, Kind::kStatusBar, std::move(name),
                Bounds{0, form.client_height - kHeight, form.client_width, kHeight}) {}

  std::string text;  // the one panel's text
};

}  // namespace formkit
