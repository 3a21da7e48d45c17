/*
 * Splits text with colour tags into runs of a single colour. Tokenize cuts it into plain pieces
 * and well-formed tags, MatchTags pairs the tags, and ParseRichText walks the tokens with a stack
 * of colours. Malformed tags and tags without a partner come out as ordinary text. Tokens only
 * view the caller's text, which must stay alive while they are in use; the runs get their own
 * copies.
 */
#include "platform/ui/RichText.h"

#include <cstddef>
#include <optional>

namespace puntos {

namespace {

struct Token {
  enum class Kind { Text, Open, Close } kind;
  std::string_view source;
  Color color{};
  bool matched = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHex(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha stays 1 when only six digits are given: "FF8000" becomes 1, 128/255, 0, 1.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The tag starting at text[at] == '<', if it is a colour tag.
std::optional<Token> ParseTag(std::string_view text, std::size_t at) {
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = text.substr(at, close - at + 1);
  // The tag holds at least "<>", so size() - 2 cannot wrap below zero.
  const std::string_view inner = tag.substr(1, tag.size() - 2);
  if (EqualsIgnoreCase(inner, "/color")) return Token{Token::Kind::Close, tag};
  constexpr std::string_view kOpen = "color=#";
  if (inner.size() > kOpen.size() && EqualsIgnoreCase(inner.substr(0, kOpen.size()), kOpen)) {
    if (auto color = ParseHex(inner.substr(kOpen.size()))) return Token{Token::Kind::Open, tag, *color};
  }
  return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t plainStart = 0;
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    auto tag = ParseTag(text, at);
    if (!tag) {
      // Steps over this '<' alone, not to the next '>', so a tag starting inside the span is still
      // found: in "<b<color=#FF0000>" the second '<' begins one.
      ++at;
      continue;
    }
    if (at > plainStart) tokens.push_back({Token::Kind::Text, text.substr(plainStart, at - plainStart)});
    tokens.push_back(*tag);
    at += tag->source.size();
    plainStart = at;
  }
  if (plainStart < text.size()) tokens.push_back({Token::Kind::Text, text.substr(plainStart)});
  return tokens;
}

// Marks the opening and closing tags that pair up; the rest stay plain text.
void MatchTags(std::vector<Token>& tokens) {
  // Indexes of opening tags still waiting for a partner. A closing tag takes the latest, so pairs
  // nest: in "<color=#FF0000><color=#00FF00>a</color>" the second opening tag is matched and the
  // first shows as text.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Kind::Open) {
      open.push_back(i);
    } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
      tokens[open.back()].matched = true;
      tokens[i].matched = true;
      open.pop_back();
    }
  }
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  // Joining equal neighbours puts an unmatched tag and the text around it into one run.
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), color});
  }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  std::vector<TextRun> runs;
  std::vector<Color> colors{base};
  for (const Token& t : tokens) {
    if (t.kind == Token::Kind::Text || !t.matched) {
      Append(runs, t.source, colors.back());
    } else if (t.kind == Token::Kind::Open) {
      colors.push_back(t.color);
    } else {
      // This cannot remove the base colour: a matched closing tag comes after its own matched
      // opening tag, which pushed a colour.
      colors.pop_back();
    }
  }
  return runs;
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    // The invisible word joiner right after '<' keeps what follows from reading as "/color" or
    // "color=#", so ParseTag rejects it and the text shows as written.
    if (c == '<') out += "\xE2\x81\xA0";  // U+2060 in UTF-8
  }
  return out;
}

}  // namespace puntos
