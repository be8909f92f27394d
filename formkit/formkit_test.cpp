// Tests of the window controls: error box titles and texts, menus, lists, dialogs.
#include "formkit/formkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/failure.h"

namespace formkit {
namespace {

TEST(ErrorBox, TitleIsTheProgramFileNameWithTheRestInLowerCase) {
  const struct {
    const char* file;
    const char* title;
  } cases[] = {
      {"qzd", "qzd"},  // the first letter stays as it is
      {"QZD.EXE", "Qzd"},     {"/usr/local/bin/Qzd", "Qzd"},  {"C:\\CFS2\\QZD.exe", "Qzd"},
      {"KORVANE", "Korvane"}, {"MyTool.v2.exe", "Mytool.v2"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxTitle(c.file), c.title) << c.file;
}

TEST(ErrorBox, FullStopAppendedWhenTheLastCharacterSortsAboveIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"File not found", "File not found."},
      {"Not a valid Pilot Log File.", "Not a valid Pilot Log File."},
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"Hostilities in the area have ceased.  The campaign has ended.",
       "Hostilities in the area have ceased.  The campaign has ended."},
      {"Done!", "Done!"},               // "!" sorts below "."
      {"ends with -", "ends with -"},   // so does "-"
      {"ends with /", "ends with /."},  // "/" sorts just above
      {"ends with 0", "ends with 0."},
      {"ends with )", "ends with )"},
      {"", ""},
      {"\xC3\xA9", "\xC3\xA9."},  // bytes above 127 sort above "."
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

// A failure of the file layer keeps its message (full stop and all) and names its file
// on the next line: relative to the folder the program was started in when the file
// lies below it, else by its whole path; a failure met in one line of the file names that
// line after it. Other failures name nothing.
TEST(ErrorBox, AFileFailureNamesItsFileOnTheNextLine) {
  auto host = platform::NewMemoryHost();
  host->CreateFolder("/home/pilot/sim/qzd_campaign/Guadalcanal");
  host->SetCurrentFolder("/home/pilot/sim");
  Application app(*host, "qzd");
  host->SetCurrentFolder("qzd_campaign/Guadalcanal");  // a folder list moved it since
  const struct {
    std::function<void()> handler;
    const char* shown;
  } cases[] = {
      {[&] { host->ReadFile("/home/pilot/sim/qzd.ini"); }, "File not found.\nqzd.ini"},
      {[&] { host->ReadFile("squadrons.qzd"); }, "File not found.\nqzd_campaign/Guadalcanal/squadrons.qzd"},
      {[&] { host->WriteFile("/gone/qzd.ini", ""); }, "Path not found.\n/gone/qzd.ini"},
      {[&] { host->ReadFile("/home/pilot/sim"); }, "File access denied.\n/home/pilot/sim"},
      {[] {
         throw platform::Failure("'' is not a valid integer value", 0,
                                 "/home/pilot/sim/qzd_campaign/Guadalcanal/squadrons.qzd", 39);
       },
       "'' is not a valid integer value.\nqzd_campaign/Guadalcanal/squadrons.qzd, line 39"},
      {[] { throw platform::Failure("Hostilities in the area have ceased.  The campaign has ended."); },
       "Hostilities in the area have ceased.  The campaign has ended."},
  };
  for (const auto& c : cases) {
    app.recorded_boxes().shown.clear();
    EXPECT_FALSE(app.Run(c.handler));
    ASSERT_EQ(app.recorded_boxes().shown.size(), 1u);
    EXPECT_EQ(app.recorded_boxes().shown[0].text, c.shown);
  }
}

class FormkitTest : public ::testing::Test {
 protected:
  FormkitTest() : host(platform::NewMemoryHost()), app(*host, "/opt/QZD.exe"), form(app, "Form1", 300, 200) {
    host->CreateFolder("/sim/qzd_campaign/Guadalcanal");
    host->CreateFolder("/sim/aircraft");
    host->WriteFile("/sim/aircraft/zero.DP", "");
    host->WriteFile("/sim/aircraft/a6m.dp", "");
    host->WriteFile("/sim/aircraft/readme.txt", "");
    host->SetCurrentFolder("/sim");
  }
  const std::vector<ShownBox>& boxes() { return app.recorded_boxes().shown; }

  std::unique_ptr<platform::Host> host;
  Application app;
  Form form;
};

TEST_F(FormkitTest, AFailingHandlerStopsThereAndShowsTheErrorBox) {
  std::vector<std::string> steps;
  int after = 0;
  app.after_event = [&] { ++after; };
  MenuItem files(form.menu, "File1", "&Files");
  MenuItem item(files, "Item", "&Item");
  item.on_click = [&] {
    steps.push_back("start");
    throw platform::Failure("File not found");
    steps.push_back("never");
  };
  item.Click();
  EXPECT_EQ(steps, std::vector<std::string>{"start"});
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "Qzd");
  EXPECT_EQ(boxes()[0].text, "File not found.");
  EXPECT_EQ(after, 1);

  // Any standard exception goes the same way; a handler that succeeds shows nothing.
  item.on_click = [] { throw std::out_of_range("index"); };
  item.Click();
  item.on_click = [] {};
  item.Click();
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].text, "index.");
  EXPECT_EQ(after, 3);

  // A handler run from inside another one fails into the outer handler: one box.
  Button button(form, "Button1", {0, 0, 10, 10}, "Go");
  button.on_click = [] { throw platform::Failure("inner"); };
  item.on_click = [&] {
    steps.push_back("outer");
    button.Click();
    steps.push_back("never");
  };
  item.Click();
  EXPECT_EQ(steps.back(), "outer");
  ASSERT_EQ(boxes().size(), 3u);
  EXPECT_EQ(boxes()[2].text, "inner.");
  EXPECT_EQ(after, 4);
}

// After a handler the window is brought up to date before its error box shows; after a
// command (not after typing into a text) the window's input that came meanwhile goes.
TEST_F(FormkitTest, TheWindowFollowsAHandlerBeforeItsBoxAndACommandsInputGoesAfterIt) {
  struct OrderBox : ErrorBox {
    explicit OrderBox(std::vector<std::string>& seen) : seen(seen) {}
    void Show(const std::string&, const std::string&) override { seen.push_back("box"); }
    std::vector<std::string>& seen;
  };
  std::vector<std::string> seen;
  OrderBox box(seen);
  app.set_error_box(&box);
  app.after_event = [&] { seen.push_back("event"); };
  app.after_command = [&] { seen.push_back("command"); };
  Button button(form, "Button1", {0, 0, 10, 10}, "Go");
  button.on_click = [] { throw platform::Failure("stop"); };
  Edit edit(form, "Edit1", {0, 20, 10, 10});
  ComboBox combo(form, "Combo1", {0, 40, 10, 10}, {"Full"});
  combo.on_change = [] { throw platform::Failure("stop"); };

  button.Click();
  EXPECT_EQ(seen, (std::vector<std::string>{"event", "command", "box"}));
  seen.clear();
  edit.UserType("a");
  combo.UserType("b");
  EXPECT_EQ(seen, (std::vector<std::string>{"event", "event", "box"}));
  seen.clear();
  combo.UserChoose(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"event", "command", "box"}));
  app.set_error_box(nullptr);
}

TEST_F(FormkitTest, MenuItemsKeepOrderAndDisabledItemsDoNothing) {
  MenuItem options(form.menu, "Options1", "&Options");
  MenuItem warp(options, "ActionWarp", "Action &Warp");
  MenuItem night(options, "Night", "&Night");
  ASSERT_EQ(form.menu.items().size(), 1u);
  ASSERT_EQ(options.items().size(), 2u);
  EXPECT_EQ(options.items()[0], &warp);
  EXPECT_EQ(options.Find("&Night"), &night);
  EXPECT_EQ(options.Find("Night"), nullptr);
  EXPECT_EQ(PlainCaption("Fix S&quad Skill"), "Fix Squad Skill");
  EXPECT_EQ(PlainCaption("R&&D"), "R&D");
  int clicks = 0;
  warp.on_click = [&] { ++clicks; };
  warp.Click();
  warp.enabled = false;
  warp.Click();
  EXPECT_EQ(clicks, 1);
  night.Click();  // no handler: nothing happens
  EXPECT_TRUE(boxes().empty());
}

TEST_F(FormkitTest, ComboBoxFiresOnlyForTheUsersActions) {
  ComboBox box(form, "SqDensityBox", {0, 0, 100, 21}, {"Full", "Dense", "Moderate", "Sparse"});
  std::vector<std::string> seen;
  box.on_change = [&] { seen.push_back(box.text); };
  box.text = "Sparse";  // code: no event
  box.items.push_back("Empty");
  EXPECT_TRUE(seen.empty());
  box.UserChoose(1);
  box.UserType("Thin");
  box.UserChoose(9);  // out of range: nothing
  box.UserChoose(-1);
  box.UserEnter("Thin");  // typing fired already: Return adds nothing
  EXPECT_EQ(seen, (std::vector<std::string>{"Dense", "Thin"}));

  // A box that does not change on typing fires at the Return that ends the typing, with
  // the text it shows then; a Return with nothing typed fires nothing.
  seen.clear();
  box.change_on_typing = false;
  box.UserType("F");
  EXPECT_EQ(box.text, "F");
  box.UserEnter("Full");
  box.UserEnter("Full");
  box.UserChoose(3);
  box.UserEnter("Sparse");
  EXPECT_EQ(seen, (std::vector<std::string>{"Full", "Sparse"}));
}

TEST_F(FormkitTest, HiddenControlsAndControlsInHiddenPanelsIgnoreClicks) {
  Panel panel(form, "Panel", {0, 0, 50, 50});
  Button button(panel, "Button", {1, 1, 10, 10}, "Press");
  int clicks = 0;
  button.on_click = [&] { ++clicks; };
  button.Click();
  panel.visible = false;
  EXPECT_FALSE(button.Showing());
  button.Click();
  panel.visible = true;
  button.enabled = false;
  button.Click();
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(form.children().size(), 1u);
  EXPECT_EQ(panel.children(), std::vector<Control*>{&button});
}

TEST_F(FormkitTest, ChoosingAFolderMakesItCurrentRefreshesTheFileListThenFiresChange) {
  FileList files(form, "Files", {0, 0, 10, 10});
  files.mask = "*.dp";
  FolderList folders(form, "Folders", {0, 0, 10, 10});
  folders.file_list = &files;
  EXPECT_EQ(folders.folder(), "/sim");
  EXPECT_EQ(folders.Entries(), (std::vector<std::string>{"..", "aircraft", "qzd_campaign"}));

  std::vector<std::string> seen_items;
  std::string seen_current;
  folders.on_change = [&] {
    seen_current = host->CurrentFolder();
    seen_items = files.items();
  };
  folders.UserChoose("AIRCRAFT");  // names resolve without regard to case
  EXPECT_EQ(seen_current, "/sim/aircraft");
  EXPECT_EQ(folders.folder(), "/sim/aircraft");
  EXPECT_EQ(seen_items, (std::vector<std::string>{"a6m.dp", "zero.DP"}));

  std::string chosen;
  files.on_change = [&] { chosen = files.FileName(); };
  files.UserChoose(1);
  EXPECT_EQ(chosen, "/sim/aircraft\\zero.DP");

  folders.UserChoose("..");
  EXPECT_EQ(host->CurrentFolder(), "/sim");
  EXPECT_TRUE(files.items().empty());
  EXPECT_EQ(files.item_index(), -1);

  folders.UserChoose("/sim/qzd_campaign/Guadalcanal");
  EXPECT_EQ(host->CurrentFolder(), "/sim/qzd_campaign/Guadalcanal");

  // A folder that is not there: the host's failure in the error box, nothing moves.
  seen_current.clear();
  folders.UserChoose("nowhere");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Path not found.\n/sim/qzd_campaign/Guadalcanal/nowhere");
  EXPECT_EQ(seen_current, "");
  EXPECT_EQ(folders.folder(), "/sim/qzd_campaign/Guadalcanal");
}

// Escape in a list that is in view hides it, then its owner's on_close runs (the folder
// shown and the current folder stay); a hidden or disabled list, or one in a hidden panel,
// takes no Escape.
TEST_F(FormkitTest, EscapeClosesAListInViewThenFiresClose) {
  Panel panel(form, "Panel", {0, 0, 50, 50});
  FileList files(panel, "Files", {0, 0, 10, 10});
  FolderList folders(panel, "Folders", {0, 0, 10, 10});
  std::vector<std::string> seen;
  files.on_close = [&] { seen.push_back(files.visible ? "files shown" : "files hidden"); };
  folders.on_close = [&] { seen.push_back(folders.visible ? "folders shown" : "folders hidden"); };
  folders.UserChoose("aircraft");
  const struct Case {
    const char* what;
    std::function<void()> set_up;
    std::vector<std::string> seen;
  } cases[] = {
      {"in a hidden panel", [&] { panel.visible = false; }, {}},
      {"disabled", [&] { folders.enabled = files.enabled = false; }, {}},
      {"in view", [] {}, {"files hidden", "folders hidden"}},
      {"hidden", [&] { folders.visible = files.visible = false; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel.visible = folders.visible = files.visible = folders.enabled = files.enabled = true;
    seen.clear();
    c.set_up();
    files.UserEscape();
    folders.UserEscape();
    EXPECT_EQ(seen, c.seen);
    if (!c.seen.empty()) EXPECT_FALSE(files.visible || folders.visible);
    EXPECT_EQ(folders.folder(), "/sim/aircraft");
    EXPECT_EQ(host->CurrentFolder(), "/sim/aircraft");
  }
  EXPECT_TRUE(boxes().empty());
}

TEST_F(FormkitTest, OpenDialogAsksTheChooserAndMovesTheCurrentFolder) {
  OpenDialog dialog(form, "OpenPilot");
  dialog.title = "Select a Pilot Log for the Campaign";
  auto& chooser = app.scripted_chooser();

  EXPECT_FALSE(dialog.Execute());  // nothing scripted: cancelled
  EXPECT_EQ(host->CurrentFolder(), "/sim");

  chooser.answers = {"/sim/aircraft/zero.DP"};
  int can_close_calls = 0;
  dialog.on_can_close = [&](bool&) { ++can_close_calls; };
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.file_name, "/sim/aircraft/zero.DP");
  EXPECT_EQ(host->CurrentFolder(), "/sim/aircraft");
  EXPECT_EQ(can_close_calls, 1);

  // A can-close handler that says no asks again.
  chooser.answers = {"/sim/aircraft/readme.txt", "/sim/aircraft/a6m.dp"};
  dialog.on_can_close = [&](bool& can_close) { can_close = dialog.file_name.ends_with(".dp"); };
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.file_name, "/sim/aircraft/a6m.dp");
  EXPECT_EQ(chooser.asked.size(), 4u);
  EXPECT_EQ(chooser.asked[0], "Select a Pilot Log for the Campaign");

  dialog.no_change_dir = true;
  dialog.on_can_close = nullptr;
  chooser.answers = {"/sim/qzd_campaign/Guadalcanal/x.mis"};
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(host->CurrentFolder(), "/sim/aircraft");
}

TEST_F(FormkitTest, ImageLoadsJpegByExtensionAndKeepsItsPictureOnFailure) {
  testing::internal::CaptureStderr();
  Image image(form, "CampImage", {0, 0, 256, 128});
  const std::string jpeg = [] {
    auto disk = platform::NewDiskHost();
    return disk->ReadFile(std::string(SUITE_SOURCE_DIR) + "/sample/qzd_campaign/Guadalcanal/cimage.jpg");
  }();
  host->WriteFile("/sim/cimage.JPG", jpeg);
  image.LoadFromFile("CIMAGE.jpg");
  EXPECT_EQ(image.picture().width, 256);
  EXPECT_EQ(image.picture().height, 128);
  EXPECT_EQ(image.picture().rgb.size(), 256u * 128u * 3u);
  EXPECT_EQ(image.picture_version(), 1);

  host->WriteFile("/sim/broken.jpg", jpeg.substr(0, 20));
  host->WriteFile("/sim/empty.jpg", "");
  host->WriteFile("/sim/picture.bmp", "BM");
  const struct {
    const char* file;
    const char* message;
  } failures[] = {
      {"missing.jpg", "File not found"},
      {"picture.bmp", "Unknown picture file extension (.bmp)"},
      {"empty.jpg", "JPEG error #"},
      {"broken.jpg", "JPEG error #"},
  };
  for (const auto& f : failures) {
    try {
      image.LoadFromFile(f.file);
      ADD_FAILURE() << f.file << " loaded";
    } catch (const platform::Failure& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(f.message)) << f.file << ": " << e.what();
      EXPECT_EQ(e.file(), "/sim/" + std::string(f.file));  // the picture named
      if (std::string(f.file) == "empty.jpg") {
        EXPECT_TRUE(std::string(e.what()).ends_with(": Empty input file")) << e.what();  // the cause in words
      }
    }
    EXPECT_EQ(image.picture().width, 256) << f.file;
  }
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace formkit
