#pragma once
// Which rows of a long list a panel of fixed rows shows (the race log of the race report, its lap
// table): the first row shown, moved a page at a time by the panel's arrows, or row by row as the
// player drags the list. The page moves by one row less than it shows, so the row at the edge
// stays in view and the player keeps their place.

class DesplazamientoLista {
 public:
  // A list of `total` rows in a panel of `visibles` rows, shown from its first row.
  void Reiniciar(int total, int visibles);
  // A page back or on; false when it was already at that end.
  bool Subir();
  bool Bajar();
  // The pointer moved `desplazamiento` canvas units down the list while dragging it (a list drags
  // with the hand: moving up shows later rows); every `alto_fila` of it moves a row. True when the
  // first row shown changed.
  bool Arrastrar(float desplazamiento, float alto_fila);

  int Primera() const { return primera_; }
  int Total() const { return total_; }
  int Visibles() const { return visibles_; }
  // The last row shown, from 0; Primera() - 1 when there is none.
  int Ultima() const;
  bool PuedeSubir() const { return primera_ > 0; }
  bool PuedeBajar() const { return primera_ < Maxima(); }

 private:
  int Maxima() const;
  bool Ir(int primera);

  int total_ = 0;
  int visibles_ = 1;
  int primera_ = 0;
  float arrastre_ = 0.0f;  // drag not yet turned into whole rows
};
