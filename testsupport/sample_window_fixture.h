// SampleWindow: the main form in the real Qt window (offscreen) on a fresh copy of sample/,
// started as the user starts it: qzd.ini names the campaign folder by its full path (and,
// when asked, the sample's pilot log), the window is shown and activated, and the start-up
// sequence has run by the time the constructor returns (a test checks main_folder).
#pragma once

#include <QApplication>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formkit/qt/qt_window.h"
#include "generator/window/main_form.h"
#include "testsupport/hang_limit.h"
#include "testsupport/sample_start_folder.h"
#include "testsupport/temp_folder.h"

struct SampleWindow {
  // `prepare` runs on the copy of sample/ before the window starts; the window behaves
  // as the release asked for (qzd61: release 6.1).
  SampleWindow(std::uint32_t seed, bool with_pilot, qzd::Release release = qzd::Release::k631,
               const std::function<void(testsupport::TempFolder&)>& prepare = nullptr)
      : SampleWindow(seed, with_pilot ? "Briggs.log" : "", "Guadalcanal", release, prepare) {}
  // Started on one of the sample's campaigns with the pilot log of that name ("": none).
  SampleWindow(std::uint32_t seed, const std::string& pilot_log, const std::string& campaign,
               qzd::Release release = qzd::Release::k631,
               const std::function<void(testsupport::TempFolder&)>& prepare = nullptr)
      : host(Prepared(testsupport::SampleStartFolder(temp, pilot_log, campaign), prepare)),
        app(*host, "qzd"),
        form(app, release),
        window(form) {
    form.seed_random = [seed](qzd::Random& r) { r.set_seed(seed); };
    main().show();
    main().activateWindow();
    testsupport::WaitUntil([&] { return !form.core.settings.main_folder.empty(); },
                           [] { QApplication::processEvents(QEventLoop::AllEvents, 50); });
  }

  QMainWindow& main() { return window.widget(); }

  std::unique_ptr<platform::Host> Prepared(std::unique_ptr<platform::Host> started,
                                           const std::function<void(testsupport::TempFolder&)>& prepare) {
    if (prepare) prepare(temp);
    return started;
  }

  testsupport::TempFolder temp;
  std::unique_ptr<platform::Host> host;
  formkit::Application app;
  qzd::MainForm form;
  formkit_qt::Window window;
};
