// Qzd: the campaign generator's whole state for one run of the program, and the
// context every generator routine works on. It never includes the window toolkit:
// the main window shows `face` after each command it runs.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "generator/core/airfield_list.h"
#include "generator/core/campaign_state.h"
#include "generator/core/debrief_losses.h"
#include "generator/core/nation_table.h"
#include "generator/core/pickers.h"
#include "generator/core/pilot_state.h"
#include "generator/core/random.h"
#include "generator/core/release.h"
#include "generator/core/settings.h"
#include "generator/core/work_state.h"
#include "platform/held_file.h"
#include "platform/host.h"
#include "platform/staging_host.h"
#include "platform/steady_files.h"

namespace qzd {

// What the window shows. Commands set these texts as they go; the window copies them
// into its controls when the command ends (normally or by a failure), which is when
// the user sees them.
struct Face {
  std::string title;                 // the title panel
  std::string status;                // the status bar's one panel
  std::string summary;               // the label under the Generate Mission button
  std::array<std::string, 5> trace;  // hidden labels Debug 1..4 and Path (never shown)
  // The window's loader of the campaign picture: shows the file at once, and fails there
  // (the decoder's message) when the file is no picture. Unset when there is no window.
  std::function<void(const std::string& file)> show_campaign_picture;
  bool density_panel = false;  // Show Density Settings checked: the density panel shown and enabled
  bool editor_panel = false;   // the squadron editor's panel shown
  PickerRequest picker;        // a repair picker to show (the window takes the request)
};

struct Qzd {
  explicit Qzd(platform::Host& h, Release r = Release::k631) : staging(h), host(staging), release(r) {}
  Qzd(const Qzd&) = delete;
  Qzd& operator=(const Qzd&) = delete;

  // Every file goes through `staging`: a generation keeps its changes there until it has
  // succeeded and then makes them all at once (pipeline.h); other commands change files
  // at once.
  platform::StagingHost staging;
  platform::Host& host;
  Release release = Release::k631;  // chosen by the program at start, never changed
  Random random;
  Settings settings;
  Face face;

  // Each generator module adds its own state here (campaign clock and front, the
  // generation work state, nation table, airfield list, debrief losses, ...).
  WorkState work;          // the generation work state: rows, counters, text pieces, script blocks
  AirfieldList airfields;  // the airfield list (airfield_list.h)
  PilotLog pilot;          // what the last pilot log loaded left (pilot_log.h)
  CampaignState campaign;  // campaign clock and front, the player's record head
  // The release's nations: from country.cfg (CountryCfg, filled at every start-up of
  // release 6.31) or the built-in list of release 6.1 (pools filled by NameGenerator).
  NationTable nations{release};
  DebriefLosses debrief;  // losses of the last flight (ReadDebrief), rebuilt every generation
  // The lines of the files no step writes during a generation (description files,
  // airbases.dat, taskforces.qzd, runways.qzd), read once per generation (steady_files.h).
  platform::SteadyFiles steady_files;
  // squadrons.qzd from the squadron update to the planning's last move, kept as lines so
  // that each move changes only its base line (held_file.h).
  platform::HeldFile held_squadrons;
};

}  // namespace qzd
