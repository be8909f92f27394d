// The failure codes of the text-window programs and their messages, as the error box
// shows them: caption "Unhandled Error #<code>", text "Line:<step>", the message, the
// file it concerns (when there is one) and "Continue?" on lines of their own.
#pragma once

#include <string>

namespace textfile {

enum ErrorCode : int {
  kIllegalFunctionCall = 5,
  kSubscriptOutOfRange = 9,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

// "Subscript out of range" for 9 and so on; "Unknown error" for a code not listed.
std::string ErrorMessage(int code);
std::string ErrorBoxCaption(int code);
// "Line:" + step, LF, message, LF, "Continue?"; with the file's name as the user sees
// it on a line of its own before "Continue?" when `file` is not empty.
std::string ErrorBoxText(int step, int code, const std::string& file = "");

}  // namespace textfile
