// Fuzzes the game server's request handling: the input is raw bytes off the wire, read
// by Beast's request parser with the server's header and body limits, and every request
// it completes goes through the router (a fake verifier: "tok-<name>" is user <name>;
// an in-memory store with small seeded boards that persists across inputs).
// Checks: every answer is JSON with a status from 200 to 503, refusals carry an "error"
// text, single answers hold only strings, and every board string stays well formed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "server/Asio.h"
#include "server/MemoryStorage.h"
#include "server/Router.h"
#include "server/SalasConfig.h"

namespace {

using namespace puntos::server;

void Require(bool condition) {
  if (!condition) std::abort();
}

class Fake final : public TokenVerifier {
 public:
  Verification Verify(std::string_view t) override {
    if (t.size() > 4 && t.substr(0, 4) == "tok-") return {Verification::Outcome::kValid, std::string(t.substr(4))};
    return {Verification::Outcome::kInvalid, {}};
  }
};

struct World {
  MemoryStorage storage;
  Fake verifier;
  Router router{storage, verifier, [] { return std::string("2030-01-01T00:00:00Z"); }};
  World() {
    const SalasConfig c = SalasConfig::Parse(R"({
      "salas": [{"id": 1, "nombre_codigo": "f", "regla_max_tablero": 4, "regla_max_tiempo_jugada": 1,
                 "regla_min_puntos": 0, "regla_min_tiempo_activo": 0, "max_tableros": 8}],
      "tableros": [{"id": 10, "sala_id": 1, "x": 3, "y": 3}, {"id": 2, "sala_id": 1, "x": 2, "y": 2}]})");
    storage.Sembrar(c.salas, c.tableros);
  }
};

void CheckBoards(Storage& s) {
  for (const TableroEstado& e : s.TablerosDeSala(1)) {
    if (!e.juego) continue;
    const std::string& t = e.juego->tablero;
    std::size_t bars = 0, commas = 0;
    for (char c : t) {
      bars += c == '|';
      commas += c == ',';
    }
    Require(bars == static_cast<std::size_t>(e.tablero.x * e.tablero.y) && commas == 2 * bars && t.back() == '|');
    Require(e.juego->turno == 1 || e.juego->turno == 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (int requests = 0; requests < 8 && !input.empty(); ++requests) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(8 * 1024);
    parser.body_limit(Router::kBodyLimit);
    parser.eager(true);
    boost::system::error_code ec;
    const std::size_t used = parser.put(asio::buffer(input.data(), input.size()), ec);
    if (ec || !parser.is_done()) {
      if (!parser.is_done() && !ec) parser.put_eof(ec);
      if (!parser.is_done()) return 0;
    }
    input.remove_prefix(used);
    const Response res = world.router.HandleRequest(parser.get());
    const int status = res.result_int();
    Require(status >= 200 && status <= 503);
    const nlohmann::json body = nlohmann::json::parse(res.body(), nullptr, false);
    Require(!body.is_discarded());
    if (status >= 400) {
      Require(body.is_object() && body.contains("error") && body["error"].is_string());
    } else if (body.is_object()) {
      for (const auto& [name, value] : body.items()) Require(value.is_string());
    } else {
      Require(body.is_array());
    }
    if (used == 0) break;
  }
  CheckBoards(world.storage);
  return 0;
}
