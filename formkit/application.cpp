// The application object: the error box, the file chooser and the scripted stand-ins tests use.
#include "formkit/application.h"

#include <cctype>
#include <exception>

#include "formkit/open_dialog.h"
#include "platform/failure.h"

namespace formkit {

std::string ErrorBoxTitle(const std::string& program_file) {
  std::string name = platform::BaseName(program_file);
  const std::size_t dot = name.rfind('.');
  // A dot at the start is not an extension, so a name like ".cfg" stays whole instead of becoming
  // empty; otherwise the last extension goes and "MyTool.v2.exe" becomes "MyTool.v2", then
  // "Mytool.v2".
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  for (std::size_t i = 1; i < name.size(); ++i)
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  return name;
}

std::string ErrorBoxText(const std::string& message) {
  // The last byte is compared unsigned, so bytes above 127 also get the full stop; "Done!" stays
  // as it is because '!' sorts below '.', and an empty message comes back unchanged.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    return message + ".";
  return message;
}

std::optional<std::string> ScriptedFileChooser::Choose(const OpenDialog& dialog) {
  asked.push_back(dialog.title);
  if (answers.empty()) return std::nullopt;
  std::optional<std::string> answer = answers.front();
  answers.pop_front();
  return answer;
}

Application::Application(platform::Host& host, const std::string& program_file)
    : host_(host), error_title_(ErrorBoxTitle(program_file)), start_folder_(host.CurrentFolder()) {}

bool Application::Run(const std::function<void()>& handler, Input input) {
  if (!handler) return true;
  // A nested run catches nothing here, so its failure unwinds into the outermost Run, which shows
  // one box and runs the hooks once.
  if (depth_ > 0) {
    handler();
    return true;
  }
  bool ok = true;
  std::string text;
  // Raised before the handler runs, so any Run it calls sees itself as nested.
  ++depth_;
  try {
    handler();
  } catch (const platform::Failure& e) {
    ok = false;
    text = ErrorBoxText(e.what());
    if (!e.file().empty()) text += "\n" + platform::ShownPlace(e, start_folder_);
  } catch (const std::exception& e) {
    ok = false;
    text = ErrorBoxText(e.what());
  }
  --depth_;
  if (after_event) after_event();
  if (input == Input::kCommand && after_command) after_command();
  // Shown last, so the hooks above have already brought the window up to date.
  if (!ok) error_box_->Show(error_title_, text);
  return ok;
}

}  // namespace formkit
