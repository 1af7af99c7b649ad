// Conversions between the stored value types.
#include "framework/store/settings_store_values.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace fw {
namespace {

// Reads a StoreValue held as one type as the type a getter asks for. Each conversion visits the
// variant with one lambda per stored type, merged here into one overload set, so an int picks the
// int lambda by exact match instead of converting to bool. Unusable text or floats give the
// caller's def.
template <class... Fs>
struct Overload : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overload(Fs...) -> Overload<Fs...>;

// A whole-string number; false for anything with leftovers.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // "12abc" parses as 12 but leaves ptr short of end, so it fails; from_chars also rejects a
  // leading blank or plus sign.
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

bool storeValueAsBool(const StoreValue& value, bool def) {
  return std::visit(
      Overload{[](bool b) { return b; }, [](int i) { return i != 0; }, [](float f) { return f != 0.0f; },
               [def](const std::string& s) {
                 // Only these four spellings count: "2" gives def, although a stored int 2 reads
                 // as true.
                 if (s == "true" || s == "1") return true;
                 if (s == "false" || s == "0") return false;
                 return def;
               }},
      value);
}

int storeValueAsInt(const StoreValue& value, int def) {
  return std::visit(Overload{[](bool b) { return b ? 1 : 0; }, [](int i) { return i; },
                             [def](float f) {
                               // The upper bound is strict because 2147483648.0f is one past the
                               // largest int, and casting it would be undefined. In range the
                               // fraction is dropped: 3.9 gives 3.
                               bool fits = std::isfinite(f) && f >= -2147483648.0f && f < 2147483648.0f;
                               return fits ? static_cast<int>(f) : def;
                             },
                             [def](const std::string& s) {
                               int out = 0;
                               // Text "3.5" gives def, as integer parsing stops at the point.
                               return parseNumber(s, out) ? out : def;
                             }},
                    value);
}

float storeValueAsFloat(const StoreValue& value, float def) {
  return std::visit(Overload{[](bool b) { return b ? 1.0f : 0.0f; },
                             [](int i) { return static_cast<float>(i); }, [](float f) { return f; },
                             [def](const std::string& s) {
                               float out = 0;
                               return parseNumber(s, out) ? out : def;
                             }},
                    value);
}

std::string storeValueAsString(const StoreValue& value) {
  return std::visit(Overload{[](bool b) { return std::string(b ? "true" : "false"); },
                             [](int i) { return std::to_string(i); },
                             [](float f) {
                               // Without a precision, to_chars writes the shortest text that
                               // parses back to the same float.
                               char buf[32];
                               auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, f);
                               return ec == std::errc() ? std::string(buf, ptr) : std::string();
                             },
                             [](const std::string& s) { return s; }},
                    value);
}

}  // namespace fw
