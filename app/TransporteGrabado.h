#pragma once
// The network of a scripted screen that shows an online panel: requests
// whose address holds a recorded fragment get that fragment's answer at once
// (the status, its status line and its text, as the service would send
// them); any other request fails as if nothing listened. So a screen reaches
// the profile or the sign-in error through the game's own flow, with no
// service running and nothing leaving the machine.

#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace puntos {

class TransporteGrabado final : public HttpTransport {
 public:
  struct Respuesta {
    std::string fragmento;  // part of the request's address
    HttpOutcome respuesta;
  };

  explicit TransporteGrabado(std::vector<Respuesta> respuestas) : respuestas_(std::move(respuestas)) {}

  void Start(HttpRequest request, std::function<void(HttpOutcome)> done) override {
    for (const Respuesta& r : respuestas_) {
      if (request.url.find(r.fragmento) != std::string::npos) {
        done(r.respuesta);
        return;
      }
    }
    HttpOutcome nada;
    nada.transportError = "Could not connect to server";
    done(std::move(nada));
  }

 private:
  std::vector<Respuesta> respuestas_;
};

}  // namespace puntos
