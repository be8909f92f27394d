// ZORV's stand-in for the command interpreter. It knows the one command ZORV runs, a
// folder listing redirected to a file ("dir > director"), and writes that file as a
// DOS-style listing of the current folder: one line per entry (sub-folders and files,
// "." and ".." left out), beginning with the entry's 8.3 short name in capitals:
//
//   SQUADZ   QZD          2345 squadz.qzd
//   SQUADR~1 QZD         20815 squadrons.qzd
//   HISTOR~1     <DIR>         Historic
//
// Columns 1-8 hold the short name's base, column 10-12 its extension, both padded with
// blanks; then the size (or <DIR>) and the long name. Nothing is handed to a shell.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/host.h"

namespace zorv {

// The 8.3 short name of a long name, made the Windows way: a valid 8.3 name is kept in
// capitals; any other gets the first six usable characters of its base in capitals,
// "~" and a number (1 unless that name is in `taken` already), and the first three
// usable characters of its extension.
std::string ShortName(const std::string& long_name, const std::set<std::string>& taken = {});

// The listing lines of the current folder of `host`. A non-empty `empty_file` (a file
// name, as a redirection's target) is listed with size 0, and listed even when it does
// not exist yet, at its place among the others.
std::vector<std::string> ListingLines(const platform::Host& host, const std::string& empty_file = "");

// What a listing line tells: the entry's short name ("SQUADZ.QZD") and whether it is a
// folder. Nothing for a line that is no entry line.
struct ListedEntry {
  std::string short_name;
  bool folder = false;
};
std::optional<ListedEntry> ReadListingLine(const std::string& line);

// Runs one command line. "dir > file" (any case, blanks optional) writes the listing of
// the current folder into `file` (created first, so it is listed too; when it cannot be
// written there is no listing, as with a redirection that fails). Any other command
// line fails with "Illegal function call" (code 5) and changes nothing.
void RunCommandLine(platform::Host& host, const std::string& command_line);

}  // namespace zorv
