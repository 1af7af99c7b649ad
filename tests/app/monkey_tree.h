// The game's `tree` output read back for the monkey run: a small JSON reader, the scene tree as
// nodes (type, tag, box, visibility, text, enabled), finding nodes in it and an outline of it for a
// fault report (the screens, popups, covers and menus, each with its buttons and texts).
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace monkey {

// A parsed JSON value; objects keep their keys in order.
struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  // An object's keys and their values, in order (a vector of pairs would need Json complete).
  std::vector<std::string> keys;
  std::vector<Json> values;

  const Json* find(const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return &values[i];
    return nullptr;
  }
};

// Reads one JSON document; false on anything malformed.
class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}

  bool read(Json* out) {
    if (!value(out)) return false;
    skipSpace();
    return pos_ == text_.size();
  }

 private:
  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool literal(const char* word) {
    std::string w(word);
    if (text_.compare(pos_, w.size(), w) != 0) return false;
    pos_ += w.size();
    return true;
  }
  bool value(Json* out) {
    skipSpace();
    if (pos_ >= text_.size()) return false;
    char c = text_[pos_];
    if (c == '{') return object(out);
    if (c == '[') return array(out);
    if (c == '"') {
      out->kind = Json::Kind::String;
      return string(&out->text);
    }
    if (literal("true")) {
      out->kind = Json::Kind::Bool;
      out->boolean = true;
      return true;
    }
    if (literal("false")) {
      out->kind = Json::Kind::Bool;
      return true;
    }
    if (literal("null")) return true;
    const char* start = text_.c_str() + pos_;
    char* end = nullptr;
    out->number = std::strtod(start, &end);
    if (end == start) return false;
    pos_ += static_cast<size_t>(end - start);
    out->kind = Json::Kind::Number;
    return true;
  }
  bool string(std::string* out) {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (c == '\\' && pos_ < text_.size()) {
        char e = text_[pos_++];
        if (e == 'u') {
          pos_ += 4;  // outlines show such characters as '?'
          out->push_back('?');
          continue;
        }
        c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      out->push_back(c);
    }
    if (pos_ >= text_.size()) return false;
    ++pos_;
    return true;
  }
  bool array(Json* out) {
    out->kind = Json::Kind::Array;
    ++pos_;
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return true;
    }
    for (;;) {
      out->items.emplace_back();
      if (!value(&out->items.back())) return false;
      skipSpace();
      if (pos_ >= text_.size()) return false;
      if (text_[pos_++] == ']') return true;
      if (text_[pos_ - 1] != ',') return false;
    }
  }
  bool object(Json* out) {
    out->kind = Json::Kind::Object;
    ++pos_;
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      return true;
    }
    for (;;) {
      skipSpace();
      std::string key;
      if (pos_ >= text_.size() || text_[pos_] != '"' || !string(&key)) return false;
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_++] != ':') return false;
      out->keys.push_back(std::move(key));
      out->values.emplace_back();
      if (!value(&out->values.back())) return false;
      skipSpace();
      if (pos_ >= text_.size()) return false;
      if (text_[pos_++] == '}') return true;
      if (text_[pos_ - 1] != ',') return false;
    }
  }

  const std::string& text_;
  size_t pos_ = 0;
};

// One node of the scene tree dump.
struct TreeNode {
  std::string type, text;
  int tag = -1;
  bool visible = true, hasEnabled = false, enabled = false;
  double box[4] = {0, 0, 0, 0};
  std::vector<TreeNode> children;

  double centerX() const { return box[0] + box[2] / 2; }
  double centerY() const { return box[1] + box[3] / 2; }
};

inline TreeNode treeNodeFrom(const Json& json) {
  TreeNode node;
  if (const Json* type = json.find("type")) node.type = type->text;
  if (const Json* tag = json.find("tag")) node.tag = static_cast<int>(tag->number);
  if (const Json* visible = json.find("visible")) node.visible = visible->boolean;
  if (const Json* text = json.find("text")) node.text = text->text;
  if (const Json* enabled = json.find("enabled")) {
    node.hasEnabled = true;
    node.enabled = enabled->boolean;
  }
  if (const Json* box = json.find("box"); box && box->items.size() == 4)
    for (int i = 0; i < 4; ++i) node.box[i] = box->items[static_cast<size_t>(i)].number;
  if (const Json* children = json.find("children"))
    for (const Json& child : children->items) node.children.push_back(treeNodeFrom(child));
  return node;
}

// False when the text is not a tree dump.
inline bool parseTree(const std::string& text, TreeNode* root) {
  Json json;
  if (!JsonReader(text).read(&json) || json.kind != Json::Kind::Object) return false;
  *root = treeNodeFrom(json);
  return true;
}

// Depth first, in draw order; the visitor returns false to skip a node's children.
inline void visit(const TreeNode& node, const std::function<bool(const TreeNode&, int depth)>& visitor,
                  int depth = 0) {
  if (!visitor(node, depth)) return;
  for (const TreeNode& child : node.children) visit(child, visitor, depth + 1);
}

inline std::vector<const TreeNode*> findAll(const TreeNode& root, const std::string& type) {
  std::vector<const TreeNode*> found;
  std::function<void(const TreeNode&)> walk = [&](const TreeNode& node) {
    if (node.type == type) found.push_back(&node);
    for (const TreeNode& child : node.children) walk(child);
  };
  walk(root);
  return found;
}

// Scenes, screens, layers, popups, covers, menus and their items: what a reader of a fault
// report needs to see where the game stood. Plain sprites and labels are left out, but the
// first text under each shown node is given beside it.
inline bool isStructural(const std::string& type) {
  for (const char* kind : {"Scene", "Layer", "Box", "Popup", "Menu", "Transition", "View", "Cover", "Pad"})
    if (type.find(kind) != std::string::npos) return true;
  return false;
}

inline std::string firstText(const TreeNode& node) {
  if (!node.text.empty()) return node.text;
  for (const TreeNode& child : node.children)
    if (std::string text = firstText(child); !text.empty()) return text;
  return {};
}

// Buttons and boxes show their first text (a label, a question).
inline bool hasText(const std::string& type) {
  return type.find("Item") != std::string::npos || type.find("Popup") != std::string::npos ||
         type.find("Box") != std::string::npos;
}

inline std::string outline(const TreeNode& root) {
  std::string out;
  visit(root, [&](const TreeNode& node, int depth) {
    // Colour layers without children are the board's cells and highlights.
    if (!isStructural(node.type) || (node.type == "LayerColor" && node.children.empty())) return true;
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + node.type;
    if (node.tag != -1) out += " tag " + std::to_string(node.tag);
    if (!node.visible) out += " hidden";
    if (node.hasEnabled) out += node.enabled ? " enabled" : " disabled";
    char box[96];
    std::snprintf(box, sizeof box, " [%.0f %.0f %.0f %.0f]", node.box[0], node.box[1], node.box[2],
                  node.box[3]);
    out += box;
    if (std::string text = firstText(node); !text.empty() && hasText(node.type))
      out += " \"" + text.substr(0, 70) + "\"";
    out += "\n";
    return node.visible;
  });
  return out;
}

}  // namespace monkey
