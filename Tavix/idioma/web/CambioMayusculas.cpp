// Case changes in the browser: the browser's own Unicode case mapping
// (toLocaleUpperCase / toLocaleLowerCase) and word breaks (Intl.Segmenter).
// JavaScript has no title case of its own: the first letter of a word takes
// its upper case (ǆ gives Ǆ where ICU gives ǅ).
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Tavix/idioma/CambioMayusculas.h"

namespace {

// mode 0: upper case, 1: title case of each word. `locale` empty: the
// culture-independent rules. Null when the bytes are not UTF-8.
// clang-format off
EM_JS(char*, puntos_case_change, (const char* bytes, int size, const char* locale, int mode), {
  let text;
  try {
    text = new TextDecoder("utf-8", {fatal: true}).decode(HEAPU8.subarray(bytes, bytes + size));
  } catch (e) {
    return 0;
  }
  const tag = UTF8ToString(locale);
  const upper = (s) => tag ? s.toLocaleUpperCase(tag) : s.toUpperCase();
  const lower = (s) => tag ? s.toLocaleLowerCase(tag) : s.toLowerCase();
  let out = "";
  if (mode == 0) {
    out = upper(text);
  } else {
    const words = new Intl.Segmenter(tag || undefined, {granularity: "word"});
    for (const piece of words.segment(text)) {
      const w = piece.segment;
      const capitals = w === upper(w) && w !== lower(w);
      if (!piece.isWordLike || capitals) {
        out += w;
      } else {
        const first = String.fromCodePoint(w.codePointAt(0));
        out += upper(first) + lower(w.slice(first.length));
      }
    }
  }
  const length = lengthBytesUTF8(out) + 1;
  const p = _malloc(length);
  stringToUTF8(out, p, length);
  return p;
});
// clang-format on

// A language code of the game as a BCP 47 tag ("DE" → "de"); empty for
// anything that is not two to three letters.
std::string Etiqueta(std::string_view idioma) {
  std::string tag;
  for (char c : idioma) {
    const char l = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (l < 'a' || l > 'z') return {};
    tag += l;
  }
  return tag.size() >= 2 && tag.size() <= 3 ? tag : std::string();
}

std::string Cambia(std::string_view texto, std::string_view idioma, int modo) {
  const std::string tag = Etiqueta(idioma);
  std::unique_ptr<char, decltype(&std::free)> out(
      puntos_case_change(texto.data(), static_cast<int>(texto.size()), tag.c_str(), modo), &std::free);
  return out ? std::string(out.get()) : std::string(texto);
}

}  // namespace

namespace puntos {

std::string MayusculasInvariantes(std::string_view texto) {
  // Plain ASCII (every text id the labels look up, each frame) needs no trip
  // to the browser: its culture-independent upper case is A-Z's alone.
  if (std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string mayusculas(texto);
    for (char& c : mayusculas)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return mayusculas;
  }
  return Cambia(texto, {}, 0);
}

std::string Mayusculas(std::string_view texto, std::string_view idioma) { return Cambia(texto, idioma, 0); }

std::string TituloPalabras(std::string_view texto, std::string_view idioma) { return Cambia(texto, idioma, 1); }

}  // namespace puntos
