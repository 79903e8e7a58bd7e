#pragma once
// The livery of one team's car in one class: the body texture it races with and the body colour
// picked from the car store's colour table. The race paints every car of the field with its
// team's record, the car-development scene paints the show car with it, and the livery editor
// changes it (a gallery picture as the body texture, another colour, or back to the defaults).
//
// The chosen colour is kept under the record's own key in the preferences store; the chosen
// picture is kept as a PNG file in the data folder, named from the class and the team only.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Material;
struct Texture;
}  // namespace engine

class Coche {
 public:
  using Textura = std::shared_ptr<engine::Texture>;

  static constexpr int numero_colores_carroceria = 10;  // entries of the body-colour table
  // The body material's property that takes the livery picture.
  static constexpr std::string_view propiedad_textura_librea = "_DecTex";

  // Class c (0-2), team p (0 the user's team, k the computer car of race index k), whether the
  // team's texture may be replaced by a gallery picture. Reads the saved colour (team mod 10 when
  // none is saved).
  Coche(int indice_coche, int indice_piloto, bool textura_editable);

  // The class's default body texture becomes both the default and the texture in use; an editable
  // record then takes the team's stored picture instead, when one can be read.
  void EstablecerTexturas(Textura textura_predeterminada);
  // Back to the class's default texture and the team's default colour (stored); the team's stored
  // picture file is deleted.
  void ResetearCarroceria();

  // Stores colour index `indice_color` (0-9) as the team's colour; the team argument is not used,
  // the record knows its own team. An index outside the colour table is refused.
  void SetIndiceColorCarroceriaGuardado(int indice_color, int indice_equipo);
  // The saved colour index; a stored value outside the colour table reads as the default.
  int GetIndiceColorCarroceriaGuardado() const;

  const Textura& GetTexturaCarroceria() const { return textura_carroceria; }
  // The picture the team's car wears on the track and in the garage: the player's imported
  // picture when the team has one; otherwise the team's own race livery (its colours of stripes,
  // its sponsors and its race number), so the field can be told apart; the class's default when
  // no such livery exists.
  Textura GetTexturaPintada() const;
  void SetTexturaCarroceria(Textura textura) { textura_carroceria = std::move(textura); }
  int GetIndiceColorCarroceria() const { return indice_color_carroceria; }
  bool GetTexturaEditable() const { return textura_editable; }
  // Drops both textures (the record keeps its class, team and colour).
  void LiberarTexturasCarroceria();

  // Paints a body material with this livery: the picture it wears (GetTexturaPintada) as its decal
  // ("_DecTex") and the colour from the body-colour table as its tint ("_Color").
  void PintarMaterial(engine::Material& material) const;

  // The record's colour key, "IndiceColorCarroceriaCoche_<class>_Piloto_<team>".
  std::string ClaveColorCarroceria() const;

  int indice_coche;
  int indice_piloto;
  bool textura_editable;
  Textura textura_carroceria_predeterminada;
  Textura textura_carroceria;
  int indice_color_carroceria_predeterminado;
  int indice_color_carroceria;
};
