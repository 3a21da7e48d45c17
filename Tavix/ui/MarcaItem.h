#pragma once
// Base of the marks laid over an item icon, bloqueado (locked) and equipado
// (equipped). Both show or hide the image of their own object by its alpha,
// keeping red, green and blue; without an image they do nothing. The id and
// the three kind flags describe the item marked and are read by nobody here.
//
// "mostrar" and "ocultar" are also by-name messages, so a store can switch
// every mark below an item at once.

#include "Tavix/Mensajes.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace puntos {

template <class Self>
class MarcaItem : public ComponentOf<Self> {
 public:
  int id = 0;
  bool arma = false;
  bool mascota = false;
  bool casa = false;
  Ref<Image> imagen;  // found when the component starts

  void mostrar() { Alfa(1); }
  void ocultar() { Alfa(0); }
  void actuaizar() {}

  void Start() override {
    if (!imagen) imagen = this->owner().template GetComponent<Image>();
  }

 protected:
  MarcaItem() {
    this->receive(mensajes::kMostrar, &MarcaItem::mostrar);
    this->receive(mensajes::kOcultar, &MarcaItem::ocultar);
  }

 private:
  void Alfa(float a) {
    if (!imagen) imagen = this->owner().template GetComponent<Image>();
    if (Image* i = imagen.Get()) i->color.a = a;
  }
};

}  // namespace puntos
