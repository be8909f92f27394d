// The messages of the text window's failure codes and the error box's caption and text.
#include "textfile/error_codes.h"

namespace textfile {

std::string ErrorMessage(int code) {
  // The cases match the ErrorCode values; any other code, negative ones included, falls through to
  // "Unknown error".
  switch (code) {
    case 5:
      return "Illegal function call";
    case 9:
      return "Subscript out of range";
    case 52:
      return "Bad file name or number";
    case 53:
      return "File not found";
    case 54:
      return "Bad file mode";
    case 55:
      return "File already open";
    case 62:
      return "Input past end of file";
    case 64:
      return "Bad file name";
    case 68:
      return "Device unavailable";
    case 70:
      return "Permission denied";
    case 75:
      return "Path/File access error";
    case 76:
      return "Path not found";
  }
  return "Unknown error";
}

std::string ErrorBoxCaption(int code) { return "Unhandled Error #" + std::to_string(code); }

std::string ErrorBoxText(int step, int code, const std::string& file) {
  // E.g. step 12, code 53 and file "A.TXT" give "Line:12\nFile not found\nA.TXT\nContinue?"; an
  // empty `file` drops that line.
  return "Line:" + std::to_string(step) + "\n" + ErrorMessage(code) + (file.empty() ? "" : "\n" + file) + "\nContinue?";
}

}  // namespace textfile
