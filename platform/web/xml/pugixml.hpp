#pragma once
// The browser build's XML document model. The kit reads and writes XML through
// the pugixml interface; in the browser the document is parsed by the
// browser's own DOMParser (WebXml.cpp) and held here as a tree with the part
// of that interface the game uses: nodes, attributes, text, building a
// document and writing it out.
//
// As with pugixml's default options, whitespace-only text is dropped unless
// parse_ws_pcdata is asked for, and comments, processing instructions and the
// document type are not kept. A refused document reports the browser's
// message; the browser does not say where, so the offset is 0.

#include <cstddef>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace pugi {

enum xml_node_type { node_null, node_document, node_element, node_pcdata, node_cdata, node_declaration };
enum xml_encoding { encoding_auto, encoding_utf8 };
enum xml_parse_status { status_ok, status_error };

constexpr unsigned int parse_default = 0x0001;
constexpr unsigned int parse_ws_pcdata = 0x0008;
constexpr unsigned int format_indent = 0x0001;
constexpr unsigned int format_no_declaration = 0x0008;
constexpr unsigned int format_default = format_indent;

class xml_document;

struct xml_attribute_struct {
  std::string name, value;
};

struct xml_node_struct {
  xml_node_type type = node_null;
  std::string name, value;
  std::vector<std::unique_ptr<xml_attribute_struct>> attributes;
  xml_node_struct* parent = nullptr;
  xml_node_struct* first_child = nullptr;
  xml_node_struct* last_child = nullptr;
  xml_node_struct* next_sibling = nullptr;
  xml_document* document = nullptr;  // which document owns the node
};

class xml_attribute {
 public:
  xml_attribute() = default;
  explicit xml_attribute(xml_attribute_struct* a) : a_(a) {}
  explicit operator bool() const { return a_ != nullptr; }
  const char* name() const { return a_ ? a_->name.c_str() : ""; }
  const char* value() const { return a_ ? a_->value.c_str() : ""; }
  bool set_value(const char* v) {
    if (!a_) return false;
    a_->value = v ? v : "";
    return true;
  }
  xml_attribute& operator=(const char* v) {
    set_value(v);
    return *this;
  }

 private:
  xml_attribute_struct* a_ = nullptr;
};

class xml_node;

class xml_text {
 public:
  explicit xml_text(xml_node_struct* n) : n_(n) {}
  explicit operator bool() const { return data() != nullptr; }
  // The value of the node's first text or CDATA child, or "".
  const char* get() const;
  bool set(const char* v);
  xml_text& operator=(const char* v) {
    set(v);
    return *this;
  }

 private:
  xml_node_struct* data() const;
  xml_node_struct* n_;
};

class xml_node {
 public:
  class iterator {
   public:
    iterator(xml_node_struct* n, const char* name) : n_(n), name_(name) { Skip(); }
    xml_node operator*() const { return xml_node(n_); }
    iterator& operator++() {
      n_ = n_->next_sibling;
      Skip();
      return *this;
    }
    bool operator!=(const iterator& o) const { return n_ != o.n_; }
    bool operator==(const iterator& o) const { return n_ == o.n_; }

   private:
    void Skip() {
      while (n_ && name_ && (n_->type != node_element || n_->name != name_)) n_ = n_->next_sibling;
    }
    xml_node_struct* n_;
    const char* name_;
  };
  struct range {
    iterator b, e;
    iterator begin() const { return b; }
    iterator end() const { return e; }
  };

  xml_node() = default;
  explicit xml_node(xml_node_struct* n) : n_(n) {}
  explicit operator bool() const { return n_ != nullptr; }
  bool operator==(const xml_node& o) const { return n_ == o.n_; }
  bool operator!=(const xml_node& o) const { return n_ != o.n_; }

  xml_node_type type() const { return n_ ? n_->type : node_null; }
  const char* name() const { return n_ ? n_->name.c_str() : ""; }
  const char* value() const { return n_ ? n_->value.c_str() : ""; }
  xml_node parent() const { return xml_node(n_ ? n_->parent : nullptr); }
  xml_node first_child() const { return xml_node(n_ ? n_->first_child : nullptr); }
  xml_node next_sibling() const { return xml_node(n_ ? n_->next_sibling : nullptr); }
  xml_node child(const char* name) const;
  xml_attribute attribute(const char* name) const;
  xml_text text() const { return xml_text(n_); }
  range children() const { return {iterator(n_ ? n_->first_child : nullptr, nullptr), iterator(nullptr, nullptr)}; }
  range children(const char* name) const {
    return {iterator(n_ ? n_->first_child : nullptr, name), iterator(nullptr, nullptr)};
  }

  xml_node append_child(const char* name);
  xml_node append_child(xml_node_type type);
  xml_attribute append_attribute(const char* name);

 protected:
  xml_node_struct* n_ = nullptr;
  friend class xml_document;
  friend class xml_text;
};

struct xml_parse_result {
  xml_parse_status status = status_error;
  std::ptrdiff_t offset = 0;
  xml_encoding encoding = encoding_utf8;
  std::string message;
  explicit operator bool() const { return status == status_ok; }
  const char* description() const { return status == status_ok ? "No error" : message.c_str(); }
};

class xml_document : public xml_node {
 public:
  xml_document();
  xml_document(const xml_document&) = delete;
  xml_document& operator=(const xml_document&) = delete;

  xml_parse_result load_buffer(const void* contents, std::size_t size, unsigned int options = parse_default,
                               xml_encoding encoding = encoding_auto);
  xml_parse_result load_string(const char* contents, unsigned int options = parse_default);
  xml_node document_element() const;
  void reset();
  void save(std::ostream& out, const char* indent = "\t", unsigned int flags = format_default) const;

  // Nodes of this document, kept for its lifetime (used by the builder).
  xml_node_struct* NewNode(xml_node_type type);

 private:
  std::deque<xml_node_struct> nodes_;
};

}  // namespace pugi
