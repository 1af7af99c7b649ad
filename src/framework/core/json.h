// A small JSON value for the tree dump and the store dump: null, bool, number, string, array and
// object (keys keep their insertion order). Writing only; nothing here parses JSON.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fw {

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  JsonValue(bool v) : kind_(Kind::Bool), bool_(v) {}     // NOLINT: implicit like the literal
  JsonValue(int v) : kind_(Kind::Number), number_(v) {}  // NOLINT
  JsonValue(long long v) : kind_(Kind::Number), number_(static_cast<double>(v)) {}  // NOLINT
  JsonValue(unsigned v) : kind_(Kind::Number), number_(v) {}                        // NOLINT
  JsonValue(float v) : kind_(Kind::Number), number_(v) {}                           // NOLINT
  JsonValue(double v) : kind_(Kind::Number), number_(v) {}                          // NOLINT
  JsonValue(const char* v) : kind_(Kind::String), string_(v ? v : "") {}            // NOLINT
  JsonValue(std::string v) : kind_(Kind::String), string_(std::move(v)) {}          // NOLINT

  static JsonValue array();
  static JsonValue object();

  Kind kind() const { return kind_; }
  // Array: appends. Object: sets key, replacing an earlier value of the same key.
  JsonValue& push(JsonValue v);
  JsonValue& set(const std::string& key, JsonValue v);
  // Object member or null when absent; array element or null when out of range.
  const JsonValue* find(const std::string& key) const;
  std::size_t size() const;
  const JsonValue& at(std::size_t i) const { return items_[i]; }
  bool asBool() const { return bool_; }
  double asNumber() const { return number_; }
  const std::string& asString() const { return string_; }

  // Compact text when indent < 0, otherwise one member per line indented by `indent` spaces.
  std::string dump(int indent = -1) const;

 private:
  void write(std::string& out, int indent, int depth) const;

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<JsonValue> items_;   // array elements or object values
  std::vector<std::string> keys_;  // object keys, parallel to items_
};

using JsonObject = JsonValue;

// A string as a JSON string literal, quotes included.
std::string jsonQuote(const std::string& s);
// A number as JSON: integers without a fraction, others with at most 4 decimals; NaN and
// infinities as null (JSON has no spelling for them).
std::string jsonNumber(double v);

}  // namespace fw
