/*
 * Builds the game server's requests and passes the decoded answers on, in two styles. Board calls
 * go through Enviar and Mandar: a 200 answer is parsed and given to the match component that Start
 * found on the same object, and failures are dropped. Rival searches go through PedirRival and the
 * event poll through Eventos, which hand the status to the caller's callback, so the caller
 * decides what comes next. URLs are built from uriBase, which TomarDirecciones sets and
 * SiguienteDireccion moves along the list, so a change of address touches only requests built
 * after it.
 */
#include "game/online/ControladorOnlinePuntosYCajas.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapper.h"

namespace puntos {

namespace {

// The record a bare JSON array is read into once wrapped.
template <class T>
struct ListaJson {
  std::vector<T> Items;
  static constexpr auto JsonFields() { return std::tuple{JsonField{"Items", &ListaJson::Items}}; }
};

// The mapper fills records with named fields, so a bare array gets one around it: "[a,b]" is read
// as { "Items": [a,b]}.
template <class T>
std::vector<T> LeerLista(const std::string& texto) {
  return FromJson<ListaJson<T>>("{ \"Items\": " + texto + "}").Items;
}

// Accepts just the integers that JSON allows as bare numbers: "0", "-12" and "250" pass, while "",
// "-", "+5", "007" and "1.5" do not.
bool EsEnteroDecimal(std::string_view t) {
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  if (t.empty() || (t.size() > 1 && t.front() == '0')) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

ControladorOnlinePuntosYCajas::ControladorOnlinePuntosYCajas() {
  // The identity backend's hooks arrive as by-name messages when the
  // component shares the identity client's object.
  receive(mensajes::kVerificarIdFirebase, &ControladorOnlinePuntosYCajas::VerificarIdFirebase);
  receive(mensajes::kRegistroInternoBackEnd, &ControladorOnlinePuntosYCajas::RegistroInternoBackEnd);
  receive(mensajes::kCerrarSession, &ControladorOnlinePuntosYCajas::CerrarSession);
}

// The stored reference is to a plain component, so the interface is recovered on each use. The
// result is null when Start found no receiver, and the response readers check for that.
IJuegoOnlinePuntosYCajas* ControladorOnlinePuntosYCajas::Receptor() const {
  return dynamic_cast<IJuegoOnlinePuntosYCajas*>(juegoOnlinePuntosYCajas.Get());
}

void ControladorOnlinePuntosYCajas::Start() {
  TableroJuego = owner().GetComponent<Tablero>();
  // Emptied before the search, so that a start that finds no receiver does not keep an old one.
  juegoOnlinePuntosYCajas.Reset();
  for (Component* c : owner().GetComponents<Component>()) {
    if (dynamic_cast<IJuegoOnlinePuntosYCajas*>(c)) {
      // The first component offering the interface wins; later ones are ignored.
      juegoOnlinePuntosYCajas.Reset(c);
      break;
    }
  }
}

// leer gets the raw answer text and the receiver, which may be null. Only a POST gets a key and
// one resend; a GET is sent once.
template <class Leer>
void ControladorOnlinePuntosYCajas::Enviar(bool post, std::string ruta, std::string cuerpo, Leer leer) {
  HttpRequest peticion;
  peticion.url = uriBase + ruta;
  if (post) {
    peticion.method = HttpMethod::Post;
    peticion.body = std::move(cuerpo);
    // The key is made here, once per action, and not in Mandar: a resend copies the whole request,
    // so the server can recognise the repeat and need not apply a move twice.
    peticion.headers = {{"Content-Type", "application/json"}, {"Idempotency-Key", NuevaClave()}};
  }
  Mandar(std::move(peticion), std::move(leer), post ? 1 : 0);
}

template <class Leer>
void ControladorOnlinePuntosYCajas::Mandar(HttpRequest peticion, Leer leer, int reenvios) {
  // The request is not moved away, because the failure handler below keeps a copy for the resend.
  HttpPromise promesa = HttpClient::Of(engine()).Send(peticion);
  Ref<ControladorOnlinePuntosYCajas> self(this);
  promesa.BoundTo(*this)
      .Then([self, leer](const HttpResponse& respuesta) {
        // Any other status that resolves (2xx, 3xx) is dropped.
        if (respuesta.status != 200 || !self) return;
        // A text the mapper cannot read, or a receiver that throws, rejects
        // the request, and rejections are dropped below.
        leer(respuesta.text, self->Receptor());
      })
      // Game-server failures are dropped without a message; a POST whose
      // answer was lost goes once more under the same key.
      .Catch([self, peticion, leer, reenvios](const HttpError& error) {
        // Status 0 means that no answer arrived. A POST starts with one resend, which goes out
        // with none left, so it is sent at most twice; an answer with an error status is not
        // repeated.
        if (error.status == 0 && reenvios > 0 && self) self->Mandar(peticion, leer, reenvios - 1);
      });
}

std::string ControladorOnlinePuntosYCajas::NuevaClave() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string clave;
  // Two draws of 16 hex digits give a key of 32 characters. The lowest digit is written first: a
  // draw of 0x1A begins "a1" and goes on with fourteen zeros.
  for (int k = 0; k < 2; ++k) {
    std::uint64_t v = azar_();
    for (int d = 0; d < 16; ++d, v >>= 4) clave.push_back(kHex[v & 0xF]);
  }
  return clave;
}

void ControladorOnlinePuntosYCajas::ListaSalas() {
  Enviar(false, "/ListaSalas", {}, [](const std::string& texto, IJuegoOnlinePuntosYCajas* r) {
    // Parsed before the receiver is checked, so an unreadable answer is rejected whether or not
    // anyone is listening.
    auto salas = LeerLista<SalaJson>(texto);
    if (r) r->ListaSalasResponse(salas);
  });
}

void ControladorOnlinePuntosYCajas::ListaDeTablerosPorSala(const std::string& idSala) {
  // The id becomes one path segment, so a slash or question mark in it cannot change the route.
  Enviar(false, "/ListaTablerosPorSala/" + CodificarSegmento(idSala), {},
         [](const std::string& texto, IJuegoOnlinePuntosYCajas* r) {
           auto tableros = LeerLista<TableroSalaJson>(texto);
           if (r) r->ListaTablerosSalaResponse(tableros);
         });
}

void ControladorOnlinePuntosYCajas::VerJuego(const std::string& idJuego) {
  Enviar(false, "/VerJuego/" + CodificarSegmento(idJuego), {},
         [](const std::string& texto, IJuegoOnlinePuntosYCajas* r) {
           auto juego = FromJson<VerTableroResponseJson>(texto);
           if (r) r->VerJuegoResponse(juego);
         });
}

void ControladorOnlinePuntosYCajas::Eventos(const std::string& idJuego, std::int32_t desde, Evento evento,
                                            std::function<void(long)> fallo) {
  HttpRequest peticion;
  peticion.url = uriBase + "/Eventos/" + CodificarSegmento(idJuego) + "?una=1";
  // A negative desde leaves the parameter out, so the request names no starting point; 0 is a real
  // value and is sent.
  if (desde >= 0) peticion.url += "&desde=" + std::to_string(desde);
  // This request has a time limit of its own instead of the client's default.
  peticion.timeoutSeconds = kEsperaCanal;
  HttpClient::Of(engine())
      .Send(peticion)
      .BoundTo(*this)
      .Then([evento, fallo](const HttpResponse& respuesta) {
        // Unlike the board calls, a status other than 200 is reported, so the caller can tell that
        // this poll has ended and choose when to ask again.
        if (respuesta.status != 200) {
          if (fallo) fallo(respuesta.status);
          return;
        }
        // Text that has a data line but does not parse throws, which rejects the request and ends
        // in the failure callback below.
        const std::optional<VerTableroResponseJson> leido = LeerEvento(respuesta.text);
        // An answer without a data line is still a success: the callback then gets an empty
        // optional.
        if (evento) evento(leido);
      })
      .Catch([fallo](const HttpError& error) {
        if (fallo) fallo(error.status);
      });
}

// Looks through the lines of an event-stream text and reads the first one that starts with "data:
// ". For ": x\ndata: {}\n" the first line is skipped and "{}" is parsed; later data lines are not
// looked at.
std::optional<VerTableroResponseJson> ControladorOnlinePuntosYCajas::LeerEvento(const std::string& texto) {
  std::string_view resto(texto);
  while (!resto.empty()) {
    const std::size_t fin = resto.find('\n');
    const std::string_view linea = resto.substr(0, fin);
    // A last line without a newline empties the rest, which ends the loop after that line has been
    // checked.
    resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
    if (linea.substr(0, 6) == "data: ") return FromJson<VerTableroResponseJson>(std::string(linea.substr(6)));
  }
  return std::nullopt;
}

// Takes a comma-separated list whole or not at all: one bad entry returns false before uriBase or
// Direcciones is touched. Spaces around an entry and slashes at its end are trimmed, since the
// routes begin with their own slash.
bool ControladorOnlinePuntosYCajas::TomarDirecciones(std::string_view lista) {
  std::vector<std::string> urls;
  // The comparison includes the end, so an empty list or a trailing comma yields an empty entry,
  // which is refused. This also guarantees at least one address once the loop is done.
  for (std::size_t desde = 0; desde <= lista.size();) {
    const std::size_t coma = std::min(lista.find(',', desde), lista.size());
    std::string_view url = lista.substr(desde, coma - desde);
    while (!url.empty() && url.front() == ' ') url.remove_prefix(1);
    while (!url.empty() && (url.back() == ' ' || url.back() == '/')) url.remove_suffix(1);
    const bool http = url.starts_with("http://") || url.starts_with("https://");
    if (!http || url.size() <= std::string_view(url.starts_with("https") ? "https://" : "http://").size()) return false;
    urls.emplace_back(url);
    desde = coma + 1;
  }
  uriBase = urls.front();
  // A single address is not kept as a list, which makes SiguienteDireccion do nothing.
  if (urls.size() > 1) Direcciones = std::move(urls);
  else Direcciones.clear();
  return true;
}

void ControladorOnlinePuntosYCajas::SiguienteDireccion() {
  if (Direcciones.empty()) return;
  auto it = std::find(Direcciones.begin(), Direcciones.end(), uriBase);
  // Goes round in a circle: with a, b and c, b follows a and a follows c. An address that is not
  // in the list leads to the first one. A resend in Mandar keeps the address it was built with.
  uriBase = it == Direcciones.end() || std::next(it) == Direcciones.end() ? Direcciones.front() : *std::next(it);
}

void ControladorOnlinePuntosYCajas::Jugada(const JugadaJson& jugada) {
  Enviar(true, "/Jugada", CuerpoJugada(jugada), [](const std::string& texto, IJuegoOnlinePuntosYCajas* r) {
    auto respuesta = FromJson<JugadaResponseJson>(texto);
    if (r) r->JugadaResponse(respuesta);
  });
}

void ControladorOnlinePuntosYCajas::CrearTablero(const std::string& id, const std::string& x, const std::string& y) {
  Enviar(true, "/CrearTablero", CuerpoCrearTablero(id, x, y),
         [](const std::string& texto, IJuegoOnlinePuntosYCajas* r) {
           auto respuesta = FromJson<CrearTableroResponseJson>(texto);
           if (r) r->CrearTableroResponse(respuesta);
         });
}

void ControladorOnlinePuntosYCajas::CrearJuego(const std::string& id) {
  Enviar(true, "/CrearJuego", CuerpoCrearJuego(id), [](const std::string& texto, IJuegoOnlinePuntosYCajas* r) {
    auto respuesta = FromJson<CrearJuegoResponseJson>(texto);
    if (r) r->CrearJuegoResponse(respuesta);
  });
}

// Common path of the rival calls. A non-empty listo gets the status and whatever could be read,
// for successes and failures alike. There is no resend here: a lost answer arrives as status 0,
// and the caller decides whether to ask again.
void ControladorOnlinePuntosYCajas::PedirRival(HttpMethod metodo, const std::string& ruta, std::string cuerpo,
                                               Listo listo) {
  HttpRequest peticion;
  peticion.method = metodo;
  peticion.url = uriBase + ruta;
  if (metodo == HttpMethod::Post) {
    peticion.body = std::move(cuerpo);
    peticion.headers = {{"Content-Type", "application/json"}, {"Idempotency-Key", NuevaClave()}};
  }
  // A text that does not read is an answer with nothing in it: the caller goes by the status.
  const auto leer = [](const std::string& texto) {
    // Caught here because an exception inside the success handler would reject the request and
    // hide the real status from the caller.
    try {
      return FromJson<RivalResponseJson>(texto);
    } catch (const std::exception&) {
      return RivalResponseJson{};
    }
  };
  HttpClient::Of(engine())
      .Send(peticion)
      .BoundTo(*this)
      .Then([listo, leer](const HttpResponse& respuesta) {
        if (listo) listo(respuesta.status, leer(respuesta.text));
      })
      .Catch([listo, leer](const HttpError& error) {
        // Error answers are read too, since their body can carry the error text that the caller
        // shows or sorts by.
        if (listo) listo(error.status, leer(error.text));
      });
}

void ControladorOnlinePuntosYCajas::PartidaRapida(std::int32_t tamanio, const std::string& skin, Listo listo) {
  // The size goes out as a number; JsonString quotes and escapes the skin id.
  PedirRival(HttpMethod::Post, "/PartidaRapida",
             "{\"tamanio\":" + std::to_string(tamanio) + ",\"skinId\":" + JsonString(skin) + "}", std::move(listo));
}

void ControladorOnlinePuntosYCajas::Invitar(std::int32_t tamanio, const std::string& skin, Listo listo) {
  PedirRival(HttpMethod::Post, "/Invitar",
             "{\"tamanio\":" + std::to_string(tamanio) + ",\"skinId\":" + JsonString(skin) + "}", std::move(listo));
}

void ControladorOnlinePuntosYCajas::Unirse(const std::string& codigo, const std::string& skin, Listo listo) {
  PedirRival(HttpMethod::Post, "/Unirse", "{\"codigo\":" + JsonString(codigo) + ",\"skinId\":" + JsonString(skin) + "}",
             std::move(listo));
}

void ControladorOnlinePuntosYCajas::Espera(Listo listo) {
  // The same path serves both sides of waiting: GET asks how the wait stands, DELETE in
  // CancelarEspera leaves it.
  PedirRival(HttpMethod::Get, "/Espera", {}, std::move(listo));
}

void ControladorOnlinePuntosYCajas::CancelarEspera(Listo listo) {
  PedirRival(HttpMethod::Delete, "/Espera", {}, std::move(listo));
}

void ControladorOnlinePuntosYCajas::Revancha(const std::string& idTablero, bool acepta, Listo listo) {
  // Accepting is the default and is not written: board 12 gives {"idTablero":12}, and a refusal
  // gives {"idTablero":12,"acepta":false}.
  PedirRival(HttpMethod::Post, "/Revancha",
             "{\"idTablero\":" + NumeroJson(idTablero) + (acepta ? "}" : ",\"acepta\":false}"), std::move(listo));
}

void ControladorOnlinePuntosYCajas::VerificarIdFirebase(const std::string&) {
  throw std::logic_error("not implemented");
}

void ControladorOnlinePuntosYCajas::RegistroInternoBackEnd(const FirebaseWebAuthUserTavix&) {
  throw std::logic_error("not implemented");
}

void ControladorOnlinePuntosYCajas::CerrarSession() { throw std::logic_error("not implemented"); }

// The record holds its numbers as text, so ids and coordinates pass through NumeroJson and come
// out bare when they are integers, while raya and skinId are quoted even if they look like
// numbers.
std::string ControladorOnlinePuntosYCajas::CuerpoJugada(const JugadaJson& jugada) {
  return "{\"idTablero\":" + NumeroJson(jugada.idTablero) + ",\"x\":" + NumeroJson(jugada.x) +
         ",\"y\":" + NumeroJson(jugada.y) + ",\"raya\":" + JsonString(jugada.raya) +
         ",\"skinId\":" + JsonString(jugada.skinId) + "}";
}

std::string ControladorOnlinePuntosYCajas::CuerpoCrearTablero(const std::string& id, const std::string& x,
                                                              const std::string& y) {
  // The room's id travels as sala_id here, whereas CuerpoCrearJuego sends its id as idTablero.
  return "{\"sala_id\":" + NumeroJson(id) + ",\"x\":" + NumeroJson(x) + ",\"y\":" + NumeroJson(y) + "}";
}

std::string ControladorOnlinePuntosYCajas::CuerpoCrearJuego(const std::string& id) {
  return "{\"idTablero\":" + NumeroJson(id) + "}";
}

// Percent-encodes text for use as one path segment, byte by byte: "a/b.c" becomes "a%2Fb%2Ec", and
// a UTF-8 "é" becomes "%C3%A9".
std::string ControladorOnlinePuntosYCajas::CodificarSegmento(std::string_view texto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(texto.size());
  for (char c : texto) {
    // Without the unsigned cast, bytes above 127 could be negative and index outside the digit
    // table.
    const auto b = static_cast<unsigned char>(c);
    // "." is encoded too, so that no id reads as a "." or ".." segment.
    const bool libre =
        (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_' || b == '~';
    if (libre) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0xF]);
    }
  }
  return out;
}

// Writes "15" as 15 but "015" or "abc" as a quoted string, so the body stays valid JSON whatever
// the text holds.
std::string ControladorOnlinePuntosYCajas::NumeroJson(std::string_view texto) {
  return EsEnteroDecimal(texto) ? std::string(texto) : JsonString(texto);
}

}  // namespace puntos
