// Tests of the repair pickers: which choice is taken and the name it gives, the repair of
// each campaign file, and each picker through the main form on the sample: a generation
// stops at a missing name, the picker repairs the file, and the next generation succeeds.
#include "generator/window/pickers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generator/window/main_form.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/crlf.h"
#include "testsupport/files_under.h"
#include "testsupport/sample_start_folder.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

using testsupport::Crlf;

// The same cases run under "/sim" and under a main folder whose own path holds "aircraft" and
// "ships". Both must give the same results, which shows that only the path below the main folder
// is matched.
TEST(PickedName, ByPickerFolderAndFile) {
  auto host = platform::NewMemoryHost();
  // Two simulator folders, the second one below folders named like the simulator's own.
  for (const std::string main : {"/sim", "/games/aircraft/ships/sim"}) {
    for (const char* f :
         {"/aircraft/P51", "/aircraft/empty", "/aircraft/sub/f4u", "/ships/fletcher", "/objects_dp", "/other"})
      host->CreateFolder(main + f);
    for (const char* dp : {"/aircraft/P51/p51d.dp", "/aircraft/sub/f4u/f4u.dp", "/ships/fletcher/fletcher.dp",
                           "/objects_dp/Bunker.dp", "/other/x.dp"})
      host->WriteFile(main + dp, "");
  }
  // This folder holds a description file below an "aircraft" folder, but it lies outside every
  // main folder.
  host->CreateFolder("/elsewhere/aircraft/spit");
  host->WriteFile("/elsewhere/aircraft/spit/spit.dp", "");
  struct Case {
    Picker picker;
    std::string folder;  // below the main folder
    std::string file;
    std::optional<std::string> name;
  };
  // The object case for "/other" shows that a chosen description file alone is not enough. Without
  // "aircraft\", "ships\" or "objects_dp" in the path, no name forms.
  const std::vector<Case> cases = {
      {Picker::kPlane, "/aircraft/P51", "", "p51"},
      {Picker::kPlane, "/aircraft/sub/f4u", "", "sub\\f4u"},
      {Picker::kPlane, "/aircraft/empty", "", std::nullopt},  // no description file
      {Picker::kPlane, "/aircraft", "", std::nullopt},        // the path holds no "aircraft\"
      {Picker::kPlane, "/ships/fletcher", "", std::nullopt},
      {Picker::kInfra, "/aircraft/P51", "", "p51"},
      {Picker::kInfra, "/ships/fletcher", "", "fletcher"},
      {Picker::kInfra, "/objects_dp", "", std::nullopt},  // a folder alone: no file chosen
      {Picker::kInfra, "/objects_dp", "Bunker.dp", "bunker"},
      {Picker::kInfra, "/other", "x.dp", std::nullopt},  // no name formed: not taken
      {Picker::kShip, "/ships/fletcher", "", "fletcher"},
      {Picker::kShip, "/ships/fletcher", "fletcher.dp", "fletcher"},
      {Picker::kShip, "/objects_dp", "Bunker.dp", "bunker"},
      {Picker::kShip, "/aircraft/P51", "", std::nullopt},
  };
  for (const std::string main : {"/sim", "/games/aircraft/ships/sim"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(main + c.folder + " " + c.file);
      // The main folder is passed with a trailing "\" to show that HostKey drops it and that mixed
      // separators still match.
      EXPECT_EQ(PickedName(*host, main + "\\", c.picker, main + c.folder, c.file), c.name);
    }
  }
  // A folder outside the simulator's main folder gives no name.
  EXPECT_EQ(PickedName(*host, "/sim\\", Picker::kPlane, "/elsewhere/aircraft/spit", ""), std::nullopt);
}

// Each text has near misses around the real matches. In squadrons these are a "name=" line with
// the same value, a longer "P51D" and a differently cased "P51"; the object text has a similar
// set.
TEST(RepairCampaignText, ReplacesEveryWholeField) {
  const std::string squadrons = Crlf({"[player squadron]", "name=p51", "type_id=P51D", "type_id=none", "",
                                      "[squadron.0]", "name=x", "type_id=P51", "update=01/01/1943", "type_id=p51", ""});
  // "kageroX Long" has a longer first field and stays unchanged. In "Kagero Kagero" only the first
  // field is replaced. The "name=kagero" of squadron.1 follows a blank line, which ends the ship
  // run.
  const std::string ships = Crlf({"[squadron.0]", "name=kagero", "ships=8", "name=kageroX Long", "name=Kagero Kagero",
                                  "name=kagero Kuroshio", "", "[squadron.1]", "name=kagero", ""});
  const std::string infra = Crlf({"[unit_type.0]", "name=tanks", "allegiance=3", "0", "", "[unit_type.1]", "name=TANK",
                                  "allegiance=3", "0", "", "[unit_type.2]", "name=tank", ""});
  struct Case {
    const char* what;
    std::string text;
    Picker picker;
    std::string missing, chosen, expected;
  };
  const Case cases[] = {
      {"aircraft: every type_id value, any case; not the squadron name, not a longer name", squadrons,
       Picker::kPlane, "p51", "f4f4",
       Crlf({"[player squadron]", "name=p51", "type_id=P51D", "type_id=none", "", "[squadron.0]", "name=x",
             "type_id=f4f4", "update=01/01/1943", "type_id=f4f4", ""})},
      {"ship: the description name of every ship line; not the task force, not a label", ships, Picker::kShip,
       "kagero", "fletcher",
       Crlf({"[squadron.0]", "name=kagero", "ships=8", "name=kageroX Long", "name=fletcher Kagero",
             "name=fletcher Kuroshio", "", "[squadron.1]", "name=kagero", ""})},
      {"object: every name value, any case; not a longer name", infra, Picker::kInfra, "tank", "bunker",
       Crlf({"[unit_type.0]", "name=tanks", "allegiance=3", "0", "", "[unit_type.1]", "name=bunker", "allegiance=3",
             "0", "", "[unit_type.2]", "name=bunker", ""})},
      {"an empty choice replaces nothing", infra, Picker::kInfra, "tank", "", infra},
      {"an empty missing name replaces nothing", squadrons, Picker::kPlane, "", "f4f4", squadrons},
      {"no occurrence: the text as it was", ships, Picker::kShip, "yamato", "fletcher", ships},
  };
  // Each case compares the whole text, so a stray change on any line fails the case.
  for (const Case& c : cases)
    EXPECT_EQ(RepairCampaignText(c.text, c.picker, c.missing, c.chosen), c.expected) << c.what;
}

// The main form on a copy of the sample with a missing name in one campaign file.
class PickerWindow : public ::testing::Test {
 protected:
  // Member order matters here. tmp is declared before host and app, so the sample copy exists
  // before they are built, and form is destroyed first.
  PickerWindow() : host(testsupport::SampleStartFolder(tmp, "Briggs.log")), app(*host, "QZD.exe") {
    form = std::make_unique<MainForm>(app);
    // A fixed seed makes every generation in these tests follow the same random choices.
    form->seed_random = [](Random& r) { r.set_seed(7); };
    form->Activate();
  }
  std::string Campaign(const std::string& name) { return tmp.Read("sim/qzd_campaign/Guadalcanal/" + name); }
  void Replace(const std::string& name, const std::string& from, const std::string& to) {
    std::string text = Campaign(name);
    // The from text must occur in the file, or std::string::replace throws std::out_of_range.
    text.replace(text.find(from), from.size(), to);
    tmp.Write("sim/qzd_campaign/Guadalcanal/" + name, text);
  }
  const std::vector<formkit::ShownBox>& boxes() { return app.recorded_boxes().shown; }
  // This helper checks three things: a failed generation shows exactly one box, the box text
  // begins with start, and Generate Mission stays hidden while the picker is up.
  void GenerateAndExpectTheBox(const std::string& start) {
    app.recorded_boxes().shown.clear();
    form->MissionButton.Click();
    ASSERT_EQ(boxes().size(), 1u);
    // rfind(start, 0) == 0 is a prefix test.
    EXPECT_EQ(boxes()[0].text.rfind(start, 0), 0u) << boxes()[0].text;
    EXPECT_FALSE(form->MissionButton.visible);
  }
  void GenerateAndExpectSuccess() {
    app.recorded_boxes().shown.clear();
    form->MissionButton.Click();
    // gtest builds the message only when the check fails, so front() is called only on a non-empty
    // list.
    EXPECT_TRUE(boxes().empty()) << boxes().front().text;
    EXPECT_EQ(form->Panel1.caption.rfind("Mission Generated:  ", 0), 0u) << form->Panel1.caption;
  }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  formkit::Application app;
  std::unique_ptr<MainForm> form;
};

TEST_F(PickerWindow, AircraftPickerRepairsSquadronsQzd) {
  ASSERT_TRUE(boxes().empty()) << boxes().front().text;
  // The upper-case name makes the box report "a6m9", so the search is case-blind. The repair must
  // also find "A6M9" without regard to case.
  Replace("squadrons.qzd", "type_id=a6m2", "type_id=A6M9");
  GenerateAndExpectTheBox("No aircraft folder found for a6m9.\r\nPlease supply the path to a plane\r\n");
  Pickers& p = form->pickers;
  EXPECT_TRUE(p.RepoPlaneBox.visible);
  EXPECT_TRUE(p.RepoPlaneBox.enabled);
  EXPECT_FALSE(p.InfraListBox.visible);
  EXPECT_FALSE(form->Panel2.visible);
  EXPECT_EQ(form->Panel1.caption, "Select a Plane from the Aircraft Folder");
  EXPECT_EQ(p.missing_vehicle, "a6m9");

  // A folder without a description file, then one outside aircraft\, are not taken.
  const std::string before = Campaign("squadrons.qzd");
  // The first folder's path below the main folder is "aircraft" with no trailing "\", and the
  // second lies under ships. Neither is taken, so the picker stays open and the file is unchanged.
  p.RepoPlaneBox.UserChoose(tmp.At("sim/aircraft"));
  p.RepoPlaneBox.UserChoose(tmp.At("sim/ships/kagero"));
  EXPECT_TRUE(p.RepoPlaneBox.visible);
  EXPECT_EQ(Campaign("squadrons.qzd"), before);

  // This folder gives the name "a6m2", which replaces "A6M9" and makes the next generation
  // succeed.
  p.RepoPlaneBox.UserChoose(tmp.At("sim/aircraft/a6m2"));
  EXPECT_FALSE(p.RepoPlaneBox.visible);
  EXPECT_TRUE(form->MissionButton.visible);
  EXPECT_TRUE(form->Panel2.visible);
  EXPECT_EQ(form->Panel1.caption, "Pilot: Briggs");  // no longer asks for a plane
  EXPECT_EQ(Campaign("squadrons.qzd").find("A6M9"), std::string::npos);
  EXPECT_EQ(host->CurrentFolder(), tmp.At("sim/aircraft/a6m2"));  // the choice made it current
  GenerateAndExpectSuccess();
}

TEST_F(PickerWindow, ShipPickerRepairsShipsQzd) {
  // Only the description name changes. The label "Oyashio" must survive the repair.
  Replace("ships.qzd", "name=kagero Oyashio", "name=kagerox Oyashio");
  GenerateAndExpectTheBox("No Matching DP File was found for kagerox.");
  Pickers& p = form->pickers;
  EXPECT_TRUE(p.ShipListBox.visible);
  EXPECT_TRUE(p.ShipFileBox.visible);
  EXPECT_FALSE(p.RepoPlaneBox.visible);
  // The ship picker keeps the campaign picture in view, unlike the other two pickers.
  EXPECT_TRUE(form->Panel2.visible);
  EXPECT_EQ(form->Panel1.caption, "Select a Ship from the Ships Folder");

  p.ShipListBox.UserChoose(tmp.At("sim/ships/kagero"));
  EXPECT_FALSE(p.ShipListBox.visible);
  EXPECT_EQ(form->Panel1.caption, "Pilot: Briggs");
  EXPECT_NE(Campaign("ships.qzd").find("name=kagero Oyashio\r\n"), std::string::npos);
  GenerateAndExpectSuccess();
}

// A ship named on every line of a task force: the failed generation changes no file (no
// day of the campaign is lost), and one choice repairs every line.
TEST_F(PickerWindow, OneShipChoiceRepairsEveryLineAndTheFailedGenerationLosesNoDay) {
  std::string ships = Campaign("ships.qzd");
  int lines = 0;
  // The search restarts at the replaced text. "name=kagerox" does not match "name=kagero " because
  // of the x, so each line is counted once.
  for (std::size_t at = ships.find("name=kagero "); at != std::string::npos; at = ships.find("name=kagero ", at)) {
    ships.replace(at, 12, "name=kagerox ");
    ++lines;
  }
  // Eight lines equal the eight ship lines that RepairCampaignText follows after a "ships=" line.
  ASSERT_EQ(lines, 8);
  tmp.Write("sim/qzd_campaign/Guadalcanal/ships.qzd", ships);
  // A snapshot of every file under sim shows that the stopped generation wrote nothing anywhere.
  const auto before = testsupport::FileContents(tmp.At("sim"));
  GenerateAndExpectTheBox("No Matching DP File was found for kagerox.");
  EXPECT_EQ(testsupport::FileContents(tmp.At("sim")), before);

  form->pickers.ShipListBox.UserChoose(tmp.At("sim/ships/kagero"));
  EXPECT_EQ(Campaign("ships.qzd").find("kagerox"), std::string::npos);
  const std::string campaign = Campaign("campaign.qzd");
  GenerateAndExpectSuccess();
  // The changed campaign.qzd shows that the repaired generation went on to record its day.
  EXPECT_NE(Campaign("campaign.qzd"), campaign);
}

TEST_F(PickerWindow, ObjectPickerTakesADescriptionFileFromObjectsDp) {
  Replace("infrastructures.qzd", "name=hangar_jp", "name=hangar_xx");
  GenerateAndExpectTheBox("In the INFRASTRUCTURES.QZD file, \"hangar_xx\" is listed, however,");
  Pickers& p = form->pickers;
  EXPECT_TRUE(p.InfraListBox.visible);
  EXPECT_TRUE(p.InfraFileBox.visible);
  EXPECT_FALSE(form->Panel2.visible);
  EXPECT_EQ(form->Panel1.caption, "Select a Plane, Ship, or Object's DP.");

  // The folder alone is not taken; its file list follows it, and the file is.
  p.InfraListBox.UserChoose(tmp.At("sim/objects_dp"));
  EXPECT_TRUE(p.InfraListBox.visible);
  ASSERT_EQ(p.InfraFileBox.items(), (std::vector<std::string>{"aa_gun_us.dp", "fuel_depot.dp", "hangar_jp.dp"}));
  // Index 2 is "hangar_jp.dp" in the sorted list above, so the name taken is "hangar_jp".
  p.InfraFileBox.UserChoose(2);
  EXPECT_FALSE(p.InfraListBox.visible);
  EXPECT_FALSE(p.InfraFileBox.visible);
  EXPECT_TRUE(form->Panel2.visible);
  // An object from objects_dp shows its name in the title, not the pilot caption.
  EXPECT_EQ(form->Panel1.caption, "hangar_jp");
  EXPECT_NE(Campaign("infrastructures.qzd").find("name=hangar_jp\r\n"), std::string::npos);
  GenerateAndExpectSuccess();
}

// Escape in any list of a picker closes the picker and writes nothing: Generate Mission
// and the campaign picture are back, the title panel names the pilot, and the next
// generation stops again at the same name.
TEST_F(PickerWindow, EscapeClosesAPickerAndWritesNothing) {
  const struct Case {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* box;
    // A function picks the list from the Pickers of the current form, because the pickers are
    // reached only after the generation stops.
    formkit::Control* (*escape_in)(Pickers&);  // the list Escape is pressed in
  } cases[] = {
      {"aircraft", "squadrons.qzd", "type_id=a6m2", "type_id=a6m9", "No aircraft folder found for a6m9.",
       [](Pickers& p) -> formkit::Control* { return &p.RepoPlaneBox; }},
      {"ship, in its folder list", "ships.qzd", "name=kagero Oyashio", "name=kagerox Oyashio",
       "No Matching DP File was found for kagerox.", [](Pickers& p) -> formkit::Control* { return &p.ShipListBox; }},
      {"object, in its file list", "infrastructures.qzd", "name=hangar_jp", "name=hangar_xx",
       "In the INFRASTRUCTURES.QZD file, \"hangar_xx\"",
       [](Pickers& p) -> formkit::Control* { return &p.InfraFileBox; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Replace(c.file, c.from, c.to);
    GenerateAndExpectTheBox(c.box);
    Pickers& p = form->pickers;
    const std::string text = Campaign(c.file);
    formkit::Control* list = c.escape_in(p);
    const auto escape = [list] {
      // A folder list and a file list each have their own UserEscape, so the list type decides
      // which one to call.
      if (auto* folders = dynamic_cast<formkit::FolderList*>(list))
        folders->UserEscape();
      else
        static_cast<formkit::FileList*>(list)->UserEscape();
    };
    ASSERT_TRUE(list->visible);
    escape();
    for (const formkit::Control* picker_list : std::initializer_list<const formkit::Control*>{
             &p.RepoPlaneBox, &p.ShipListBox, &p.ShipFileBox, &p.InfraListBox, &p.InfraFileBox})
      EXPECT_FALSE(picker_list->visible || picker_list->enabled) << picker_list->name();
    EXPECT_TRUE(form->MissionButton.visible && form->MissionButton.enabled);
    EXPECT_TRUE(form->Panel2.visible);
    EXPECT_EQ(form->Panel1.caption, "Pilot: Briggs");
    EXPECT_EQ(Campaign(c.file), text);
    // Escape adds no box of its own; the only box is from the stopped generation.
    EXPECT_EQ(boxes().size(), 1u);

    // The file is still broken, so generating again reopens the same picker. This shows that
    // Escape left the stop in force.
    GenerateAndExpectTheBox(c.box);
    EXPECT_TRUE(list->visible);
    escape();
    // The name is restored so that each later case starts from the sample as it was.
    Replace(c.file, c.to, c.from);  // mended for the next case
  }
}

}  // namespace
}  // namespace qzd
