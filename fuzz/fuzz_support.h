// What the parser-level fuzz targets share: the sample simulator folder held in an
// in-memory host, one of its files replaced by the input; and for the generator's
// readers, a Qzd in the state a generation has reached just before the step that reads
// that file, so each input runs only that step.
//
// A failure the program reports (platform::Failure, shown in its error box) is a
// normal end of an input; anything else escapes and is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "generator/core/qzd.h"
#include "platform/failure.h"
#include "platform/host.h"

namespace fuzz {

// The sample's root in memory; the campaign folder below it.
constexpr const char* kSim = "/sim";
constexpr const char* kCampaign = "qzd_campaign/Guadalcanal";

std::string Bytes(const std::uint8_t* data, std::size_t size);

// The one in-memory host of a target, holding the sample again (plus what earlier inputs
// created) with the file `relative` (to /sim) holding `bytes`.
platform::Host& SampleWith(const std::string& relative, const std::string& bytes);

// The generation steps before the one that reads each file, in the order a generation
// runs them (Generate Mission, after start-up and the pilot's choice).
enum class Stage {
  kStartUp,        // settings of the sample's qzd.ini; country.cfg read; a fresh work state
  kCampaign,       // the campaign step and the end test: campaign.qzd
  kPilotLog,       // the pilot log (its own campaign step first); the weather
  kAirfields,      // runways.qzd with airbases.dat
  kLocations,      // Locations.qzd
  kDebrief,        // the flight note, then the last flight's debrief text
  kTaskforces,     // ships.qzd, taskforces.qzd, ship description files; the carriers
  kSquadrons,      // squadrons.qzd, the event log, aircraft description files
  kPlanning,       // the AI squadrons' and the player's planning and flights
  kInstallations,  // infrastructures.qzd, object description files
};

// The target's Qzd on SampleWith(relative, bytes) in the state reached just before
// `stage` (reached once, on the untouched sample, and given again for each input).
qzd::Qzd& QzdBefore(Stage stage, const std::string& relative, const std::string& bytes);
// Runs the step of `stage` on `q`.
void RunStage(Stage stage, qzd::Qzd& q);

// The whole of a stage target: the input as the file `relative`, the step of `stage` run.
int FuzzStage(Stage stage, const std::string& relative, const std::uint8_t* data, std::size_t size);

// The target's Qzd of `release` on SampleWith(relative, bytes) in the state start-up
// leaves, its work state as the last input left it: for Generate Mission, which makes the
// work state anew.
qzd::Qzd& QzdBeforeGeneration(const std::string& relative, const std::string& bytes, qzd::Release release);
// After the generation: `q` back in that state, its work state emptied and the sample's
// files as they were, so that an input gives back the memory it took (libFuzzer runs an
// input again, to look for a leak, when it takes more than it gives back).
void ForgetGeneration(qzd::Qzd& q);

// QZD's start-up (the main form activated, with no window) on SampleWith(relative, bytes);
// its failures end in the recorded error box.
void StartUpWith(const std::string& relative, const std::string& bytes);

// Runs `body`; a platform::Failure ends it quietly.
void Reported(const std::function<void()>& body);

// Prints a failure after `title` (the title panel's text, the last stage reached) when the
// environment holds FUZZ_SHOW_FAILURES, to see how far a target's inputs get.
void ShowFailure(const platform::Failure& failure, const std::string& title);

}  // namespace fuzz
