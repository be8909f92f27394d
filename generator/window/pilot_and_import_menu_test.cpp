// Files > Pilot and Import > Task Forces through the window, on a copy of the sample
// simulator folder, with scripted answers in place of the open dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator/window/main_form.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/sample_start_folder.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

// The fixture starts the window on a copy of the sample simulator folder in tmp. Members are built
// in declaration order, so tmp must come before host, which is made from it, and host before app,
// which is given *host.
class PilotAndImportMenuTest : public ::testing::Test {
 protected:
  // The campaign folder by its full path, as qzd.ini holds a folder that lies elsewhere than
  // below the main folder; it stays valid when a dialog changes the current folder.
  PilotAndImportMenuTest() : host(testsupport::SampleStartFolder(tmp)), app(*host, "qzd") {
    form = std::make_unique<MainForm>(app);
    // Set before Activate, so every random draw from start-up onwards uses seed 1942 and each run
    // produces the same campaign files.
    form->seed_random = [](Random& r) { r.set_seed(1942); };
    form->Activate();
    // Read only after Activate, because the start-up is what fills in the main folder. The value
    // ends in a separator, since file names are made by appending to it (main + "qzd.ini").
    main = form->core.settings.main_folder;
  }
  std::string IniLine(int i) { return platform::ReadLines(*host, main + "qzd.ini").at(i); }
  // The title of each open dialog shown, in order. A refused command that opens no dialog adds
  // nothing here.
  std::vector<std::string>& answers_asked() { return app.scripted_chooser().asked; }
  const std::vector<formkit::ShownBox>& boxes() { return app.recorded_boxes().shown; }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  formkit::Application app;
  std::unique_ptr<MainForm> form;
  std::string main;
};

TEST_F(PilotAndImportMenuTest, ChoosingAPilotLogRunsTheCampaignStepAndShowsThePilot) {
  // gtest evaluates the streamed text only when the assertion fails, so front() is never called on
  // an empty list.
  ASSERT_TRUE(boxes().empty()) << boxes().front().text;
  ASSERT_EQ(form->Panel1.caption, "No Pilot Chosen");
  const std::string campaign_before = tmp.Read("sim/qzd_campaign/Guadalcanal/campaign.qzd");

  const std::string log = main + "PilotLog\\Briggs.LOG";
  // The answer must be queued before the click. The scripted chooser hands it back as the file
  // chosen in the dialog.
  app.scripted_chooser().answers.push_back(log);
  form->Pilot1.Click();

  EXPECT_TRUE(boxes().empty()) << boxes().front().text;
  EXPECT_EQ(answers_asked(), (std::vector<std::string>{"Select a Pilot Log for the Campaign"}));
  EXPECT_EQ(form->OpenPilot.initial_dir, main + "PilotLog");
  EXPECT_EQ(form->Panel1.caption, "Pilot: Briggs");
  // The log lies below the main folder, so it is stored relative to it. A copy of the folder then
  // names its own log.
  EXPECT_EQ(IniLine(1), "PilotLog\\Briggs.LOG");  // below the main folder: relative to it
  EXPECT_NE(tmp.Read("sim/qzd_campaign/Guadalcanal/campaign.qzd"), campaign_before);
  // The dialog made the log's folder the current one.
  EXPECT_EQ(host->CurrentFolder(), tmp.At("sim/PilotLog"));
}

TEST_F(PilotAndImportMenuTest, AFileThatIsNoPilotLogIsRefusedAndCancelChangesNothing) {
  // The first line lacks "[pilot info]", so the file is refused even though it exists and has a
  // .log name.
  tmp.Write("sim/PilotLog/notes.log", "shopping list\r\n");
  app.scripted_chooser().answers.push_back(main + "PilotLog\\notes.log");
  form->Pilot1.Click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Not a valid Pilot Log File.");
  // A refused log stores "C:\" as the pilot path in place of the chosen name.
  EXPECT_EQ(IniLine(1), "C:\\");

  const std::string ini = tmp.Read("sim/qzd.ini");
  // With the answer queue empty, the dialog returns nothing. No new box appears and qzd.ini stays
  // byte for byte the same.
  form->Pilot1.Click();  // no answer left: the dialog is cancelled
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(tmp.Read("sim/qzd.ini"), ini);
}

TEST_F(PilotAndImportMenuTest, ImportingTaskForcesFromTheSampleMission) {
  const std::string shipped = tmp.Read("sim/qzd_campaign/Guadalcanal/taskforces.qzd");
  tmp.Write("sim/qzd_campaign/Guadalcanal/taskforces.qzd", "");
  const std::string current = host->CurrentFolder();
  app.scripted_chooser().answers.push_back(main + "missions\\SlotTaskForces.mis");
  form->TaskForces1.Click();

  EXPECT_TRUE(boxes().empty()) << boxes().front().text;
  EXPECT_EQ(answers_asked(), (std::vector<std::string>{"Open Mission File"}));
  EXPECT_EQ(form->OpenInfrastructures.initial_dir, "Missions");
  EXPECT_EQ(form->Panel1.caption, "Task Force file successfully created.");
  EXPECT_EQ(tmp.Read("sim/qzd_campaign/Guadalcanal/taskforces.qzd"), shipped);
  EXPECT_EQ(host->CurrentFolder(), current);
}

TEST_F(PilotAndImportMenuTest, ImportRefusals) {
  // A mission outside the missions folder.
  tmp.Write("sim/campaigns/Other.mis", "[unit_type.1]\r\ntype_id=6041\r\nunit_family=5\r\nname=kagero\r\n");
  app.scripted_chooser().answers.push_back(main + "campaigns\\Other.mis");
  form->TaskForces1.Click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "The file being imported must be in the Mission folder.");

  // No taskforces.qzd: refused before the dialog opens.
  host->DeleteFile(main + "qzd_campaign\\Guadalcanal\\taskforces.qzd");
  form->TaskForces1.Click();
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].text,
            "The taskforces.qzd file was not found.  Please ensure that a campaign has been "
            "selected.\r\nOpen the File menu and select a campaign from the \"qzd_campaign\" "
            "folder.");
  EXPECT_EQ(answers_asked().size(), 1u);
}

TEST_F(PilotAndImportMenuTest, ImportingInfrastructuresFromTheSampleMission) {
  const std::string shipped = tmp.Read("sim/qzd_campaign/Guadalcanal/infrastructures.qzd");
  tmp.Write("sim/qzd_campaign/Guadalcanal/infrastructures.qzd", "");
  const std::string current = host->CurrentFolder();
  app.scripted_chooser().answers.push_back(main + "missions\\Installations.mis");
  form->Infrastructures1.Click();

  EXPECT_TRUE(boxes().empty()) << boxes().front().text;
  EXPECT_EQ(answers_asked(), (std::vector<std::string>{"Open Mission File"}));
  EXPECT_EQ(form->OpenInfrastructures.initial_dir, "Missions");
  EXPECT_EQ(form->Panel1.caption, "Infrastructures file successfully created.");
  EXPECT_EQ(tmp.Read("sim/qzd_campaign/Guadalcanal/infrastructures.qzd"), shipped);
  EXPECT_EQ(host->CurrentFolder(), current);

  // Outside the missions folder, and without infrastructures.qzd (refused before the dialog).
  tmp.Write("sim/campaigns/Other.mis", "[unit_type.1]\r\ntype_id=4201\r\nunit_family=4\r\nname=aa_gun_us\r\n");
  app.scripted_chooser().answers.push_back(main + "campaigns\\Other.mis");
  form->Infrastructures1.Click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "The file being imported must be in the Mission folder.");
  host->DeleteFile(main + "qzd_campaign\\Guadalcanal\\infrastructures.qzd");
  form->Infrastructures1.Click();
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].text,
            "The infrastructures.qzd file was not found.  Please ensure that a campaign has been selected.\r\n"
            "Open the File menu and select a campaign from the \"qzd_campaign\" folder.");
  EXPECT_EQ(answers_asked().size(), 2u);
}

}  // namespace
}  // namespace qzd
