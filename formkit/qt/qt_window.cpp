// Draws a formkit form with Qt widgets and passes the user's actions back to the controls.
#include "formkit/qt/qt_window.h"

#include <algorithm>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace formkit_qt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor Color(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QPixmap Pixmap(const platform::Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return QPixmap();
  const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888);
  return QPixmap::fromImage(image.copy());
}

// Turns a mouse press on a widget into a formkit click.
class ClickFilter : public QObject {
 public:
  ClickFilter(QObject* parent, std::function<void()> click) : QObject(parent), click_(std::move(click)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      click_();
    return false;
  }

 private:
  std::function<void()> click_;
};

// Passes the key presses of `keys` to `act`, which tells whether it acted; a key it did
// not act on goes on as usual. Without `repeats`, the repeats of a held key are taken and
// do nothing: one act per key press.
class KeyFilter : public QObject {
 public:
  KeyFilter(QObject* parent, std::vector<int> keys, std::function<bool()> act, bool repeats = true)
      : QObject(parent), keys_(std::move(keys)), act_(std::move(act)), repeats_(repeats) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (std::find(keys_.begin(), keys_.end(), key->key()) == keys_.end()) return false;
    if (key->isAutoRepeat() && !repeats_) return true;
    return act_();
  }

 private:
  std::vector<int> keys_;
  std::function<bool()> act_;
  bool repeats_;
};

// The keys that choose in a list or act on a field: Return and Enter (the keypad's).
const std::vector<int> kChooseKeys = {Qt::Key_Return, Qt::Key_Enter};

// Drops the mouse wheel over a box that does not have the keyboard focus: scrolling past a
// box must not choose in it (the Squadron ID box would load another record).
class UnfocusedWheelFilter : public QObject {
 public:
  explicit UnfocusedWheelFilter(QWidget* box) : QObject(box), box_(box) {}
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Wheel && !box_->hasFocus(); }

 private:
  QWidget* box_;
};

// A folder list: the folder shown stands in a line above its entries, so the user
// always sees where the list is (a long path keeps its end, the full path is the hint).
class FolderListWidget : public QListWidget {
 public:
  explicit FolderListWidget(QWidget* parent) : QListWidget(parent), path_(new QLabel(this)) {
    path_->setObjectName("FolderPath");
    path_->setAutoFillBackground(true);
    path_->setBackgroundRole(QPalette::Button);
    path_->setForegroundRole(QPalette::ButtonText);
    path_->setIndent(2);
    setViewportMargins(0, PathHeight(), 0, 0);
  }
  void SetPath(const QString& path) {
    if (path == path_text_) return;
    path_text_ = path;
    Place();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QListWidget::resizeEvent(event);
    Place();
  }

 private:
  int PathHeight() const { return fontMetrics().height() + 2; }
  void Place() {
    const QRect inside = contentsRect();
    path_->setGeometry(inside.x(), inside.y(), inside.width(), PathHeight());
    path_->setText(path_->fontMetrics().elidedText(path_text_, Qt::ElideLeft, inside.width() - 2 * path_->indent()));
  }

  QLabel* path_;
  QString path_text_;
};

// A panel: its edge (border and bevels, one pixel each) with its caption in the middle.
class PanelWidget : public QFrame {
 public:
  explicit PanelWidget(QWidget* parent) : QFrame(parent), caption_(new QLabel(this)) {
    setAutoFillBackground(true);
    caption_->setAlignment(Qt::AlignCenter);
  }
  void SetCaption(const QString& text) {
    caption_->setGeometry(rect());
    if (caption_->text() != text) caption_->setText(text);
    caption_->lower();
  }
  void SetEdge(const formkit::Panel& panel) {
    if (panel.single_border == border_ && panel.bevel_outer == outer_ && panel.bevel_inner == inner_) return;
    border_ = panel.single_border;
    outer_ = panel.bevel_outer;
    inner_ = panel.bevel_inner;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (border_) {
      painter.setPen(palette().color(QPalette::Shadow));
      painter.drawRect(r);
      r.adjust(1, 1, -1, -1);
    }
    for (const formkit::Bevel bevel : {outer_, inner_}) {
      if (bevel == formkit::Bevel::kNone) continue;
      const bool raised = bevel == formkit::Bevel::kRaised;
      painter.setPen(palette().color(raised ? QPalette::Light : QPalette::Dark));
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(palette().color(raised ? QPalette::Dark : QPalette::Light));
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
      r.adjust(1, 1, -1, -1);
    }
  }

 private:
  QLabel* caption_;
  bool border_ = false;
  formkit::Bevel outer_ = formkit::Bevel::kRaised;
  formkit::Bevel inner_ = formkit::Bevel::kNone;
};

// Eats the user's clicks and keys, for every window of the program, while installed.
class InputDropper : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

class Window::MainWindow : public QMainWindow {
 public:
  explicit MainWindow(formkit::Form& form) : form_(form) {
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state != Qt::ApplicationActive) away_ = true;
    });
  }

 protected:
  bool event(QEvent* e) override {
    const bool handled = QMainWindow::event(e);
    // Deactivated with no window of the program taking over: the user went elsewhere.
    if (e->type() == QEvent::WindowDeactivate && QApplication::activeWindow() == nullptr) away_ = true;
    if (e->type() == QEvent::WindowActivate && away_) {
      away_ = false;
      form_.Activate();
    }
    return handled;
  }

 private:
  formkit::Form& form_;
  // No window of the program is active: the next activation is the user's coming to it.
  bool away_ = true;
};

Window::Window(formkit::Form& form) : form_(form), window_(std::make_unique<MainWindow>(form)) {
  auto* client = new QWidget;
  client->setFixedSize(form.client_width, form.client_height);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, Color(form.color));
  palette.setColor(QPalette::WindowText, Color(form.font_color));
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  QFont font(Q(form.font_name));
  font.setPointSize(form.font_points);
  client->setFont(font);
  window_->setCentralWidget(client);
  window_->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window_->layout()->setSizeConstraint(QLayout::SetFixedSize);

  Build(form, client);
  for (formkit::MenuItem* menu : form.menu.items()) BuildMenu(*menu, window_->menuBar());
  form.app().after_event = [this] { Sync(); };
  form.app().after_command = [] { DropWaitingInput(); };
  Sync();
}

Window::~Window() {
  form_.app().after_event = nullptr;
  form_.app().after_command = nullptr;
}

QMainWindow& Window::widget() { return *window_; }

void Window::DropWaitingInput() {
  // Clicks and keys that came while the command ran wait in the queues; they are let
  // through now with the dropper in place, and so are lost rather than run as new
  // commands. Everything else (painting, activation) is delivered as usual. The time is
  // only a bound on a long run of other events.
  InputDropper dropper;
  qApp->installEventFilter(&dropper);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  qApp->removeEventFilter(&dropper);
}

QWidget* Window::WidgetFor(const formkit::Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* Window::ActionFor(const formkit::MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

void Window::Build(formkit::Container& container, QWidget* parent) {
  for (formkit::Control* control : container.children()) {
    QWidget* widget = nullptr;
    switch (control->kind()) {
      case formkit::Kind::kPanel: {
        widget = new PanelWidget(parent);
        break;
      }
      case formkit::Kind::kLabel:
      case formkit::Kind::kStatusBar: {
        auto* label = new QLabel(parent);
        if (control->kind() == formkit::Kind::kStatusBar) {
          label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          label->setAutoFillBackground(true);
        }
        widget = label;
        break;
      }
      case formkit::Kind::kEdit: {
        auto* edit = static_cast<formkit::Edit*>(control);
        auto* line = new QLineEdit(parent);
        QObject::connect(line, &QLineEdit::textEdited, line,
                         [edit](const QString& t) { edit->UserType(t.toStdString()); });
        line->installEventFilter(new ClickFilter(line, [edit] { edit->Click(); }));
        // A read-only field that acts on a click (one that opens a list) acts on the
        // keyboard's choosing keys too.
        std::vector<int> keys = kChooseKeys;
        keys.push_back(Qt::Key_Space);
        line->installEventFilter(new KeyFilter(line, keys, [edit] {
          if (!edit->read_only || !edit->on_click) return false;
          edit->Click();
          return true;
        }));
        widget = line;
        break;
      }
      case formkit::Kind::kButton: {
        auto* button = static_cast<formkit::Button*>(control);
        auto* push = new QPushButton(parent);
        QObject::connect(push, &QPushButton::clicked, push, [button] { button->Click(); });
        // Return and Enter press a button as Space does, once per key press.
        push->installEventFilter(new KeyFilter(
            push, kChooseKeys,
            [button] {
              button->Click();
              return true;
            },
            false));
        widget = push;
        break;
      }
      case formkit::Kind::kComboBox: {
        auto* box = static_cast<formkit::ComboBox*>(control);
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFocusPolicy(Qt::StrongFocus);  // the wheel gives it no focus
        combo->installEventFilter(new UnfocusedWheelFilter(combo));
        QObject::connect(combo, &QComboBox::activated, combo, [box](int index) { box->UserChoose(index); });
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [box](const QString& t) { box->UserType(t.toStdString()); });
        QObject::connect(combo->lineEdit(), &QLineEdit::returnPressed, combo,
                         [box, combo] { box->UserEnter(combo->currentText().toStdString()); });
        widget = combo;
        break;
      }
      case formkit::Kind::kImage: {
        auto* image = static_cast<formkit::Image*>(control);
        auto* label = new QLabel(parent);
        label->setScaledContents(image->stretch);
        if (image->center) label->setAlignment(Qt::AlignCenter);
        label->installEventFilter(new ClickFilter(label, [image] { image->Click(); }));
        widget = label;
        break;
      }
      case formkit::Kind::kFolderList: {
        // A double click or Return enters the folder.
        auto* folders = static_cast<formkit::FolderList*>(control);
        auto* list = new FolderListWidget(parent);
        QObject::connect(list, &QListWidget::itemActivated, list,
                         [folders](QListWidgetItem* item) { folders->UserChoose(item->text().toStdString()); });
        list->installEventFilter(new KeyFilter(list, {Qt::Key_Escape}, [folders] {
          folders->UserEscape();
          return true;
        }));
        lists_.insert(list);
        widget = list;
        break;
      }
      case formkit::Kind::kFileList: {
        // A click chooses a file; by keyboard, the arrows move to it and Return chooses it.
        auto* files = static_cast<formkit::FileList*>(control);
        auto* list = new QListWidget(parent);
        QObject::connect(list, &QListWidget::itemClicked, list,
                         [files, list](QListWidgetItem* item) { files->UserChoose(list->row(item)); });
        list->installEventFilter(new KeyFilter(list, kChooseKeys, [files, list] {
          if (list->currentRow() < 0) return false;
          files->UserChoose(list->currentRow());
          return true;
        }));
        list->installEventFilter(new KeyFilter(list, {Qt::Key_Escape}, [files] {
          files->UserEscape();
          return true;
        }));
        lists_.insert(list);
        widget = list;
        break;
      }
    }
    widget->setObjectName(Q(control->name()));
    widgets_[control] = widget;
    if (auto* panel = dynamic_cast<formkit::Panel*>(control)) Build(*panel, widget);
  }
}

void Window::BuildMenu(formkit::MenuItem& item, QWidget* parent) {
  QAction* action = nullptr;
  if (!item.items().empty()) {
    auto* menu = new QMenu(Q(item.caption), parent);
    action = menu->menuAction();
    for (formkit::MenuItem* sub : item.items()) BuildMenu(*sub, menu);
  } else {
    action = new QAction(Q(item.caption), parent);
    QObject::connect(action, &QAction::triggered, action, [&item] { item.Click(); });
  }
  action->setObjectName(Q(item.name()));
  parent->addAction(action);
  actions_[&item] = action;
}

void Window::SyncControl(formkit::Control& control, QWidget* widget) {
  const formkit::Bounds& b = control.bounds;
  if (widget->geometry() != QRect(b.x, b.y, b.width, b.height)) widget->setGeometry(b.x, b.y, b.width, b.height);
  widget->setEnabled(control.enabled);
  widget->setToolTip(Q(control.hint));
  switch (control.kind()) {
    case formkit::Kind::kPanel:
      static_cast<PanelWidget*>(widget)->SetCaption(Q(static_cast<formkit::Panel&>(control).caption));
      static_cast<PanelWidget*>(widget)->SetEdge(static_cast<formkit::Panel&>(control));
      break;
    case formkit::Kind::kLabel: {
      auto& label = static_cast<formkit::Label&>(control);
      auto* q = static_cast<QLabel*>(widget);
      q->setText(Q(label.caption));
      q->setWordWrap(label.word_wrap);
      q->setAlignment(label.alignment == formkit::Align::kCenter ? Qt::AlignHCenter | Qt::AlignTop
                                                                 : Qt::AlignLeft | Qt::AlignTop);
      break;
    }
    case formkit::Kind::kStatusBar:
      static_cast<QLabel*>(widget)->setText(" " + Q(static_cast<formkit::StatusBar&>(control).text));
      break;
    case formkit::Kind::kEdit: {
      auto& edit = static_cast<formkit::Edit&>(control);
      auto* q = static_cast<QLineEdit*>(widget);
      const QSignalBlocker block(q);
      if (q->text() != Q(edit.text)) {
        q->setText(Q(edit.text));
        q->setCursorPosition(0);  // a text too long for the field shows its start
      }
      q->setReadOnly(edit.read_only);
      break;
    }
    case formkit::Kind::kButton:
      static_cast<QPushButton*>(widget)->setText(Q(static_cast<formkit::Button&>(control).caption));
      break;
    case formkit::Kind::kComboBox: {
      auto& box = static_cast<formkit::ComboBox&>(control);
      auto* q = static_cast<QComboBox*>(widget);
      const QSignalBlocker block(q);
      const QSignalBlocker block_edit(q->lineEdit());
      QStringList items;
      for (const std::string& item : box.items) items << Q(item);
      QStringList shown;
      for (int i = 0; i < q->count(); ++i) shown << q->itemText(i);
      if (items != shown) {
        q->clear();
        q->addItems(items);
      }
      // The list opens at the item the box shows (at its top for a text that is none of
      // the items), not at the one chosen last.
      // Text the user is typing keeps its cursor; a text set by code shows its start.
      const QString text = Q(box.text);
      const int shown_item = static_cast<int>(items.indexOf(text));
      if (q->currentIndex() != shown_item || q->currentText() != text) {
        const bool typed = q->currentText() == text;
        const int cursor = q->lineEdit()->cursorPosition();
        q->setCurrentIndex(shown_item);
        q->setEditText(text);
        q->lineEdit()->setCursorPosition(typed ? cursor : 0);
      }
      break;
    }
    case formkit::Kind::kImage: {
      auto& image = static_cast<formkit::Image&>(control);
      auto [it, added] = picture_versions_.try_emplace(&image, -1);
      if (it->second != image.picture_version()) {
        static_cast<QLabel*>(widget)->setPixmap(Pixmap(image.picture()));
        it->second = image.picture_version();
      }
      break;
    }
    case formkit::Kind::kFolderList: {
      auto& folders = static_cast<formkit::FolderList&>(control);
      auto* q = static_cast<QListWidget*>(widget);
      QStringList entries;
      try {
        if (control.visible)
          for (const std::string& e : folders.Entries()) entries << Q(e);
      } catch (const std::exception&) {
        // A folder that cannot be listed shows no entries.
      }
      QStringList shown;
      for (int i = 0; i < q->count(); ++i) shown << q->item(i)->text();
      if (entries != shown) {
        // A folder entered (or a list shown) starts at its first row, "..": the arrows go
        // from there.
        const QSignalBlocker block(q);
        q->clear();
        q->addItems(entries);
        if (!entries.isEmpty()) q->setCurrentRow(0);
      }
      q->setToolTip(Q(folders.folder()));
      static_cast<FolderListWidget*>(q)->SetPath(Q(folders.folder()));
      break;
    }
    case formkit::Kind::kFileList: {
      auto& files = static_cast<formkit::FileList&>(control);
      auto* q = static_cast<QListWidget*>(widget);
      const QSignalBlocker block(q);
      QStringList items;
      for (const std::string& f : files.items()) items << Q(f);
      QStringList shown;
      for (int i = 0; i < q->count(); ++i) shown << q->item(i)->text();
      if (items != shown) {
        q->clear();
        q->addItems(items);
      }
      q->setCurrentRow(files.item_index());
      break;
    }
  }
  const bool was_hidden = widget->isHidden();
  if (lists_.contains(widget)) {
    QWidget* focus = QApplication::focusWidget();
    if (!control.visible && !was_hidden && focus && (focus == widget || widget->isAncestorOf(focus)))
      list_lost_focus_ = true;
    if (control.visible && was_hidden && !appearing_list_) appearing_list_ = widget;
  }
  widget->setVisible(control.visible);
  if (auto* panel = dynamic_cast<formkit::Panel*>(&control))
    for (formkit::Control* child : panel->children()) SyncControl(*child, widgets_.at(child));
}

void Window::Sync() {
  window_->setWindowTitle(Q(form_.caption));
  QWidget* focus_before = QApplication::focusWidget();
  appearing_list_ = nullptr;
  list_lost_focus_ = false;
  for (formkit::Control* control : form_.children()) SyncControl(*control, widgets_.at(control));
  MoveFocus(focus_before);
  for (auto& [item, action] : actions_) {
    if (!item->items().empty()) {
      action->setText(Q(item->caption));
    } else {
      action->setText(Q(item->caption));
      action->setCheckable(item->checked);
      action->setChecked(item->checked);
    }
    action->setEnabled(item->enabled);
    action->setVisible(item->visible);
    action->setStatusTip(Q(item->hint));
    action->setToolTip(Q(item->hint));
  }
}

void Window::MoveFocus(QWidget* focus_before) {
  // A focus the program moves is one the user did not see go: the widget that gets it
  // draws its focus frame, as after a Tab.
  if (appearing_list_ && appearing_list_->isVisible()) {
    if (!lists_.contains(focus_before)) focus_origin_ = focus_before;
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    appearing_list_->setFocus(Qt::OtherFocusReason);
  } else if (list_lost_focus_ && focus_origin_ && focus_origin_->isVisible() && focus_origin_->isEnabled()) {
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    focus_origin_->setFocus(Qt::OtherFocusReason);
  }
}

void QtErrorBox::Show(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, Q(title), Q(text), QMessageBox::Ok, parent_);
  box.exec();
}

QString QtFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks;
    for (const QString& mask : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      if (mask == "*.*") {
        masks << "*";
        continue;
      }
      masks << mask;
      if (mask.toUpper() != mask) masks << mask.toUpper();
    }
    out << parts[i] + " (" + masks.join(' ') + ")";
  }
  return out.join(";;");
}

std::optional<std::string> QtFileChooser::Choose(const formkit::OpenDialog& dialog) {
  const QString start = dialog.initial_dir.empty() ? Q(host_.CurrentFolder()) : Q(host_.Resolve(dialog.initial_dir));
  const QString chosen = QFileDialog::getOpenFileName(parent_, Q(dialog.title), start, QtFilter(dialog.filter));
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

}  // namespace formkit_qt
