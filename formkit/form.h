// Form: one window with a caption, a fixed client area, colours, a main menu, its
// controls and an activation event (fired when the window becomes the active one).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "formkit/application.h"
#include "formkit/control.h"
#include "formkit/menu.h"

namespace formkit {

class Form : public Container {
 public:
  Form(Application& app, std::string name, int client_width, int client_height);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Form& form() override { return *this; }
  Application& app() const { return app_; }
  const std::string& name() const { return name_; }

  // The window became active: runs on_activate through the application.
  void Activate();

  std::string caption;
  int client_width;
  int client_height;
  std::uint32_t color = 0x000000;       // background, 0xRRGGBB
  std::uint32_t font_color = 0xFFFFFF;  // text
  std::string font_name = "MS Sans Serif";
  int font_points = 8;
  MainMenu menu{*this};
  std::function<void()> on_activate;

 private:
  Application& app_;
  std::string name_;
};

}  // namespace formkit
