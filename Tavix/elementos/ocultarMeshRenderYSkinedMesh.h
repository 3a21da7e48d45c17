#pragma once
// ocultarMeshRenderYSkinedMesh: a switch that hides and shows every mesh
// renderer and skinned mesh renderer on its object and below it.
//
// When it starts it collects both kinds (also those on objects inactive at
// the time, so a hidden object switched on later stays hidden), then shows
// them when v_esVisible, hides them otherwise. mostrar() collects again (so
// meshes added since are found) and switches every renderer on; ocultar()
// switches the collected ones off. Only the renderers are switched: the
// objects stay active and keep working. Both are receivers too.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace puntos {

class ocultarMeshRenderYSkinedMesh final : public ComponentOf<ocultarMeshRenderYSkinedMesh> {
 public:
  ocultarMeshRenderYSkinedMesh();

  bool v_esVisible = true;
  std::vector<Ref<MeshRenderer>> v_meshRenderes;
  std::vector<Ref<SkinnedMeshRenderer>> v_skinnedMeshRenderes;

  void mostrar();
  void ocultar();

  void Start() override;

 private:
  void Recoger();
  void Cambiar(bool encendido);
};

}  // namespace puntos
