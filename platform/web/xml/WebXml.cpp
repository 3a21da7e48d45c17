// Parsing with the browser's DOMParser and writing the tree back out.
#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// Parses the bytes with DOMParser ("application/xml") and answers, UTF-8
// encoded into a buffer the caller frees (its length in *length), either
// "E" and the error's message, or "N" and the nodes in document order, each
// as NUL-separated fields: depth, type (1 element, 2 text, 3 CDATA), name,
// value, the number of attributes, then each attribute's name and value. A
// flat list, so that deep nesting costs no recursion; NUL cannot occur in an
// XML document, and the fields need no escaping or parsing beyond a split.
// clang-format off
EM_JS(char*, puntos_xml_parse, (const unsigned char* bytes, int size, int keepWhitespace, int* length), {
  const data = HEAPU8.subarray(bytes, bytes + size);
  let label = "utf-8";
  if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) label = "utf-16le";
  else if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) label = "utf-16be";
  let out;
  try {
    // Only a byte order mark selects UTF-16; an encoding named in the XML declaration plays no
    // part. Bytes that do not decode become U+FFFD instead of raising an error.
    const text = new TextDecoder(label).decode(data);
    const doc = new DOMParser().parseFromString(text, "application/xml");
    // DOMParser does not throw on malformed XML; it returns a document containing a parsererror
    // element.
    const error = doc.getElementsByTagName("parsererror");
    if (error.length > 0 || !doc.documentElement) {
      out = "E" + (error.length > 0 ? error[0].textContent : "no root element").trim().split("\n")[0];
    } else {
      // Joining puts a NUL before every field, including the first, which the reader in
      // load_buffer counts on. An element a with attribute b="1" and text x becomes N, 0, 1, a,
      // (empty), 1, b, 1, then 1, 2, (empty), x, 0.
      const parts = ["N"];
      // The walk starts at the root element, so the declaration, doctype and comments outside it
      // are not carried over.
      const stack = [[doc.documentElement, 0]];
      while (stack.length > 0) {
        const top = stack.pop();
        const n = top[0], depth = top[1];
        if (n.nodeType == 1) {
          parts.push(depth, 1, n.nodeName, "", n.attributes.length);
          for (const a of n.attributes) parts.push(a.name, a.value);
          // Pushed last to first, so that the first child is popped next and the nodes come out in
          // document order.
          for (let c = n.lastChild; c; c = c.previousSibling) stack.push([c, depth + 1]);
        } else if (n.nodeType == 3) {
          // Comments and processing instructions match none of the branches and are dropped.
          if (keepWhitespace || n.nodeValue.trim() !== "") parts.push(depth, 2, "", n.nodeValue, 0);
        } else if (n.nodeType == 4) {
          parts.push(depth, 3, "", n.nodeValue, 0);
        }
      }
      out = parts.join(String.fromCharCode(0));
    }
  } catch (e) {
    out = "E" + String(e);
  }
  // At most three bytes of UTF-8 for each UTF-16 unit.
  const capacity = out.length * 3 + 1;
  const p = _malloc(capacity);
  const written = new TextEncoder().encodeInto(out, HEAPU8.subarray(p, p + capacity)).written;
  HEAP32[length >> 2] = written;
  return p;
});
// clang-format on

namespace pugi {

namespace {

// Appends at the end in constant time. The child must be new and unlinked, as its own next_sibling
// is left alone.
void Link(xml_node_struct* parent, xml_node_struct* child) {
  child->parent = parent;
  if (parent->last_child) parent->last_child->next_sibling = child;
  else parent->first_child = child;
  parent->last_child = child;
}

// Quotes need escaping only in attributes, which WriteAttributes encloses in double quotes.
void Escape(std::ostream& out, const std::string& text, bool attribute) {
  for (char c : text) {
    switch (c) {
      case '&': out << "&amp;"; break;
      case '<': out << "&lt;"; break;
      case '>': out << "&gt;"; break;
      case '"':
        if (attribute) out << "&quot;";
        else out << c;
        break;
      default: out << c;
    }
  }
}

void WriteAttributes(std::ostream& out, const xml_node_struct& n) {
  for (const auto& a : n.attributes) {
    out << ' ' << a->name << "=\"";
    Escape(out, a->value, true);
    out << '"';
  }
}

// True for exactly one child that is text or CDATA. WriteNode keeps such an element on one line,
// since indentation would become part of its text.
bool OnlyText(const xml_node_struct& n) {
  return n.first_child && n.first_child == n.last_child &&
         (n.first_child->type == node_pcdata || n.first_child->type == node_cdata);
}

// Calls itself for the children, one level deeper; with a two-space indent, a node at depth 2
// starts after four spaces. Without format_indent both padding and line ends are empty.
void WriteNode(std::ostream& out, const xml_node_struct& n, const std::string& indent, int depth, unsigned flags) {
  std::string pad;
  if (flags & format_indent)
    for (int i = 0; i < depth; ++i) pad += indent;
  const char* eol = (flags & format_indent) ? "\n" : "";
  switch (n.type) {
    case node_declaration:
      out << pad << "<?" << n.name;
      WriteAttributes(out, n);
      out << "?>" << eol;
      break;
    case node_pcdata:
      out << pad;
      Escape(out, n.value, false);
      out << eol;
      break;
    // Written unescaped, because entities are not expanded inside CDATA.
    case node_cdata: out << pad << "<![CDATA[" << n.value << "]]>" << eol; break;
    case node_element:
      out << pad << '<' << n.name;
      WriteAttributes(out, n);
      if (!n.first_child) {
        out << " />" << eol;
      } else if (OnlyText(n)) {
        out << '>';
        if (n.first_child->type == node_cdata) out << "<![CDATA[" << n.first_child->value << "]]>";
        else Escape(out, n.first_child->value, false);
        out << "</" << n.name << '>' << eol;
      } else {
        out << '>' << eol;
        for (const xml_node_struct* c = n.first_child; c; c = c->next_sibling)
          WriteNode(out, *c, indent, depth + 1, flags);
        out << pad << "</" << n.name << '>' << eol;
      }
      break;
    default: break;
  }
}

}  // namespace

// Looks at direct children only and takes the first text or CDATA: with text x, an element and
// text y, the answer is x.
xml_node_struct* xml_text::data() const {
  if (!n_) return nullptr;
  for (xml_node_struct* c = n_->first_child; c; c = c->next_sibling)
    if (c->type == node_pcdata || c->type == node_cdata) return c;
  return nullptr;
}

// Never null, so an absent text reads as empty. The pointer belongs to the node and lasts until
// its value changes or the document is reset.
const char* xml_text::get() const {
  const xml_node_struct* d = data();
  return d ? d->value.c_str() : "";
}

// Overwrites the first text child, which keeps its type (CDATA stays CDATA), or appends a text
// node after the existing children. Null counts as empty text.
bool xml_text::set(const char* v) {
  if (!n_ || n_->type != node_element) return false;
  xml_node_struct* d = data();
  if (!d) d = xml_node(n_).append_child(node_pcdata).n_;
  d->value = v ? v : "";
  return true;
}

// A missing child gives an empty handle, and an empty handle gives another, so lookups can be
// chained and checked once at the end.
xml_node xml_node::child(const char* name) const {
  if (!n_) return {};
  for (xml_node_struct* c = n_->first_child; c; c = c->next_sibling)
    if (c->type == node_element && c->name == name) return xml_node(c);
  return {};
}

xml_attribute xml_node::attribute(const char* name) const {
  if (!n_) return {};
  for (const auto& a : n_->attributes)
    if (a->name == name) return xml_attribute(a.get());
  return {};
}

xml_node xml_node::append_child(const char* name) {
  xml_node c = append_child(node_element);
  if (c) c.n_->name = name ? name : "";
  return c;
}

xml_node xml_node::append_child(xml_node_type type) {
  // Only elements and the document itself take children; any other node answers with an empty
  // handle.
  if (!n_ || !n_->document || (n_->type != node_element && n_->type != node_document)) return {};
  xml_node_struct* c = n_->document->NewNode(type);
  if (type == node_declaration) c->name = "xml";
  Link(n_, c);
  return xml_node(c);
}

xml_attribute xml_node::append_attribute(const char* name) {
  if (!n_ || (n_->type != node_element && n_->type != node_declaration)) return {};
  // Each attribute has its own allocation, so handles given out earlier survive the vector's
  // growth. Names are not compared: a repeated one adds a second attribute, and attribute() finds
  // the first.
  n_->attributes.push_back(std::make_unique<xml_attribute_struct>());
  n_->attributes.back()->name = name ? name : "";
  return xml_attribute(n_->attributes.back().get());
}

xml_document::xml_document() { reset(); }

// Destroys every node, so handles taken from this document before are no longer valid. A fresh
// document node follows at once, which is why n_ is used without a null check below.
void xml_document::reset() {
  nodes_.clear();
  n_ = NewNode(node_document);
}

// The document owns the node, which stays outside the tree until Link. Nodes refer to each other
// by address, so nodes_ must be a container that does not move its elements as it grows.
xml_node_struct* xml_document::NewNode(xml_node_type type) {
  xml_node_struct& n = nodes_.emplace_back();
  n.type = type;
  n.document = this;
  return &n;
}

// Rebuilds the tree from the flat answer of puntos_xml_parse. The encoding argument is ignored, as
// the script detects it from the bytes. Earlier content is gone even on failure, which leaves just
// an empty document node; the status becomes ok only at the very end.
xml_parse_result xml_document::load_buffer(const void* contents, std::size_t size, unsigned int options, xml_encoding) {
  reset();
  xml_parse_result result;
  int length = 0;
  std::unique_ptr<char, decltype(&std::free)> answer(
      puntos_xml_parse(static_cast<const unsigned char*>(contents), static_cast<int>(size),
                       (options & parse_ws_pcdata) ? 1 : 0, &length),
      &std::free);
  // The explicit length is needed because the answer contains NULs and is not terminated by one.
  const std::string_view text(answer.get(), static_cast<std::size_t>(length));
  if (text.empty() || text[0] != 'N') {
    result.message = text.size() > 1 ? std::string(text.substr(1)) : std::string("malformed document");
    return result;
  }
  // The answer's fields, one at a time; false once they run out.
  std::size_t at = 1;
  // A view into the answer that the next call replaces, so its text is copied into the node before
  // moving on.
  std::string_view field;
  // `at` rests on the NUL before the coming field: with "N", NUL, "0", NUL it goes from 1 to 3 and
  // field is "0". Two NULs in a row give an empty field, which is valid.
  const auto next = [&] {
    if (at >= text.size() || text[at] != '\0') return false;
    const std::size_t from = at + 1;
    at = std::min(text.find('\0', from), text.size());
    field = text.substr(from, at - from);
    return true;
  };
  // The whole field must be digits; an empty one, a minus sign or an overflow fails.
  const auto number = [&](std::size_t& n) {
    if (!next()) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), n);
    return error == std::errc() && end == field.data() + field.size();
  };
  // Each node's parent is the last node one level up.
  std::vector<xml_node_struct*> open{n_};
  std::size_t depth = 0, kind = 0, attributes = 0;
  while (at < text.size()) {
    // A node may be at most one level deeper than the one before it. The list starts with the
    // document alone, so the first node must have depth 0, and the second 0 or 1.
    if (!number(depth) || !number(kind) || kind < 1 || kind > 3 || depth + 1 > open.size()) {
      result.message = "unreadable answer from the XML parser";
      reset();
      return result;
    }
    xml_node_struct* n = NewNode(kind == 1 ? node_element : kind == 2 ? node_pcdata : node_cdata);
    bool whole = next();
    n->name = field;
    whole = whole && next();
    n->value = field;
    whole = whole && number(attributes);
    // Stops at the first missing field, so a count larger than the answer holds cannot run on.
    for (std::size_t i = 0; whole && i < attributes; ++i) {
      n->attributes.push_back(std::make_unique<xml_attribute_struct>());
      whole = next();
      n->attributes.back()->name = field;
      whole = whole && next();
      n->attributes.back()->value = field;
    }
    if (!whole) {
      result.message = "unreadable answer from the XML parser";
      reset();
      return result;
    }
    // Drops the nodes at this depth and below: after depths 0, 1 and 2, a node at depth 1 cuts the
    // list to the document and the depth 0 node, which becomes its parent.
    open.resize(depth + 1);
    Link(open.back(), n);
    open.push_back(n);
  }
  result.status = status_ok;
  return result;
}

// Null counts as empty text, which the parser answers with an error.
xml_parse_result xml_document::load_string(const char* contents, unsigned int options) {
  return load_buffer(contents, contents ? std::strlen(contents) : 0, options);
}

xml_node xml_document::document_element() const {
  for (xml_node_struct* c = n_->first_child; c; c = c->next_sibling)
    if (c->type == node_element) return xml_node(c);
  return {};
}

void xml_document::save(std::ostream& out, const char* indent, unsigned int flags) const {
  bool declared = false;
  // A parsed tree has no declaration node, so it gets the default one below unless
  // format_no_declaration is set; one appended by the caller is written in its place.
  for (const xml_node_struct* c = n_->first_child; c; c = c->next_sibling) declared |= c->type == node_declaration;
  if (!declared && !(flags & format_no_declaration))
    out << "<?xml version=\"1.0\"?>" << ((flags & format_indent) ? "\n" : "");
  // A null indent must become "" here, since a std::string cannot be built from null.
  for (const xml_node_struct* c = n_->first_child; c; c = c->next_sibling)
    WriteNode(out, *c, indent ? indent : "", 0, flags);
}

}  // namespace pugi
