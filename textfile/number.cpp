// Single-precision numbers of the text programs: number text, number value, table index.
#include "textfile/number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace textfile {

namespace {

Number ToNumber(double d) {
  // NaN stays NaN, while values beyond the float range are clamped to plus or minus the largest
  // float instead of becoming infinite. Values in range are rounded to the nearest float by the
  // cast.
  if (std::isnan(d)) return std::numeric_limits<Number>::quiet_NaN();
  // Beyond single precision: the largest finite value, so that its text reads back.
  if (d > std::numeric_limits<Number>::max()) return std::numeric_limits<Number>::max();
  if (d < -std::numeric_limits<Number>::max()) return -std::numeric_limits<Number>::max();
  return static_cast<Number>(d);
}

// Only space and tab count as blanks; line breaks end a number.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string NumberText(Number value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  // Negative zero compares equal to 0, so it also prints " 0".
  if (value == 0) return " 0";
  std::string sign = value < 0 ? "-" : " ";
  // A whole number of at most seven digits: those digits, as the form below gives them.
  if (std::fabs(value) < 1e7f && value == std::trunc(value)) {
    // A whole number below 1e7 has at most 7 digits, which fit the 8 bytes. to_chars writes no
    // terminator, so the digits are appended up to written.ptr.
    char whole[8];
    const auto written = std::to_chars(whole, whole + sizeof whole, static_cast<long>(std::fabs(value)));
    return sign.append(whole, written.ptr);
  }
  // Seven significant digits: d.dddddde+XX
  char buf[64];
  // "%.6e" gives 7 significant digits, e.g. 12345678 gives "1.234568e+07": digits "1234568" and e
  // = 7 once the point is dropped.
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(value)));
  std::string s(buf);
  std::size_t epos = s.find('e');
  std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
  int e = std::atoi(s.c_str() + epos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int d = static_cast<int>(digits.size());
  std::string out = sign;
  // Fixed form needs e at most 6 and the last digit no further than 8 places below the units. E.g.
  // 1e-7 (d 1, e -7, e-d -8) gives " .0000001", while 1e-8 (e-d -9) goes to exponent form.
  if (e <= 6 && e - d >= -8) {
    if (e >= 0) {
      // The whole part is padded with zeros, and any further digits go after the point, e.g. 12.5
      // (digits "125", e 1) gives "12" then ".5".
      std::string whole = digits.substr(0, std::min<std::size_t>(digits.size(), e + 1));
      while (static_cast<int>(whole.size()) < e + 1) whole += '0';
      out += whole;
      if (d > e + 1) out += "." + digits.substr(e + 1);
    } else {
      // Below 1 there is no leading zero, e.g. 0.25 (digits "25", e -1) gives ".25".
      out += "." + std::string(-e - 1, '0') + digits;
    }
  } else {
    // E.g. 10000000 gives digits "1" and e 7, so " 1E+07"; the exponent always has at least two
    // digits.
    out += digits.substr(0, 1);
    if (d > 1) out += "." + digits.substr(1);
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    out += ex;
  }
  return out;
}

std::size_t ScanNumber(std::string_view text, Number& value) {
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  // `value` is reset first, so it is 0 whenever 0 is returned.
  value = 0;
  skip();
  if (i + 1 < text.size() && text[i] == '&') {
    char kind = text[i + 1];
    // Any other letter after "&" gives base 0, and the decimal reading below then stops at the "&"
    // and returns 0.
    int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
    if (base != 0) {
      std::size_t j = i + 2;
      double acc = 0;
      bool any = false;
      while (j < text.size()) {
        char c = text[j];
        if (IsBlank(c)) {
          ++j;
          continue;
        }
        int digit = -1;
        if (c >= '0' && c <= '9')
          digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
          digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
          digit = c - 'A' + 10;
        // A digit outside the base ends the number, e.g. "&o8" has no digit and gives 0. The
        // returned length counts blanks skipped after the last digit, unlike the decimal case.
        if (digit < 0 || digit >= base) break;
        acc = acc * base + digit;
        any = true;
        ++j;
      }
      value = ToNumber(acc);
      return any ? j : 0;
    }
  }
  std::string form;  // the number without blanks, exponent letter as "e"
  std::size_t end = 0;
  // A sign alone, as in "-", gives no digits and so returns 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    form += text[i];
    ++i;
  }
  bool digits = false;
  // Only the first point is taken, so "1.5.5" reads as 1.5.
  bool point = false;
  while (i < text.size()) {
    char c = text[i];
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    if (c >= '0' && c <= '9') {
      form += c;
      digits = true;
      // `end` stops just past the last digit, so trailing blanks and a trailing point are not
      // counted.
      end = i + 1;
    } else if (c == '.' && !point) {
      form += c;
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0;
  // D and d are taken as exponent letters just like E and e. Without digits after the letter, as
  // in "1e", the exponent is dropped and `end` stays at the mantissa.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string ex = "e";
    while (j < text.size() && IsBlank(text[j])) ++j;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ex += text[j++];
    bool ex_digits = false;
    bool nonzero = false;
    while (j < text.size()) {
      char c = text[j];
      if (IsBlank(c)) {
        ++j;
        continue;
      }
      if (c < '0' || c > '9') break;
      if (c != '0') nonzero = true;
      // Leading exponent zeros are skipped and at most 8 characters are kept, e.g. "1E+0000000002"
      // gives "e+2".
      if (nonzero && ex.size() < 8) ex += c;  // longer exponents overflow anyway
      ex_digits = true;
      end = j + 1;
      ++j;
    }
    if (ex_digits) form += ex;
  }
  // `form` holds at least one digit here, so form[0] exists.
  const std::size_t sign = form[0] == '+' || form[0] == '-' ? 1 : 0;
  // Up to 15 plain digits are summed exactly in a double and rounded once to float, e.g.
  // "16777217" gives 16777216. "-0" keeps its sign as -0.0.
  if (form.size() - sign <= 15 && form.find_first_not_of("0123456789", sign) == std::string::npos) {
    // Whole digits alone, fewer than a double holds exactly: read as they stand.
    double whole = 0;
    for (std::size_t k = sign; k < form.size(); ++k) whole = whole * 10 + (form[k] - '0');
    value = ToNumber(form[0] == '-' ? -whole : whole);
    return end;
  }
  // Anything else goes through strtod, and an overflow such as "1e99" comes back infinite, which
  // ToNumber clamps.
  value = ToNumber(std::strtod(form.c_str(), nullptr));
  return end;
}

Number NumberValue(std::string_view text) {
  Number v = 0;
  // The length is dropped; only the value is needed.
  ScanNumber(text, v);
  return v;
}

long long RoundAnyIndex(Number value) {
  if (std::isnan(value)) return 0;
  // Clamping before the cast keeps infinities and huge values from overflowing long long.
  double d = std::nearbyint(static_cast<double>(value));  // default mode: halves to even
  if (d > 1e9) return 1000000000LL;
  if (d < -1e9) return -1000000000LL;
  return static_cast<long long>(d);
}

}  // namespace textfile
