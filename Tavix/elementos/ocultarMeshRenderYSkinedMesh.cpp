/*
 * Switches the collected renderers on or off and remembers the last state asked for in
 * v_esVisible. Start, mostrar and ocultar all go through Cambiar, which works on the two lists
 * that Recoger fills.
 */
#include "Tavix/elementos/ocultarMeshRenderYSkinedMesh.h"
#include "Tavix/Mensajes.h"

namespace puntos {

ocultarMeshRenderYSkinedMesh::ocultarMeshRenderYSkinedMesh() {
  receive(mensajes::kMostrar, &ocultarMeshRenderYSkinedMesh::mostrar);
  receive(mensajes::kOcultar, &ocultarMeshRenderYSkinedMesh::ocultar);
}

void ocultarMeshRenderYSkinedMesh::Start() {
  // Needed for the hiding branch, since ocultar does not collect by itself.
  Recoger();
  if (v_esVisible) {
    mostrar();
  } else {
    ocultar();
  }
}

void ocultarMeshRenderYSkinedMesh::mostrar() {
  Recoger();
  Cambiar(true);
  v_esVisible = true;
}

void ocultarMeshRenderYSkinedMesh::ocultar() {
  Cambiar(false);
  // Kept even when nothing has been collected yet: a call before Start finds empty lists, but
  // Start then reads this flag and hides.
  v_esVisible = false;
}

void ocultarMeshRenderYSkinedMesh::Recoger() {
  // Emptied first, so that collecting again does not list a renderer twice.
  v_meshRenderes.clear();
  for (MeshRenderer* r : owner().GetComponentsInChildren<MeshRenderer>(true)) v_meshRenderes.emplace_back(r);
  v_skinnedMeshRenderes.clear();
  for (SkinnedMeshRenderer* r : owner().GetComponentsInChildren<SkinnedMeshRenderer>(true))
    v_skinnedMeshRenderes.emplace_back(r);
}

void ocultarMeshRenderYSkinedMesh::Cambiar(bool encendido) {
  // A renderer destroyed since it was collected reads as empty and is skipped.
  for (const Ref<MeshRenderer>& r : v_meshRenderes) {
    if (r) r->SetEnabled(encendido);
  }
  for (const Ref<SkinnedMeshRenderer>& r : v_skinnedMeshRenderes) {
    if (r) r->SetEnabled(encendido);
  }
}

}  // namespace puntos
