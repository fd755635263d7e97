#pragma once
// std::from_chars for every number type. The browser build's C++ library reads only integers
// with it; there a floating-point number goes through strtod, held to what from_chars accepts
// (no leading blank or plus sign, no hexadecimal), so that both builds read the same files alike.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace sb {

// The strtod path, built everywhere so that the desktop tests can hold it to from_chars.
template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
  static_assert(std::is_floating_point_v<T>);
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || std::isspace(static_cast<unsigned char>(*digits)) || *digits == '+' ||
      *digits == '-')
    return {first, std::errc::invalid_argument};
  // strtod would read "0x10" as sixteen; from_chars reads the 0 and stops at the x.
  const bool hex = last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
  std::string text(first, hex ? digits + 1 : last);  // strtod needs an end
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  const bool tooBigForFloat = std::is_same_v<T, float> && std::isfinite(d) &&
                              std::fabs(d) > double(std::numeric_limits<float>::max());
  const bool tooSmallForFloat = std::is_same_v<T, float> && d != 0 &&
                                std::fabs(d) < double(std::numeric_limits<float>::denorm_min()) / 2;
  if (errno == ERANGE || tooBigForFloat || tooSmallForFloat)
    return {stop, std::errc::result_out_of_range};
  value = static_cast<T>(d);
  return {stop, std::errc()};
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#ifdef __EMSCRIPTEN__
  if constexpr (std::is_floating_point_v<T>)
    return FloatFromChars(first, last, value);
  else
#endif
    return std::from_chars(first, last, value);
}

}  // namespace sb
