// Text files as whole lists of lines, as QZD reads and rewrites its files: a line
// ends at CR LF or LF; files are written with CR LF after every line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace platform {

// The line end of every text file the suite writes.
inline constexpr char kCrLf[] = "\r\n";

// Splits bytes into lines (CR LF or LF ends a line; a last line without an end counts).
std::vector<std::string> SplitLines(const std::string& bytes);
// The first `count` lines of SplitLines(bytes) (fewer when the bytes hold fewer).
std::vector<std::string> SplitFirstLines(const std::string& bytes, std::size_t count);
// SplitLines as views into `bytes` (which must outlive them).
std::vector<std::string_view> SplitLineViews(const std::string& bytes);
// Joins lines, each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

std::vector<std::string> ReadLines(const Host& host, const std::string& name);
void WriteLines(Host& host, const std::string& name, const std::vector<std::string>& lines);

// Line i of a file read whole, or "" past its end (reading past the end gives empty lines).
const std::string& LineAt(const std::vector<std::string>& lines, std::size_t i);

}  // namespace platform
