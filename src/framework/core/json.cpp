// Writing JSON text.
#include "framework/core/json.h"

#include <cmath>
#include <cstdio>

namespace fw {

// Builds JSON values in memory and writes them out as text. push() and set() fill the containers
// and return the value itself, so calls can be chained. dump() hands one string to the recursive
// write(), which appends each value in stored order.
JsonValue JsonValue::array() {
  JsonValue v;
  v.kind_ = Kind::Array;
  return v;
}

JsonValue JsonValue::object() {
  JsonValue v;
  v.kind_ = Kind::Object;
  return v;
}

JsonValue& JsonValue::push(JsonValue v) {
  // A value of another kind turns into an empty array first, losing what it held.
  if (kind_ != Kind::Array) *this = array();
  items_.push_back(std::move(v));
  return *this;
}

JsonValue& JsonValue::set(const std::string& key, JsonValue v) {
  if (kind_ != Kind::Object) *this = object();
  // The search is linear, and a replaced key keeps its original position in the output.
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      items_[i] = std::move(v);
      return *this;
    }
  }
  keys_.push_back(key);
  items_.push_back(std::move(v));
  return *this;
}

const JsonValue* JsonValue::find(const std::string& key) const {
  // Arrays have no keys, so a lookup on one falls through to null.
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return &items_[i];
  return nullptr;
}

std::size_t JsonValue::size() const {
  return items_.size();
}

std::string jsonQuote(const std::string& s) {
  std::string out = "\"";
  // Read as unsigned, since a byte of 0x80 or above could be negative as a plain char and be taken
  // for a control character. Such bytes pass through unchanged, which keeps UTF-8 text intact.
  for (unsigned char ch : s) {
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (ch < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          out += buf;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  return out + "\"";
}

std::string jsonNumber(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[64];
  bool whole = v == std::floor(v) && std::fabs(v) < 1e15;
  if (whole) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
  } else {
    std::snprintf(buf, sizeof buf, "%.4f", v);
  }
  std::string s(buf);
  // Zeros are trimmed just from fractions; on a whole number this would turn 100 into 1. 2.5
  // prints as 2.5000 and becomes 2.5, while 3.00001 prints as 3.0000 and ends as 3.
  if (!whole) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A tiny negative value prints as "-0"; JSON readers and the tree's users expect 0.
  if (s == "-0") return std::string("0");
  return s;
}

void JsonValue::write(std::string& out, int indent, int depth) const {
  // Does nothing for a negative indent, which is what makes the compact form a single line.
  auto newline = [&](int d) {
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<std::size_t>(indent * d), ' ');
  };
  switch (kind_) {
    case Kind::Null:
      out += "null";
      return;
    case Kind::Bool:
      out += bool_ ? "true" : "false";
      return;
    case Kind::Number:
      out += jsonNumber(number_);
      return;
    case Kind::String:
      out += jsonQuote(string_);
      return;
    case Kind::Array:
    case Kind::Object:
      break;
  }
  bool isObject = kind_ == Kind::Object;
  out += isObject ? '{' : '[';
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i) out += ',';
    newline(depth + 1);
    if (isObject) {
      out += jsonQuote(keys_[i]);
      out += indent < 0 ? ":" : ": ";
    }
    items_[i].write(out, indent, depth + 1);
  }
  // An empty container keeps its brackets together even in indented output.
  if (!items_.empty()) newline(depth);
  out += isObject ? '}' : ']';
}

std::string JsonValue::dump(int indent) const {
  std::string out;
  write(out, indent, 0);
  return out;
}

}  // namespace fw
