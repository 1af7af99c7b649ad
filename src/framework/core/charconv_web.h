// The web build's C++ library (libc++ 14) has std::to_chars and std::from_chars for integers
// only. The web build includes this header in every file: the floating-point overloads, with the
// same results for the texts the game reads and writes (shortest text that reads back the same
// value; no leading space or '+', no hexadecimal), on top of the C library.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

namespace quiltopia_web {

template <class T>
inline from_chars_result parseFloating(const char* first, const char* last, T& value,
                                       T (*parse)(const char*, char**)) {
  std::string text(first, last);
  if (text.empty() || text[0] == ' ' || text[0] == '+' || text[0] == '\t' ||
      text.find_first_of("xX") != std::string::npos)
    return {first, errc::invalid_argument};
  char* end = nullptr;
  T parsed = parse(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  value = parsed;
  return {first + (end - text.c_str()), errc()};
}

template <class T>
inline to_chars_result printFloating(char* first, char* last, T value, int maxDigits,
                                     T (*parse)(const char*, char**)) {
  char buffer[64];
  int length = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (parse(buffer, nullptr) == value) break;
  }
  if (length < 0 || length > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, static_cast<std::size_t>(length));
  return {first + length, errc()};
}

inline float parseFloat(const char* text, char** end) {
  return std::strtof(text, end);
}
inline double parseDouble(const char* text, char** end) {
  return std::strtod(text, end);
}

}  // namespace quiltopia_web

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return quiltopia_web::parseFloating(first, last, value, quiltopia_web::parseFloat);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return quiltopia_web::parseFloating(first, last, value, quiltopia_web::parseDouble);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return quiltopia_web::printFloating(first, last, value, 9, quiltopia_web::parseFloat);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return quiltopia_web::printFloating(first, last, value, 17, quiltopia_web::parseDouble);
}

}  // namespace std
