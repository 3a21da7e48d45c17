// The kit gallery as a screen the game can open on (`--open galeria[:PAGE]`).
// It lives with the pages, so a build that leaves them out (the page in the
// browser) has no gallery screen rather than an empty one.
#include "app/Aperturas.h"
#include "app/galeria/Galeria.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace puntos {

namespace {

// The kit gallery is a scene of its own; the game scene's screens register
// themselves in their files (app/PantallaJuego.h).
[[maybe_unused]] const bool registradaGaleria =
    RegistrarApertura({"galeria", "galeria[:PAGE]  the kit gallery: its index, or one live page of a kit component",
                       [](std::string_view a) {
                         if (a.empty() || BuscarPaginaGaleria(a)) return std::string();
                         std::string error = "no page \"" + std::string(a) + "\" (pages:";
                         for (const EntradaGaleria* p : PaginasGaleria()) error += " " + p->nombre;
                         return error + ")";
                       },
                       [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
                         if (!o.idioma.empty()) s.engine().preferences().SetString("idiomaV2", o.idioma);
                         RegistrarEscenasGaleria(s.engine());
                         ConstruirGaleria(s, a);
                       }});

}  // namespace

}  // namespace puntos
