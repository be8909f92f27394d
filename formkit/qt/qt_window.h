// The Qt drawing of a formkit form: a real Qt 6 window with a widget for every
// control at its pixel position and a menu bar for the main menu. Widgets follow the
// formkit objects after every event handler the application runs (before its error box
// shows); the user's clicks, choices and typing become the same formkit events (Click,
// UserChoose, UserType, UserEnter). A command blocks the window while it runs: the clicks
// and keys that reach the program meanwhile are dropped when it ends, not run after it
// (typing into a text is no command: its keys stay). The window's activation fires the
// form's activation event when the user comes to the program: at its first showing and
// on a return from another program, not when the focus comes back from one of the
// program's own boxes or dialogs. A QApplication must exist.
//
// The keyboard does what the mouse does: Return (and the keypad's Enter) chooses in a list
// (a folder list also takes a double click, a file list a single click), presses a button
// as Space does (once per key press: a held key's repeats press nothing more), and with
// Space acts on a read-only field that acts on a click (one that opens a list). Escape in
// a folder or file list closes it (UserEscape). A folder or file list that appears takes
// the keyboard focus; when it goes while holding the focus, the focus returns to the
// widget that held it before the list appeared; a widget given the focus so draws its
// focus frame. A folder list shows its folder in a line above its entries, and its first
// row is current whenever it lists a folder anew. A combo box's list opens at the item its
// text shows.
#pragma once

#include <map>
#include <memory>
#include <set>

#include <QMainWindow>
#include <QPointer>

#include "formkit/formkit.h"

class QAction;
class QWidget;

namespace formkit_qt {

class Window {
 public:
  explicit Window(formkit::Form& form);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  QMainWindow& widget();
  // Brings every widget up to date with its formkit object.
  void Sync();

  QWidget* WidgetFor(const formkit::Control& control) const;
  QAction* ActionFor(const formkit::MenuItem& item) const;

 private:
  class MainWindow;
  void Build(formkit::Container& container, QWidget* parent);
  void BuildMenu(formkit::MenuItem& item, QWidget* parent);
  void SyncControl(formkit::Control& control, QWidget* widget);
  // Lets Qt deliver what is waiting, the user's clicks and keys dropped.
  static void DropWaitingInput();
  // After a Sync: gives the focus to a list that appeared, or back to where it was
  // before a list that held it went.
  void MoveFocus(QWidget* focus_before);

  formkit::Form& form_;
  std::unique_ptr<MainWindow> window_;
  std::map<const formkit::Control*, QWidget*> widgets_;
  std::map<const formkit::MenuItem*, QAction*> actions_;
  std::map<const formkit::Image*, int> picture_versions_;
  std::set<QWidget*> lists_;  // the widgets of the folder and file lists
  QWidget* appearing_list_ = nullptr;
  bool list_lost_focus_ = false;
  QPointer<QWidget> focus_origin_;
};

// Puts Qt's message box and file dialog in the application's place for the error box
// and the open dialogs (they stay in place until the objects go).
class QtErrorBox : public formkit::ErrorBox {
 public:
  explicit QtErrorBox(QWidget* parent) : parent_(parent) {}
  void Show(const std::string& title, const std::string& text) override;

 private:
  QWidget* parent_;
};

class QtFileChooser : public formkit::FileChooser {
 public:
  QtFileChooser(const platform::Host& host, QWidget* parent) : host_(host), parent_(parent) {}
  std::optional<std::string> Choose(const formkit::OpenDialog& dialog) override;

 private:
  const platform::Host& host_;
  QWidget* parent_;
};

// "Pilot Logs|*.log" -> "Pilot Logs (*.log *.LOG)": the pairs of a formkit filter as
// Qt's, each mask also in capitals (the names come in mixed case).
QString QtFilter(const std::string& filter);

}  // namespace formkit_qt
