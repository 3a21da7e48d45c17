#include "Tavix/idioma/CambioMayusculas.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <climits>
#include <memory>
#include <optional>

namespace puntos {

namespace {

// The UTF-16 text of `texto`, or nothing when it is not valid UTF-8.
std::optional<icu::UnicodeString> DesdeUtf8(std::string_view texto) {
  if (texto.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  const auto length = static_cast<int32_t>(texto.size());
  int32_t needed = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8(nullptr, 0, &needed, texto.data(), length, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString out;
  UChar* buffer = out.getBuffer(needed);
  if (!buffer) return std::nullopt;
  status = U_ZERO_ERROR;
  u_strFromUTF8(buffer, needed, &needed, texto.data(), length, &status);
  out.releaseBuffer(U_SUCCESS(status) ? needed : 0);
  if (U_FAILURE(status)) return std::nullopt;
  return out;
}

std::string AUtf8(const icu::UnicodeString& texto) {
  std::string out;
  texto.toUTF8String(out);
  return out;
}

// The ICU locale of a game language code: "DE" → "de"; empty → root.
icu::Locale LocalDe(std::string_view idioma) {
  std::string nombre;
  for (char c : idioma) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return icu::Locale::getRoot();
    nombre += c;
  }
  if (nombre.empty()) return icu::Locale::getRoot();
  return icu::Locale(nombre.c_str());
}

// A word with at least one capital and no lower-case letter.
bool TodoEnMayusculas(const icu::UnicodeString& palabra) {
  bool capital = false;
  for (int32_t i = 0; i < palabra.length();) {
    const UChar32 c = palabra.char32At(i);
    if (u_islower(c) || u_istitle(c)) return false;
    if (u_isupper(c)) capital = true;
    i += U16_LENGTH(c);
  }
  return capital;
}

}  // namespace

std::string MayusculasInvariantes(std::string_view texto) { return Mayusculas(texto, {}); }

std::string Mayusculas(std::string_view texto, std::string_view idioma) {
  auto unicode = DesdeUtf8(texto);
  if (!unicode) return std::string(texto);
  unicode->toUpper(LocalDe(idioma));
  return AUtf8(*unicode);
}

std::string TituloPalabras(std::string_view texto, std::string_view idioma) {
  auto unicode = DesdeUtf8(texto);
  if (!unicode) return std::string(texto);
  const icu::Locale local = LocalDe(idioma);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> palabras(icu::BreakIterator::createWordInstance(local, status));
  if (U_FAILURE(status) || !palabras) return std::string(texto);
  palabras->setText(*unicode);

  icu::UnicodeString out;
  int32_t inicio = palabras->first();
  for (int32_t fin = palabras->next(); fin != icu::BreakIterator::DONE; inicio = fin, fin = palabras->next()) {
    icu::UnicodeString trozo(*unicode, inicio, fin - inicio);
    // Spaces and punctuation between words have no case to change.
    if (palabras->getRuleStatus() != UBRK_WORD_NONE && !TodoEnMayusculas(trozo)) {
      // Title-cases the piece as one word: first letter title case, rest lower.
      trozo.toTitle(nullptr, local, U_TITLECASE_WHOLE_STRING);
    }
    out.append(trozo);
  }
  return AUtf8(out);
}

}  // namespace puntos
