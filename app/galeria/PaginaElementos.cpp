// Gallery page of the element rules and the small scene helpers: a fire /
// plant / water rules table played with buttons (press two elements, see who
// wins), the log JSON printer on two samples, and three figures whose meshes
// the hide/show switch turns off and on while their animations, started at
// random points, run at a held speed.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Tavix/Mensajes.h"
#include "Tavix/elementos/JsonTavix.h"
#include "Tavix/elementos/animatorInicioRandom.h"
#include "Tavix/elementos/juegoConElementos.h"
#include "Tavix/elementos/ocultarMeshRenderYSkinedMesh.h"
#include "Tavix/elementos/velocidadAnimatorPersonalizadaTavix.h"
#include "Tavix/idioma/RecursoIdiomas.h"
#include "Tavix/idioma/idiomaV2.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Animator.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_elementos {
namespace {

using namespace galeria;

struct Clase {
  const char* nombre;  // as the rules and the log spell it
  const char* texto;   // its translation id
  Color color;
};
const Clase kClases[] = {
    {"fuego", "galElemFuego", Color::FromRgb(0xD55E00)},
    {"planta", "galElemPlanta", Color::FromRgb(0x009E73)},
    {"agua", "galElemAgua", Color::FromRgb(0x0072B2)},
};

const char* const kJsonEjemplo = R"({"jugador":"Ana","poderes":{"fuego":2,"agua":1},"monedas":150})";
const char* const kJsonLlave = R"(},{"id":7,"ok":true})";

// The gallery draws no world, so this shows the page's world meshes on UI
// images inside a viewport row: each image sits where its renderer's placing
// transform is (70 reference pixels per world unit, the world's origin at the
// row's centre) and shows only while the renderer is switched on and its
// object active.
struct VisorMallas : ComponentOf<VisorMallas> {
  static constexpr float kPixelesPorUnidad = 70;
  std::vector<std::pair<Ref<Renderer>, Ref<Image>>> vistas;
  void Update() override {
    for (auto& [r, imagen] : vistas) {
      if (!r || !imagen) continue;
      imagen->SetEnabled(r->IsActiveAndEnabled());
      const Affine2 m = r->placement().LocalToWorld();
      auto* rt = imagen->owner().GetComponent<RectTransform>();
      const Vec2 centro{m.tx * kPixelesPorUnidad, -m.ty * kPixelesPorUnidad};  // y down on the canvas
      const float w = std::hypot(m.a, m.c) * kPixelesPorUnidad / 2;
      const float h = std::hypot(m.b, m.d) * kPixelesPorUnidad / 2;
      rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
      rt->offsetMin = {centro.x - w, centro.y - h};
      rt->offsetMax = {centro.x + w, centro.y + h};
      imagen->color = r->color;
      imagen->sprite = r->texture;
    }
  }
};

// Bobs a figure's hip bone with its animator's round, so the skinned body
// and the hat on the bone move with the animation.
struct Balanceo : ComponentOf<Balanceo> {
  Ref<Animator> animador;
  Ref<SceneObject> cadera;
  void Update() override {
    if (!animador || !cadera) return;
    const double fase = animador->cycle() * 2 * 3.14159265358979;
    cadera->transform().localPosition.y = static_cast<float>(-0.5 + 0.25 * std::sin(fase));
  }
};

// The two elements pressed so far.
struct Duelo {
  int a = -1, b = -1;
  int ventaja = 0;
};

std::string Traducido(Engine& e, const char* id) { return idiomaV2::textoTraducido(e, id); }

void Construir(PaginaGaleria& p) {
  Engine& e = p.engine();
  Scene& s = p.scene();
  p.Objeto("Idioma").AddComponent<idiomaV2>(LeerRecursoIdiomas(CarpetaAssets(), e.logger()).value_or(""),
                                            IdiomasDelJuego());

  // The rules, spelled in mixed case: they match whatever the case.
  auto& reglas = p.Objeto("Reglas").AddComponent<juegoConElementos>(std::vector<puntos::Elemento>{
      {"Fuego", "circle", {"PLANTA"}}, {"planta", "circle", {"Agua"}}, {"AGUA", "circle", {"fuego"}}});
  Duelo& duelo = GuardarEnPagina<Duelo>(p, "Duelo");
  const auto pulsar = [&duelo, &reglas](int k) {
    if (duelo.a < 0 || duelo.b >= 0) {
      duelo = {k, -1, 0};
      return;
    }
    duelo.b = k;
    duelo.ventaja = reglas.VentajaA(kClases[duelo.a].nombre, kClases[k].nombre);
  };

  p.Etiqueta(Traducido(e, "galElemIntro"), 70);
  // The rules table: each element's button, and under it what it beats.
  SceneObject& tabla = p.Fila(220);
  for (int k = 0; k < 3; ++k) {
    SceneObject& columna = Columna(s, kClases[k].nombre, tabla, k, 3, kEspacio);
    // The button wears its element's colour.
    SceneObject& boton = galeria::Elemento(s, "Boton", columna, {0, 0}, {1, 0}, {0, 0}, {0, 110});
    p.Boton(boton, Traducido(e, kClases[k].texto), [pulsar, k] { pulsar(k); });
    boton.GetComponent<Image>()->color = kClases[k].color;
    boton.GetComponentInChildren<Text>()->color = kPapel;
    const puntos::Elemento& regla = reglas.ReglasElementos[static_cast<std::size_t>(k)];
    std::string vence = Traducido(e, "galElemVence");
    for (const Clase& c : kClases) {
      if (reglas.GanaElementoA(regla.NombreElemento, c.nombre)) vence += " " + Traducido(e, c.texto);
    }
    Text& t =
        Letrero(galeria::Elemento(s, "Vence", columna, {0, 0}, {1, 1}, {0, 112}, {0, 0}), vence, kLetraPequena, kGris);
    t.wrap = true;
    t.minFontSize = kLetraPequena;
  }
  Engine* motor = &e;
  p.Vivo(
      [&duelo, motor] {
        Engine& en = *motor;
        if (duelo.a < 0) return Traducido(en, "galElemElige");
        const std::string a = Traducido(en, kClases[duelo.a].texto);
        if (duelo.b < 0) return a + " " + Traducido(en, "galElemContra") + " … " + Traducido(en, "galElemSegundo");
        const std::string b = Traducido(en, kClases[duelo.b].texto);
        std::string resultado = a + " " + Traducido(en, "galElemContra") + " " + b + ": ";
        if (duelo.ventaja > 0) resultado += a + " " + Traducido(en, "galElemVence") + " " + b;
        if (duelo.ventaja < 0) resultado += b + " " + Traducido(en, "galElemVence") + " " + a;
        if (duelo.ventaja == 0) resultado += Traducido(en, "galElemNadie");
        return resultado + " (VentajaA " + std::to_string(duelo.ventaja) + ")";
      },
      130);
  // A first bout, as the buttons play it.
  pulsar(0);
  pulsar(1);

  // The log JSON printer; tabs shown as wide spaces.
  std::string& muestra = GuardarEnPagina<std::string>(p, "Muestra", kJsonEjemplo);
  p.Botones({{Traducido(e, "galElemJson"), [&muestra] { muestra = kJsonEjemplo; }},
             {Traducido(e, "galElemJsonLlave"), [&muestra] { muestra = kJsonLlave; }}},
            100);
  Text& json = p.Vivo(
      [&muestra] {
        std::string salida;
        for (char c : JsonTavix::ToJsonPrettyLog(muestra)) {
          if (c == '\t') {
            salida += "\u2003\u2003";
          } else {
            salida += c;
          }
        }
        return salida;
      },
      300);
  json.alignment = TextAlignment::TopLeft;

  // Three figures of the three elements: a skinned body on a bobbing hip
  // bone and a hat on that bone, each animation started at a random point.
  SceneObject& figuras = p.Objeto("Figuras");
  SceneObject& visor = p.Fila(200);
  Imagen(visor, "", kFondoClaro);
  auto& vista = visor.AddComponent<VisorMallas>();
  for (int k = 0; k < 3; ++k) {
    SceneObject& figura = s.CreateObject(kClases[k].nombre, &figuras);
    figura.transform().localPosition = {-5.f + 5.f * static_cast<float>(k), 0, 0};
    Animator& animador = figura.AddComponent<Animator>();
    animador.AddState(animatorInicioRandom::kEstado, 1.2);
    figura.AddComponent<animatorInicioRandom>();
    figura.AddComponent<velocidadAnimatorPersonalizadaTavix>();
    SceneObject& cadera = s.CreateObject("Cadera", &figura);
    SceneObject& sombrero = s.CreateObject("Sombrero", &cadera);
    sombrero.transform().localPosition = {0, 0.75f, 0};
    sombrero.transform().localScale = {0.6f, 0.6f, 1};
    cadera.transform().localScale = {1.2f, 1.2f, 1};
    auto& cuerpo = figura.AddComponent<SkinnedMeshRenderer>("cuerpo", "circle", kClases[k].color);
    cuerpo.rootBone = cadera;
    auto& gorro = sombrero.AddComponent<MeshRenderer>("sombrero", "estrella", Color::FromRgb(0xF0E442));
    auto& balanceo = figura.AddComponent<Balanceo>();
    balanceo.animador = animador;
    balanceo.cadera = cadera;
    for (Renderer* r : std::initializer_list<Renderer*>{&cuerpo, &gorro}) {
      SceneObject& o = galeria::Elemento(s, r->mesh, visor);
      vista.vistas.emplace_back(*r, Imagen(o, r->texture, r->color));
    }
  }
  auto& interruptor = figuras.AddComponent<ocultarMeshRenderYSkinedMesh>();
  float& velocidad = GuardarEnPagina<float>(p, "Velocidad", 1.f);
  p.Botones({{Traducido(e, "galElemMostrar"), [&figuras] { figuras.SendMessage(mensajes::kMostrar); }},
             {Traducido(e, "galElemOcultar"), [&figuras] { figuras.SendMessage(mensajes::kOcultar); }},
             {Traducido(e, "galElemVelocidad"),
              [&figuras, &velocidad] {
                velocidad = velocidad >= 2 ? 0.5f : velocidad * 2;
                figuras.BroadcastMessage(mensajes::kSetNuevaVelocidadAnimator, velocidad);
              }}},
            100);
  p.Vivo(
      [&interruptor, &velocidad, motor] {
        int encendidos = 0, total = 0;
        for (const auto& r : interruptor.v_meshRenderes) total += 1, encendidos += r && r->enabled();
        for (const auto& r : interruptor.v_skinnedMeshRenderes) total += 1, encendidos += r && r->enabled();
        char x[16];
        std::snprintf(x, sizeof x, "%.1f", static_cast<double>(velocidad));
        return Traducido(*motor, "galElemMallas") + ": " + std::to_string(encendidos) + "/" + std::to_string(total) +
               " · " + Traducido(*motor, "galElemVelocidad") + " ×" + x;
      },
      80);
}

[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"elementos", "juegoConElementos", "Element rules, log JSON, mesh switch", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_elementos
