// The squadron editor through the window, on a copy of the sample simulator folder
// (campaign date 01/10/1942 08:00, side South, five squadrons), with a carrier added to
// ships.qzd.
#include "generator/window/squadron_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "generator/window/main_form.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/sample_start_folder.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

// The roster the editor writes when a record's nation changes or a new record is added: eight
// identical lines of zeros, one for each of the planes=8 the save writes, each ended by CR LF.
const std::string kRoster =
    "0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n"
    "0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n";

// Position of item in items. A missing item fails the test, but the function still returns, giving
// items.size(), one past the last item.
int IndexOf(const std::vector<std::string>& items, const std::string& item) {
  const auto at = std::find(items.begin(), items.end(), item);
  EXPECT_NE(at, items.end()) << item;
  return static_cast<int>(at - items.begin());
}

// Picks an item as the user would, by its position in the box's list, so the box's change handler
// runs. A name not in the list fails through IndexOf.
void Choose(formkit::ComboBox& box, const std::string& item) { box.UserChoose(IndexOf(box.items, item)); }

// Each test gets its own copy of the sample in a temporary folder, so the files it writes never
// reach another test. The members are built in declaration order: tmp first, then the host on it,
// then the application, and, in the constructor body, the form.
class SquadronEditorTest : public ::testing::Test {
 protected:
  // The host sits on the copied sample folder, with the pilot log named Briggs.LOG. The
  // application is named QZD.exe.
  SquadronEditorTest() : host(testsupport::SampleStartFolder(tmp, "Briggs.LOG")), app(*host, "QZD.exe") {
    // Kept before the carrier is added, so a test can write the sample's own ships.qzd back.
    ships = tmp.Read(kShips);
    // The appended task force has one carrier line, "name=yorktown Enterprise". Its DP name is
    // yorktown and its label is Enterprise, which the airfield box lists after the sample's
    // carrier. The fletcher lines add no label.
    tmp.Write(kShips, ships +
                          "[squadron.2]\r\nname=Task Force 16\r\nstartdt=01/10/1942\r\nallegiance=3\r\nskill=2\r\n"
                          "waypoint=0\r\nships=2\r\nname=yorktown Enterprise\r\nname=fletcher Porter\r\nname=fletcher "
                          "Sunk\r\nname=fletcher Sunk\r\nname=fletcher Sunk\r\nname=fletcher Sunk\r\nname=fletcher "
                          "Sunk\r\nname=fletcher Sunk\r\n\r\n");
    // Read after the setup, as the files stand before any editing. Tests compare the files with
    // these to show that nothing was written.
    squadrons = tmp.Read(kSquadrons);
    campaign = tmp.Read(kCampaign);
    // The form is created with the copied simulator folder as the current folder.
    host->SetCurrentFolder(tmp.At("sim"));
    form = std::make_unique<MainForm>(app);
    // A fixed seed makes each generation the same on every run, so the pilot names checked after a
    // generation do not change.
    form->seed_random = [](Random& r) { r.set_seed(1942); };
    form->Activate();
    // Activation must show no message box, so every box recorded from here on belongs to the test.
    EXPECT_TRUE(boxes().empty());
  }

  // Paths relative to the temporary folder.
  static constexpr const char* kSquadrons = "sim/qzd_campaign/Guadalcanal/squadrons.qzd";
  static constexpr const char* kCampaign = "sim/qzd_campaign/Guadalcanal/campaign.qzd";
  static constexpr const char* kShips = "sim/qzd_campaign/Guadalcanal/ships.qzd";

  // Files > Edit as the user clicks it. A failing opening does not throw here; its message shows
  // up as a recorded box instead.
  SquadronEditor& Open() {
    form->Edit1.Click();
    return form->editor;
  }
  // Boxes accumulate over a whole test unless cleared, so later checks count on from earlier ones.
  const std::vector<formkit::ShownBox>& boxes() { return app.recorded_boxes().shown; }
  std::string Aircraft(const std::string& name) { return tmp.At("sim/aircraft/" + name); }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  formkit::Application app;
  std::unique_ptr<MainForm> form;
  std::string squadrons;
  std::string campaign;
  std::string ships;  // as the sample has it, without the carrier
};

TEST_F(SquadronEditorTest, OpeningShowsThePlayerRecordAndCloseGivesTheCommandsBack) {
  SquadronEditor& ed = Open();
  // The streamed boxes()[0] is evaluated only when the assertion fails, that is, only when at
  // least one box exists.
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  MainForm& f = *form;
  EXPECT_TRUE(f.PanelEdit.visible);
  EXPECT_TRUE(f.core.campaign.editor_open);
  EXPECT_FALSE(f.MissionButton.visible);
  EXPECT_FALSE(f.SelectCamp.enabled);
  EXPECT_FALSE(f.Infrastructures1.enabled);
  EXPECT_FALSE(f.TaskForces1.enabled);
  EXPECT_FALSE(f.CampListBox.visible);
  EXPECT_FALSE(f.CampListBox.enabled);
  f.SelectCampClick();  // Files > Campaign does nothing while the editor is open
  EXPECT_FALSE(f.CampListBox.visible);

  EXPECT_EQ(ed.SquadBox.text, "Player Squadron");
  EXPECT_EQ(ed.SquadBox.items.size(), 32u);
  EXPECT_EQ(ed.SqNmEdit.text, "VMF-223");
  EXPECT_EQ(ed.SkillBox.text, "Experienced");
  EXPECT_EQ(ed.NationComboBox.items,
            (std::vector<std::string>{"Britain", "Germany", "United States", "Japan", "Italy", "Australia"}));
  EXPECT_EQ(ed.NationComboBox.text, "United States");
  EXPECT_EQ(ed.PlyrSqPlane.text, "f4f4");
  EXPECT_TRUE(ed.PlyrSqPlane.read_only);
  EXPECT_EQ(ed.PlyrSq2Plane.text, "none");
  EXPECT_EQ(ed.RepoMonth.text + " " + ed.RepoDay.text + " " + ed.RepoYear.text, "January 01 1943");
  // Carriers of ships.qzd first, then the land airfields whose start date has come
  // (Munda starts on 15/12/1942); the temporary list file is gone.
  EXPECT_EQ(ed.AirfieldBox.items, (std::vector<std::string>{"Hornet", "Enterprise", "Henderson", "Rabaul", "Buin",
                                                            "Espiritu Santo", "Barakoma"}));
  // The box shows the campaign's player base.
  EXPECT_EQ(ed.AirfieldBox.text, "Henderson");
  // EditorAirfieldNames deletes its temporary list file once it has read it back.
  EXPECT_FALSE(tmp.Exists("sim/qzd_campaign/Guadalcanal/airfields.txt"));
  EXPECT_EQ(ed.PlyrSideEdit.text, "South");
  EXPECT_TRUE(ed.PlyrSideEdit.visible);
  EXPECT_EQ(ed.DateLabel.caption, "Campaign Current Date");
  // date_line is a full "date=dd/mm/yyyy" line. substr(5) drops the five characters of "date=", so
  // a line "date=03/10/1942" compares with "03" + "/10/" + "1942".
  const std::string date = f.core.campaign.date_line;  // the date computed for the next mission
  EXPECT_EQ(ed.StartDay.text + "/10/" + ed.StartYear.text, date.substr(5));
  EXPECT_EQ(ed.StartMonth.text, "October");
  // The campaign's end_date=09/02/1943 is written day first, so it shows as February 09 1943.
  EXPECT_EQ(ed.EndMonth.text + " " + ed.EndDay.text + " " + ed.EndYear.text, "February 09 1943");
  // The player's record shows the current-date boxes. The activation boxes, drawn in the same
  // place, stay hidden.
  EXPECT_FALSE(ed.ActiveMonth.visible);
  EXPECT_TRUE(ed.EndMonth.visible);
  // Opening writes nothing.
  EXPECT_EQ(tmp.Read(kCampaign), campaign);
  EXPECT_EQ(tmp.Read(kSquadrons), squadrons);

  // Close drops any edits and gives back the menus and Generate Mission.
  ed.EditCancel.Click();
  EXPECT_FALSE(f.PanelEdit.visible);
  EXPECT_FALSE(f.core.campaign.editor_open);
  EXPECT_TRUE(f.MissionButton.visible);
  EXPECT_TRUE(f.SelectCamp.enabled);
  EXPECT_TRUE(f.Infrastructures1.enabled);
  EXPECT_TRUE(f.TaskForces1.enabled);
  EXPECT_TRUE(boxes().empty());
}

// Files > Edit on a squadrons.qzd the editor cannot read: one whose lines end in a CR
// alone is refused as Generate Mission refuses it, the file under the message; one cut
// short in the player's record stops with the conversion's message, the file and the
// missing line under it. The file stays as it is.
TEST_F(SquadronEditorTest, AnUnreadableSquadronFileIsRefusedNamingTheFile) {
  // Each CR LF becomes a CR alone. The LF after the CR found is erased, and the search goes on
  // from that same CR, which no longer precedes an LF.
  std::string cr_only = squadrons;
  for (std::size_t at = cr_only.find("\r\n"); at != std::string::npos; at = cr_only.find("\r\n", at))
    cr_only.erase(at + 1, 1);
  const struct {
    const char* what;
    std::string squadrons;
    std::string box;
  } cases[] = {
      {"lines ended by CR alone", cr_only,
       "squadrons.qzd has lines ended by a carriage return alone (CR without LF), as some editors save them: QZD "
       "reads such lines as one and finds none of the squadron records in them.\r\n"
       "Please save squadrons.qzd with CR LF line ends (as a Windows text file) and run again.\n"
       "qzd_campaign/Guadalcanal/squadrons.qzd"},
      {"cut short before the player's planes line", squadrons.substr(0, squadrons.find("planes=6")),
       "'' is not a valid integer value.\nqzd_campaign/Guadalcanal/squadrons.qzd, line 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared so each case expects exactly its own box.
    app.recorded_boxes().shown.clear();
    tmp.Write(kSquadrons, c.squadrons);
    Open();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Qzd");
    EXPECT_EQ(boxes()[0].text, c.box);
    // A refused opening leaves squadrons.qzd as it was.
    EXPECT_EQ(tmp.Read(kSquadrons), c.squadrons);
    // Closing before the next case gives the commands back, as a user would.
    form->editor.EditCancel.Click();
  }
}

TEST_F(SquadronEditorTest, WithoutShipsQzdOnlyLandAirfieldsAndASaveAtOnceWritesTheNextMissionsDate) {
  // Without ships.qzd there are no carriers, so the box lists only the land airfields.
  host->DeleteFile(tmp.At(kShips));
  SquadronEditor& ed = Open();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  EXPECT_EQ(ed.AirfieldBox.items,
            (std::vector<std::string>{"Henderson", "Rabaul", "Buin", "Espiritu Santo", "Barakoma"}));
  // A save straight after opening writes campaign.qzd with time 00:00, the date computed for the
  // next mission and the front line. It also writes the player's record with planes=8.
  ed.UpButton.Click();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  const CampaignState& c = form->core.campaign;
  EXPECT_EQ(tmp.Read(kCampaign), "time=00:00\r\n" + c.date_line + "\r\nend_date=09/02/1943\r\nside=South\r\n\r\n" +
                                     "[frontline.0]\r\nwaypoint.0=" + c.front_pos +
                                     ",E156* 0.00'\r\nwaypoint.1=" + c.front_pos + ",E162* 0.00'\r\n\r\n");
  std::string planes8 = squadrons;
  // "planes=6" is eight characters, and all of them are replaced.
  planes8.replace(planes8.find("planes=6"), 8, "planes=8");
  EXPECT_EQ(tmp.Read(kSquadrons), planes8);
}

TEST_F(SquadronEditorTest, APilotChosenWhileTheEditorIsOpenLeavesCampaignQzdAndTheEditorsFront) {
  SquadronEditor& ed = Open();
  // The campaign state as the opening left it, before the pilot step runs.
  const CampaignState opened = form->core.campaign;
  // The chooser answers the pilot dialog with the sample's pilot log.
  app.scripted_chooser().answers.push_back(tmp.At("sim") + "\\PilotLog\\Briggs.log");
  form->Pilot1.Click();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  EXPECT_EQ(tmp.Read(kCampaign), campaign);  // the campaign step ran without writing
  ed.UpButton.Click();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  // The save writes the front and the date from the opening, not from the pilot step.
  EXPECT_NE(tmp.Read(kCampaign).find("\r\nwaypoint.0=" + opened.front_pos + ",E156* 0.00'\r\n"), std::string::npos);
  EXPECT_NE(tmp.Read(kCampaign).find("\r\n" + opened.date_line + "\r\n"), std::string::npos);
}

TEST_F(SquadronEditorTest, AnotherRecordLoadedEveryFieldChangedAndSaved) {
  SquadronEditor& ed = Open();
  // Choosing a record runs SquadBoxChange, which loads it in place of the player's record.
  Choose(ed.SquadBox, "Squadron.2");
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  EXPECT_EQ(ed.SqNmEdit.text, "2nd Kokutai");
  // A non-player record shows its activation date in the date row and hides the side, current-date
  // and end-date controls.
  EXPECT_EQ(ed.DateLabel.caption, "Squadron Activation Date");
  EXPECT_EQ(ed.ActiveDay.text + " " + ed.ActiveMonth.text + " " + ed.ActiveYear.text, "08 October 1942");
  EXPECT_TRUE(ed.ActiveDay.visible);
  EXPECT_FALSE(ed.StartDay.visible);
  EXPECT_FALSE(ed.PlyrSideEdit.visible);
  EXPECT_FALSE(ed.EndYear.visible);
  EXPECT_EQ(ed.NationComboBox.text, "Japan");
  EXPECT_EQ(ed.PlyrSqPlane.text, "a6m2");
  EXPECT_EQ(ed.AirfieldBox.text, "Buin");
  EXPECT_EQ(ed.SkillBox.text, "Experienced");

  ed.SqNmEdit.UserType("2nd Kokutai Detachment");
  Choose(ed.SkillBox, "Veteran");
  ed.PlyrSqPlane.Click();
  ASSERT_TRUE(ed.PlaneListBox.visible);
  // The aircraft folder itself holds no DP, so nothing is taken and the list stays open for
  // another choice.
  ed.PlaneListBox.UserChoose(tmp.At("sim/aircraft"));  // no DP there: the list stays open
  EXPECT_TRUE(ed.PlaneListBox.visible);
  ed.PlaneListBox.UserChoose("g4m1");
  EXPECT_FALSE(ed.PlaneListBox.visible);
  EXPECT_EQ(ed.PlyrSqPlane.text, "g4m1");
  EXPECT_EQ(host->CurrentFolder(), Aircraft("g4m1"));  // the list made it the current folder
  ed.PlyrSq2Plane.Click();
  ASSERT_TRUE(ed.Plane2ListBox.visible);
  // A folder named SBD3 is taken in lower case.
  ed.Plane2ListBox.UserChoose(Aircraft("SBD3"));
  EXPECT_EQ(ed.PlyrSq2Plane.text, "sbd3");
  EXPECT_FALSE(ed.Plane2ListBox.visible);
  Choose(ed.RepoMonth, "June");
  Choose(ed.RepoDay, "15");
  Choose(ed.RepoYear, "1943");
  Choose(ed.ActiveMonth, "November");
  // A typed "2" is written as "02", giving startdt=02/11/1942 below.
  ed.ActiveDay.UserType("2");
  Choose(ed.ActiveYear, "1942");
  Choose(ed.AirfieldBox, "Enterprise");
  Choose(ed.NationComboBox, "Italy");  // the roster becomes eight unnamed pilots
  ed.UpButton.Click();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;

  // The record's lines as the editor writes them, the default roster, then the rest of
  // the file from the next record on, trimmed at its end.
  const std::size_t from = squadrons.find("name=2nd Kokutai");
  // The record after the edited one, where the unchanged rest of the file begins.
  const std::size_t next = squadrons.find("[squadron.3]");
  // The record's fields come out in the file's order: name, startdt, allegiance, first aircraft,
  // replacement date, later aircraft, base, skill and planes. The last substr drops the file's
  // final four characters.
  const std::string expected = squadrons.substr(0, from) +
                               "name=2nd Kokutai Detachment\r\nstartdt=02/11/1942\r\nallegiance=6\r\n"
                               "type_id=g4m1\r\nupdate=15/06/1943\r\ntype_id=sbd3\r\nbase=Enterprise\r\n"
                               "skill=3\r\nplanes=8\r\n" +
                               kRoster + "\r\n" + squadrons.substr(next, squadrons.size() - next - 4);
  EXPECT_EQ(tmp.Read(kSquadrons), expected);
  // Saving a record other than the player's leaves campaign.qzd untouched.
  EXPECT_EQ(tmp.Read(kCampaign), campaign);

  // Saving a record without a nation change keeps its roster.
  Choose(ed.SquadBox, "Squadron.3");
  ed.SqNmEdit.UserType("VMSB-232");
  // Squadron.3 keeps its nation, so its pilots stay in the roster, with Dale Haskell first.
  ed.UpButton.Click();
  const std::string saved = tmp.Read(kSquadrons);
  EXPECT_NE(saved.find("[squadron.3]\r\nname=VMSB-232\r\nstartdt=20/08/1942\r\nallegiance=3\r\ntype_id=sbd3\r\n"
                       "update=01/01/1943\r\ntype_id=none\r\nbase=Henderson\r\nskill=2\r\nplanes=8\r\n"
                       "2 1 000 000 000 Dale Haskell\r\n"),
            std::string::npos);
  // The file, left without its last line end by the nation change, gets it back.
  EXPECT_EQ(saved.size(), expected.size() + 2);
  EXPECT_TRUE(saved.ends_with("Russ Kimbrough\r\n"));
}

TEST_F(SquadronEditorTest, AnAircraftFolderIsTakenWhenItHoldsADpUnderTheAircraftFolder) {
  const std::string sim = tmp.At("sim");
  // Folders for the cases: an empty one; a nested one whose DP has an upper-case extension; one
  // with a DP outside the aircraft folder; one with a 60-character name; and one outside the main
  // folder.
  host->CreateFolder(sim + "/aircraft/empty");
  host->CreateFolder(sim + "/aircraft/F4F4/Late");
  tmp.Write("sim/aircraft/F4F4/Late/x.DP", "");
  host->CreateFolder(sim + "/planes/p51");
  tmp.Write("sim/planes/p51/p51.dp", "");
  const std::string long_name(60, 'k');
  host->CreateFolder(sim + "/aircraft/" + long_name);
  tmp.Write("sim/aircraft/" + long_name + "/k.dp", "");
  host->CreateFolder(tmp.At("outside/aircraft/p38"));
  tmp.Write("outside/aircraft/p38/p38.dp", "");
  const struct {
    std::string folder;
    std::string taken;  // "" when the list stays open
  } cases[] = {
      {sim + "/aircraft/sbd3", "sbd3"},
      {sim + "/aircraft/F4F4/Late", "f4f4\\late"},
      {sim + "/aircraft/empty", ""},
      {sim + "/aircraft", ""},
      {sim + "/planes/p51", ""},
      {sim + "/aircraft/" + long_name, long_name.substr(0, 50)},
      {tmp.At("outside/aircraft/p38"), ""},  // not below the simulator's main folder
  };
  SquadronEditor& ed = Open();
  for (const auto& c : cases) {
    ed.PlyrSq2Plane.Click();
    ASSERT_TRUE(ed.Plane2ListBox.visible);
    ed.Plane2ListBox.UserChoose(c.folder);
    // The list makes the chosen folder current whether or not it is taken.
    EXPECT_EQ(host->CurrentFolder(), c.folder);
    // A taken folder is named relative to the aircraft folder, in lower case, with backslashes,
    // and is cut to at most 50 characters. Otherwise the field keeps "none".
    EXPECT_EQ(ed.PlyrSq2Plane.text, c.taken.empty() ? "none" : c.taken) << c.folder;
    EXPECT_EQ(ed.Plane2ListBox.visible, c.taken.empty()) << c.folder;
    // Reset on the control itself: the next handler reads the controls into the fields before it
    // runs, so the next case starts from "none".
    ed.PlyrSq2Plane.text = "none";
  }
  EXPECT_TRUE(boxes().empty());
}

TEST_F(SquadronEditorTest, ThePlayerRecordSavesCampaignQzdWithTheFrontAsMovedOnOpening) {
  SquadronEditor& ed = Open();
  const std::string front = form->core.campaign.front_pos;
  // "NORTH " in capitals with a trailing blank still counts as North, so the click flips it to
  // South.
  ed.PlyrSideEdit.UserType("NORTH ");
  ed.PlyrSideEdit.Click();
  EXPECT_EQ(ed.PlyrSideEdit.text, "South");
  ed.PlyrSideEdit.Click();
  EXPECT_EQ(ed.PlyrSideEdit.text, "North");
  ed.PlyrSideEdit.UserType("East");  // a side word of the other orientation: no flip
  ed.PlyrSideEdit.Click();
  EXPECT_EQ(ed.PlyrSideEdit.text, "East");
  Choose(ed.StartMonth, "December");
  Choose(ed.StartDay, "20");
  Choose(ed.EndMonth, "August");
  Choose(ed.EndDay, "28");
  Choose(ed.EndYear, "1944");
  ed.SqNmEdit.UserType(">+-+-VMF-223 Cactus Air Force Fighters");
  Choose(ed.NationComboBox, "Australia");  // no roster change for the player's record
  Choose(ed.SkillBox, "Ace");
  ed.UpButton.Click();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;

  // The date row gives date=20/12/1942, with the year unchanged, and the end boxes give
  // end_date=28/08/1944. The side written is the last one flipped, North, not the "East" typed
  // after it.
  EXPECT_EQ(tmp.Read(kCampaign),
            "time=00:00\r\ndate=20/12/1942\r\nend_date=28/08/1944\r\nside=North\r\n\r\n"
            "[frontline.0]\r\nwaypoint.0=" +
                front + ",E156* 0.00'\r\nwaypoint.1=" + front + ",E162* 0.00'\r\n\r\n");
  // The player's record has no startdt line. Australia is written as allegiance=10 and Ace as
  // skill=4. The rest of the file, from the blank line before [squadron.0], stays as it was.
  EXPECT_EQ(tmp.Read(kSquadrons),
            "[player squadron]\r\nname=>+-+-VMF-223 Cactus Air Force Fighters\r\nallegiance=10\r\n"
            "type_id=f4f4\r\nupdate=01/01/1943\r\ntype_id=none\r\nbase=Henderson\r\nskill=4\r\nplanes=8\r\n" +
                squadrons.substr(squadrons.find("\r\n\r\n[squadron.0]") + 2));

  // Loaded again, the name is cut to 30 characters.
  Choose(ed.SquadBox, "Squadron.0");
  // Loading another record and then the player's reads the saved name back from the file.
  Choose(ed.SquadBox, "Player Squadron");
  // The first 30 characters end with the blank before "Fighters", and the box shows the 29 before
  // it.
  EXPECT_EQ(ed.SqNmEdit.text, ">+-+-VMF-223 Cactus Air Force");
  EXPECT_EQ(ed.NationComboBox.text, "Australia");
  // The side field keeps the text typed last; the side word saved stays North.
  EXPECT_EQ(ed.PlyrSideEdit.text, "East");
}

TEST_F(SquadronEditorTest, AMissingRecordIsPreparedAndAppendedWithTheDefaultRoster) {
  SquadronEditor& ed = Open();
  ed.SquadBox.UserType("Squadron.14");  // typing alone picks no record
  EXPECT_EQ(ed.SqNmEdit.text, "VMF-223");
  // Return picks a record, but the number typed is not kept: the editor prepares Squadron.10, and
  // the main form's Label3 shows 10.
  ed.SquadBox.UserEnter("Squadron.14");
  EXPECT_EQ(ed.SquadBox.text, "Squadron.10");
  EXPECT_EQ(ed.SqNmEdit.text, "Squadron.10");
  EXPECT_EQ(form->Label3.caption, "10");
  EXPECT_EQ(ed.NationComboBox.text, "Britain");
  EXPECT_EQ(ed.SkillBox.text, "Novice");
  EXPECT_EQ(ed.PlyrSq2Plane.text, "none");
  // A new record starts as Britain and Novice, with no later aircraft and 01 January 1939 for both
  // dates.
  EXPECT_EQ(ed.ActiveDay.text + ed.ActiveMonth.text + ed.ActiveYear.text, "01January1939");
  EXPECT_EQ(ed.RepoDay.text + ed.RepoMonth.text + ed.RepoYear.text, "01January1939");
  EXPECT_EQ(ed.PlyrSqPlane.text, "f4f4");
  EXPECT_EQ(ed.AirfieldBox.text, "Henderson");
  ed.UpButton.Click();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  // The new record is appended after a blank line, with allegiance=1 for Britain, skill=0 for
  // Novice and the default roster.
  EXPECT_EQ(tmp.Read(kSquadrons), squadrons +
                                      "\r\n[squadron.10]\r\nname=Squadron.10\r\nstartdt=01/01/1939\r\nallegiance=1\r\n"
                                      "type_id=f4f4\r\nupdate=01/01/1939\r\ntype_id=none\r\nbase=Henderson\r\n"
                                      "skill=0\r\nplanes=8\r\n" +
                                      kRoster + "\r\n");
}

TEST_F(SquadronEditorTest, SaveIsRefusedAfterAFailedOpeningAndForABadDate) {
  // The side word in this campaign.qzd is none of North, South, East or West, so the campaign step
  // fails.
  tmp.Write(kCampaign, "time=08:00\r\ndate=01/10/1942\r\nend_date=09/02/1943\r\nside=Up\r\n");
  SquadronEditor& ed = Open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "No player side (side=North/South/East/West) found in campaign.qzd.");
  // The panel stays open with the menus as they were set.
  EXPECT_TRUE(form->PanelEdit.visible);
  EXPECT_FALSE(form->SelectCamp.enabled);
  // The failure kept from the opening refuses the save, and the message quotes it.
  ed.UpButton.Click();
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].text,
            "The squadron record is not saved, as the editor did not open completely.  Correct what stopped the "
            "opening, then open the editor again with Files > Edit.  The opening stopped at: No player side "
            "(side=North/South/East/West) found in campaign.qzd.");
  EXPECT_EQ(tmp.Read(kSquadrons), squadrons);
  // Close still gives the menus back after a failed opening.
  ed.EditCancel.Click();
  EXPECT_TRUE(form->SelectCamp.enabled);
  EXPECT_TRUE(form->MissionButton.visible);

  tmp.Write(kCampaign, campaign);
  // A complete opening lifts the refusal. It shows no box, so the count stays at two.
  Open();
  ASSERT_EQ(boxes().size(), 2u);
  // Day 29 is refused, and nothing is written to either file.
  ed.StartDay.UserType("29");
  ed.UpButton.Click();
  ASSERT_EQ(boxes().size(), 3u);
  EXPECT_EQ(boxes()[2].text, "The Campaign Current Date has no valid day: \"29\" is not a day from 01 to 28.");
  EXPECT_EQ(tmp.Read(kSquadrons), squadrons);
  EXPECT_EQ(tmp.Read(kCampaign), campaign);
  // A month typed as a number is no month of the box.
  ed.StartDay.UserType("10");
  // The month box takes names only, and "13" is not one of its items.
  ed.StartMonth.UserType("13");
  ed.UpButton.Click();
  ASSERT_EQ(boxes().size(), 4u);
  EXPECT_EQ(boxes()[3].text,
            "The Campaign Current Date has no valid month: \"13\" is not a month of its list, January to December.");
  EXPECT_EQ(tmp.Read(kSquadrons), squadrons);
  EXPECT_EQ(tmp.Read(kCampaign), campaign);
}

// A nation chosen and then the record's own nation chosen again: the record keeps its
// pilots, and the next generation flies them.
TEST_F(SquadronEditorTest, TheRecordsOwnNationChosenAgainKeepsItsPilots) {
  // The sample's own ships.qzd again, without the added carrier.
  tmp.Write(kShips, ships);
  SquadronEditor& ed = Open();
  Choose(ed.SquadBox, "Squadron.1");
  // Germany and then Japan, the record's own nation. The save compares the nation written with the
  // one loaded, finds them equal and keeps the roster, so only planes=7 becomes planes=8.
  Choose(ed.NationComboBox, "Germany");
  Choose(ed.NationComboBox, "Japan");
  ed.UpButton.Click();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  std::string expected = squadrons;
  const std::size_t record = expected.find("[squadron.1]");
  expected.replace(expected.find("planes=7", record), 8, "planes=8");
  EXPECT_EQ(tmp.Read(kSquadrons), expected);

  ed.EditCancel.Click();
  // A generation after the save must show no box.
  form->MissionButton.Click();
  for (const auto& box : boxes()) ADD_FAILURE() << box.text;
  const std::vector<std::string> lines = platform::SplitLines(tmp.Read(kSquadrons));
  const auto header = std::find(lines.begin(), lines.end(), "[squadron.1]");
  ASSERT_NE(header, lines.end());
  // Offsets from the header: allegiance is the third line after it, planes the ninth, and the
  // eight pilot lines the tenth to the seventeenth.
  EXPECT_EQ(header[3], "allegiance=4");
  EXPECT_NE(header[9], "planes=0");
  const char* const pilots[] = {"Shigeru Ikeda", "Masao Kondo", "Tetsuo Mori", "Yukio Inoue",
                                "Hiroshi Wada",  "Noboru Ueda", "Akira Goto",  "Susumu Yagi"};
  // substr(16) skips the fixed part of a pilot line, for example the 16 characters of "2 1 000 000
  // 000 " before a name.
  for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(header[10 + slot].substr(16), pilots[slot]);
}

TEST_F(SquadronEditorTest, AGenerationReadsTheEditedRecords) {
  tmp.Write(kShips, ships);  // the carrier's task force has no route in taskforces.qzd
  SquadronEditor& ed = Open();
  Choose(ed.SquadBox, "Squadron.1");
  // The nation change gives Squadron.1 the default roster of unnamed pilots.
  Choose(ed.NationComboBox, "Germany");
  Choose(ed.AirfieldBox, "Buin");
  ed.UpButton.Click();
  ASSERT_TRUE(boxes().empty()) << boxes()[0].text;
  ed.EditCancel.Click();
  form->MissionButton.Click();
  for (const auto& box : boxes()) ADD_FAILURE() << box.text;
  EXPECT_EQ(form->Panel1.caption.substr(0, 20), "Mission Generated:  ");

  // The eight unnamed pilots got names and count as lost.
  const std::vector<std::string> lines = platform::SplitLines(tmp.Read(kSquadrons));
  const auto header = std::find(lines.begin(), lines.end(), "[squadron.1]");
  ASSERT_NE(header, lines.end());
  // Germany is written as allegiance=2.
  EXPECT_EQ(header[3], "allegiance=2");
  EXPECT_EQ(header[7], "base=Buin");
  // The generation leaves this record with planes=0.
  EXPECT_EQ(header[9], "planes=0");
  // Each line is longer than the 16-character fixed part, so each pilot line now carries a name.
  for (int slot = 0; slot < 8; ++slot) EXPECT_GT(header[10 + slot].size(), 16u) << header[10 + slot];
}

}  // namespace
}  // namespace qzd
