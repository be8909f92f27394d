// Control and Container: the base of every formkit control. A control belongs to a
// container (the form or a panel), which keeps its children in creation order (the
// order in which they are drawn, later ones on top). A control carries its pixel
// position and size relative to its container, its visible and enabled states and a
// hint. Controls are plain objects: code sets their properties, tests and the Qt
// drawing play the user's actions through their User... and Click methods, which run
// the event handlers through the form's Application.
#pragma once

#include <string>
#include <vector>

namespace formkit {

class Application;
class Form;

struct Bounds {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

enum class Kind { kPanel, kLabel, kEdit, kButton, kComboBox, kImage, kFolderList, kFileList, kStatusBar };

class Control;

class Container {
 public:
  virtual ~Container() = default;
  virtual Form& form() = 0;
  const std::vector<Control*>& children() const { return children_; }

 private:
  friend class Control;
  std::vector<Control*> children_;
};

class Control {
 public:
  Control(Container& owner, Kind kind, std::string name, Bounds bounds);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Container& owner() const { return owner_; }
  Form& form() const { return owner_.form(); }
  Application& app() const;
  // Visible on screen: this control and every panel around it are visible.
  bool Showing() const;

  Bounds bounds;
  bool visible = true;
  bool enabled = true;
  std::string hint;

 private:
  Container& owner_;
  Kind kind_;
  std::string name_;
};

}  // namespace formkit
