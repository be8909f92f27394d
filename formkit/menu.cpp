// Menus and menu items with check marks.
#include "formkit/menu.h"

#include "formkit/form.h"

namespace formkit {

MenuItem::MenuItem(Form& form) : form_(&form) {}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption_text)
    : caption(std::move(caption_text)), form_(parent.form_), name_(std::move(name)) {
  // The child adds itself to its parent, so sub-items stay in creation order; the parent keeps
  // only the pointer.
  parent.items_.push_back(this);
}

void MenuItem::Click() {
  if (!enabled || !visible || !on_click) return;
  form_->app().Run(on_click);
}

// Compares the raw caption, "&" marks included; with duplicate captions the first one wins.
MenuItem* MenuItem::Find(const std::string& wanted) const {
  for (MenuItem* item : items_)
    if (item->caption == wanted) return item;
  return nullptr;
}

// "&&" becomes one "&", and a lone "&" is dropped, trailing ones too. "Save && &Exit" gives "Save
// & Exit".
std::string PlainCaption(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

}  // namespace formkit
