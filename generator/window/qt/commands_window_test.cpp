// The main window around its commands, in the real Qt window (offscreen): what the title
// panel shows while a failure box is open, the clicks and keys that come while a command
// runs, and a start-up that failed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formkit/qt/qt_window.h"
#include "generator/window/main_form.h"
#include "platform/host_wrapper.h"
#include "testsupport/hang_limit.h"
#include "testsupport/sample_start_folder.h"
#include "testsupport/temp_folder.h"

namespace {

// The disk host that tells a test about every file written.
class WatchingHost : public platform::HostWrapper {
 public:
  using HostWrapper::HostWrapper;
  void WriteFile(const std::string& name, const std::string& bytes) override {
    HostWrapper::WriteFile(name, bytes);
    if (on_write) on_write(platform::BaseName(name));
  }
  std::function<void(const std::string& file)> on_write;
};

// The main window on a fresh copy of sample/ started as the user starts it (the copy's
// qzd.ini naming the campaign by its full path and the pilot Briggs), shown and activated.
struct SampleRun {
  SampleRun() : host(testsupport::SampleStartFolder(temp, "Briggs.LOG")), app(host, "qzd"), form(app), window(form) {
    form.seed_random = [](qzd::Random& r) { r.set_seed(1942); };
    window.widget().show();
    window.widget().activateWindow();
    testsupport::WaitUntil([&] { return !form.core.settings.main_folder.empty(); }, [] { Let(); });
  }
  static void Let() { QApplication::processEvents(QEventLoop::AllEvents, 50); }
  QPushButton& GenerateButton() { return *static_cast<QPushButton*>(window.WidgetFor(form.MissionButton)); }
  QString TitlePanelText() { return window.WidgetFor(form.Panel1)->findChild<QLabel*>()->text(); }

  testsupport::TempFolder temp;
  WatchingHost host;
  formkit::Application app;
  qzd::MainForm form;
  formkit_qt::Window window;
};

// An error box that notes what the title panel shows while it is open.
class TitleNotingBox : public formkit::ErrorBox {
 public:
  explicit TitleNotingBox(SampleRun& run) : run_(run) {}
  void Show(const std::string&, const std::string& text) override {
    texts.push_back(text);
    titles.push_back(run_.TitlePanelText().toStdString());
  }
  std::vector<std::string> texts;
  std::vector<std::string> titles;

 private:
  SampleRun& run_;
};

// A generation stopped by a failure: the title panel shows the last step reached while
// the box is open, not the text from before the command.
TEST(QzdWindowCommands, TheLastStepReachedIsInViewWhileTheFailureBoxIsOpen) {
  SampleRun run;
  ASSERT_EQ(run.TitlePanelText(), "Pilot: Briggs");
  std::string campaign = run.temp.Read("sim/qzd_campaign/Guadalcanal/campaign.qzd");
  campaign.replace(campaign.find("end_date=09/02/1943"), 19, "end_date=01/01/1942");
  run.temp.Write("sim/qzd_campaign/Guadalcanal/campaign.qzd", campaign);
  TitleNotingBox box(run);
  run.app.set_error_box(&box);

  run.GenerateButton().click();
  run.app.set_error_box(nullptr);
  ASSERT_EQ(box.texts, std::vector<std::string>{"Hostilities in the area have ceased.  The campaign has ended."});
  EXPECT_EQ(box.titles, std::vector<std::string>{"The Campaign has ended."});
}

// A double click on Generate Mission, or a key pressed while the generation runs: the
// clicks and keys that reach the window meanwhile are dropped, so one generation runs.
TEST(QzdWindowCommands, ClicksAndKeysWhileAGenerationRunsAreDropped) {
  SampleRun run;
  QPushButton& button = run.GenerateButton();
  int generations = 0;  // campaign.qzd is written once by every generation
  run.host.on_write = [&](const std::string& file) {
    if (file != "campaign.qzd") return;
    if (++generations > 1) return;
    const QPointF at(10, 10);
    const QPointF global = button.mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QApplication::postEvent(
          &button, new QMouseEvent(type, at, global, Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QApplication::postEvent(&button, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, " "));
  };

  button.click();
  for (int i = 0; i < 5; ++i) SampleRun::Let();
  EXPECT_TRUE(run.app.recorded_boxes().shown.empty());
  EXPECT_EQ(generations, 1);
  EXPECT_EQ(run.TitlePanelText().left(19), "Mission Generated: ");

  // The button still answers a click that comes after the generation.
  button.click();
  EXPECT_EQ(generations, 2);
}

}  // namespace
