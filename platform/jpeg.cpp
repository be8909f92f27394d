// JPEG decoding through libjpeg, with libjpeg's errors turned into platform::Failure.
#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/failure.h"

namespace platform {

namespace {

// Larger pictures are refused rather than allocated.
constexpr unsigned long kMaxPixels = 16UL * 1024 * 1024;

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {}

// Decodes into `out`. Returns 0, or the libjpeg error code with libjpeg's words for it
// in `cause`. No C++ object is created between setjmp and a possible longjmp, so nothing
// is skipped but libjpeg's frames.
int Decode(const std::string& bytes, Picture& out, char (&cause)[JMSG_LENGTH_MAX]) {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = ErrorExit;
  err.pub.emit_message = IgnoreMessage;
  if (setjmp(err.jump)) {
    const int code = err.pub.msg_code;
    err.pub.format_message(reinterpret_cast<j_common_ptr>(&cinfo), cause);
    jpeg_destroy_decompress(&cinfo);
    return code == 0 ? -1 : code;
  }
  jpeg_create_decompress(&cinfo);
  if (bytes.empty()) ERREXIT(&cinfo, JERR_INPUT_EMPTY);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3 || static_cast<unsigned long>(cinfo.output_width) * cinfo.output_height > kMaxPixels)
    ERREXIT(&cinfo, JERR_IMAGE_TOO_BIG);
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(cinfo.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return 0;
}

}  // namespace

Picture DecodeJpeg(const std::string& bytes) {
  Picture picture;
  char cause[JMSG_LENGTH_MAX] = "";
  const int code = Decode(bytes, picture, cause);
  if (code != 0)
    throw Failure("JPEG error #" + std::to_string(code) + (cause[0] != 0 ? ": " + std::string(cause) : ""));
  return picture;
}

}  // namespace platform
