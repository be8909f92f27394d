// Main menu: a tree of items. An item has a name, a caption in which "&" marks the
// access key, a check mark, enabled and visible states, a hint and a click event.
// Items keep their sub-items in creation order, which is the order on screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace formkit {

class Form;

class MenuItem {
 public:
  MenuItem(MenuItem& parent, std::string name, std::string caption);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<MenuItem*>& items() const { return items_; }
  Form& form() const { return *form_; }

  // The user clicks the item: runs on_click through the application. A disabled or
  // hidden item, or one without a handler, does nothing.
  void Click();
  // The sub-item with this caption ("&" marks included), or nullptr.
  MenuItem* Find(const std::string& caption) const;

  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::string hint;
  std::function<void()> on_click;

 protected:
  explicit MenuItem(Form& form);  // the root: the main menu itself

 private:
  Form* form_;
  std::string name_;
  std::vector<MenuItem*> items_;
};

// The form's main menu bar; its items are the menus.
class MainMenu : public MenuItem {
 public:
  explicit MainMenu(Form& form) : MenuItem(form) {}
};

// The caption without its "&" marks ("&&" stands for one "&").
std::string PlainCaption(const std::string& caption);

}  // namespace formkit
