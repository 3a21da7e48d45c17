/*
 * Writes and reads date-and-time texts by walking a strftime-like pattern one character at a time.
 * The patterns come from the C library's locale data or are fixed in code. Format and Parse both
 * join short date and long time with a blank and expand the shorthands first, so they walk the
 * same pattern. Parse moves a cursor through the text, collects the fields, and builds a moment
 * only after pattern and text are both used up and the values pass their range checks.
 */
#include "platform/services/Culture.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace puntos {
namespace {

using namespace std::chrono;

// The pattern with its shorthands written out.
std::string Expandir(std::string_view patron) {
  // One pass is enough, since no expansion contains another shorthand. A lone percent sign at the
  // end is copied as a literal.
  std::string out;
  for (std::size_t k = 0; k < patron.size(); ++k) {
    if (patron[k] != '%' || k + 1 == patron.size()) {
      out += patron[k];
      continue;
    }
    switch (patron[++k]) {
      case 'D': out += "%m/%d/%y"; break;
      case 'T': out += "%H:%M:%S"; break;
      case 'R': out += "%H:%M"; break;
      case 'r': out += "%I:%M:%S %p"; break;
      case 'F': out += "%Y-%m-%d"; break;
      case 'e': out += "%d"; break;
      // Keeps the percent sign, so that "%%" and fields unknown here still reach Format and Parse
      // as fields.
      default: out += '%'; out += patron[k];
    }
  }
  return out;
}

// Compares byte by byte. The casts matter because tolower is undefined for negative char values.
bool IgualSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) return false;
  return true;
}

// Copies the locale's strings into the culture, because they may not outlive the locale object.
// Locales with a 24-hour clock often have empty designators, hence the fallbacks.
Culture DeLocale(locale_t loc, std::string name) {
  Culture c;
  c.name = std::move(name);
  c.shortDate = nl_langinfo_l(D_FMT, loc);
  c.longTime = nl_langinfo_l(T_FMT, loc);
  c.am = nl_langinfo_l(AM_STR, loc);
  c.pm = nl_langinfo_l(PM_STR, loc);
  if (c.shortDate.empty()) c.shortDate = "%m/%d/%Y";
  if (c.longTime.empty()) c.longTime = "%H:%M:%S";
  if (c.am.empty()) c.am = "AM";
  if (c.pm.empty()) c.pm = "PM";
  return c;
}

}  // namespace

std::optional<Culture> Culture::FromLocale(const std::string& name) {
  // Only the time category is taken from the named locale, and the process's own locale is not
  // changed.
  locale_t loc = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return std::nullopt;
  Culture c = DeLocale(loc, name.empty() ? "C" : name);
  // Safe to release only now that DeLocale has copied every text out.
  freelocale(loc);
  return c;
}

Culture Culture::FromProcessLocale() {
  std::string name;
  // The usual precedence: LC_ALL beats LC_TIME, which beats LANG. A variable set to an empty text
  // counts as unset, so an empty LC_ALL lets LC_TIME decide.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* v = std::getenv(variable);
    if (v && *v) {
      name = v;
      break;
    }
  }
  if (std::optional<Culture> c = FromLocale(name)) return *c;
  // The C locale is part of the C library, so the result is dereferenced without a check.
  return *FromLocale("C");
}

// Built from constants, so it does not depend on which locales are installed. The designators are
// the struct's defaults.
Culture Culture::UnitedStates() {
  Culture c;
  c.name = "en_US";
  c.shortDate = "%m/%d/%Y";
  c.longTime = "%I:%M:%S %p";
  return c;
}

std::string Culture::Format(WallSeconds t) const {
  // Flooring keeps the time of day between 0 and 24 hours for moments before 1970 too.
  const sys_days dia = floor<days>(t);
  const year_month_day fecha(dia);
  const hh_mm_ss<seconds> hora(t - dia);
  const int h = static_cast<int>(hora.hours().count());
  const std::string patron = Expandir(shortDate + " " + longTime);
  std::string out;
  char num[16];
  for (std::size_t k = 0; k < patron.size(); ++k) {
    if (patron[k] != '%' || k + 1 == patron.size()) {
      out += patron[k];
      continue;
    }
    switch (patron[++k]) {
      case 'd':
        std::snprintf(num, sizeof num, "%02u", static_cast<unsigned>(fecha.day()));
        out += num;
        break;
      case 'm':
        std::snprintf(num, sizeof num, "%02u", static_cast<unsigned>(fecha.month()));
        out += num;
        break;
      case 'Y':
        std::snprintf(num, sizeof num, "%04d", static_cast<int>(fecha.year()));
        out += num;
        break;
      case 'y':
        std::snprintf(num, sizeof num, "%02d", static_cast<int>(fecha.year()) % 100);
        out += num;
        break;
      case 'H':
        std::snprintf(num, sizeof num, "%02d", h);
        out += num;
        break;
      case 'I':
        // Hours 0 and 12 are both written 12, and 15 becomes 3. There is no leading zero here,
        // unlike %H; Parse reads either form.
        std::snprintf(num, sizeof num, "%d", h % 12 == 0 ? 12 : h % 12);
        out += num;
        break;
      case 'M':
        std::snprintf(num, sizeof num, "%02d", static_cast<int>(hora.minutes().count()));
        out += num;
        break;
      case 'S':
        std::snprintf(num, sizeof num, "%02d", static_cast<int>(hora.seconds().count()));
        out += num;
        break;
      // Midnight to 11:59 is AM; noon, hour 12, is already PM.
      case 'p': out += h < 12 ? am : pm; break;
      case '%': out += '%'; break;
      default: break;  // fields this form does not write (weekday names, ...)
    }
  }
  return out;
}

std::optional<WallSeconds> Culture::Parse(std::string_view text) const {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  const std::string patron = Expandir(shortDate + " " + longTime);
  // The date fields start at -1 to show whether the pattern supplied them. The time fields start
  // at 0, so a pattern without seconds reads as second 0.
  int dia = -1, mes = -1, anio = -1, hora = 0, minuto = 0, segundo = 0;
  bool doce = false;  // %I seen: hours 1 to 12, with a designator
  int tarde = -1;     // designator: 0 AM, 1 PM
  std::size_t at = 0;
  // Reads up to maxDigitos digits at the cursor and stops at the first other character: "7:12"
  // read with a limit of 2 gives 7 and leaves the cursor on the colon. It fails when there is no
  // digit at all.
  const auto numero = [&](int maxDigitos, int& valor) {
    std::size_t n = 0;
    long v = 0;
    while (at < text.size() && n < static_cast<std::size_t>(maxDigitos) &&
           std::isdigit(static_cast<unsigned char>(text[at]))) {
      v = v * 10 + (text[at] - '0');
      ++at;
      ++n;
    }
    valor = static_cast<int>(v);
    return n > 0;
  };
  for (std::size_t k = 0; k < patron.size(); ++k) {
    const char p = patron[k];
    if (p != '%' || k + 1 == patron.size()) {
      if (std::isspace(static_cast<unsigned char>(p))) {
        // One or more blanks in the text stand for a blank of the pattern.
        if (at >= text.size() || !std::isspace(static_cast<unsigned char>(text[at]))) return std::nullopt;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        continue;
      }
      if (at >= text.size() || text[at] != p) return std::nullopt;
      ++at;
      continue;
    }
    bool ok = true;
    switch (patron[++k]) {
      case 'd': ok = numero(2, dia); break;
      case 'm': ok = numero(2, mes); break;
      case 'Y': ok = numero(4, anio); break;
      case 'y':
        ok = numero(2, anio);
        // Two-digit years split at 70: 26 becomes 2026, 69 becomes 2069 and 70 becomes 1970.
        anio += anio < 70 ? 2000 : 1900;
        break;
      case 'H': ok = numero(2, hora); break;
      case 'I':
        ok = numero(2, hora);
        doce = true;
        break;
      case 'M': ok = numero(2, minuto); break;
      case 'S': ok = numero(2, segundo); break;
      case 'p': {
        // The cursor never passes the end of the text, so substr cannot throw; a text that is too
        // short simply fails the length test in IgualSinCaso.
        const std::string_view resto = text.substr(at);
        if (!am.empty() && IgualSinCaso(resto.substr(0, am.size()), am)) {
          tarde = 0;
          at += am.size();
        } else if (!pm.empty() && IgualSinCaso(resto.substr(0, pm.size()), pm)) {
          tarde = 1;
          at += pm.size();
        } else {
          ok = false;
        }
        break;
      }
      case '%': ok = at < text.size() && text[at++] == '%'; break;
      default: ok = false;  // a field this reader does not know
    }
    if (!ok) return std::nullopt;
  }
  // Leftover text is refused, and so is a pattern that supplied no day, month or year.
  if (at != text.size() || dia < 0 || mes < 0 || anio < 1) return std::nullopt;
  if (doce) {
    // A 12-hour time without a designator is ambiguous, so it is refused rather than guessed.
    if (hora < 1 || hora > 12 || tarde < 0) return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives 12
    // and 7 PM gives 19.
    hora = hora % 12 + (tarde == 1 ? 12 : 0);
  } else if (tarde == 1 && hora < 12) {
    // A 24-hour pattern may carry a designator as well: 7 PM becomes 19, while 19 PM is left
    // alone.
    hora += 12;
  }
  if (hora > 23 || minuto > 59 || segundo > 59) return std::nullopt;
  const year_month_day fecha{year{anio}, month{static_cast<unsigned>(mes)}, day{static_cast<unsigned>(dia)}};
  // Catches days the month does not have, such as 02/30, and months beyond 12.
  if (!fecha.ok()) return std::nullopt;
  return sys_days(fecha) + hours{hora} + minutes{minuto} + seconds{segundo};
}

}  // namespace puntos
