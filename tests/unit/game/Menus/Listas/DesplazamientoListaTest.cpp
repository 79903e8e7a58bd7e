// Which rows of a long list a panel of fixed rows shows: a page at a time (one row less than it
// shows), or row by row under a dragging hand, never past either end.

#include "game/Menus/DesplazamientoLista.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DesplazamientoLista, APageMovesOneRowLessThanItShowsAndStopsAtTheEnds) {
  DesplazamientoLista d;
  d.Reiniciar(30, 13);
  EXPECT_EQ(d.Primera(), 0);
  EXPECT_EQ(d.Ultima(), 12);
  EXPECT_FALSE(d.PuedeSubir());
  EXPECT_FALSE(d.Subir());
  EXPECT_TRUE(d.Bajar());
  EXPECT_EQ(d.Primera(), 12) << "the last row seen is the first one now";
  EXPECT_TRUE(d.Bajar());
  EXPECT_EQ(d.Primera(), 17) << "the last page ends on the last row";
  EXPECT_EQ(d.Ultima(), 29);
  EXPECT_FALSE(d.PuedeBajar());
  EXPECT_FALSE(d.Bajar());
  EXPECT_TRUE(d.Subir());
  EXPECT_EQ(d.Primera(), 5);

  struct Caso {
    int total, visibles;
    bool puede_bajar;
    int ultima;
  };
  const Caso casos[] = {{5, 13, false, 4}, {13, 13, false, 12}, {14, 13, true, 12}, {0, 13, false, -1}, {3, 1, true, 0}};
  for (const Caso& c : casos) {
    d.Reiniciar(c.total, c.visibles);
    EXPECT_EQ(d.PuedeBajar(), c.puede_bajar) << c.total << " rows in " << c.visibles;
    EXPECT_EQ(d.Ultima(), c.ultima) << c.total << " rows in " << c.visibles;
  }
  d.Reiniciar(3, 1);
  EXPECT_TRUE(d.Bajar()) << "a panel of one row still moves a row a page";
  EXPECT_EQ(d.Primera(), 1);
}

TEST(DesplazamientoLista, ADragMovesWholeRowsWithTheHandAndDoesNotPileUpAtAnEnd) {
  DesplazamientoLista d;
  d.Reiniciar(30, 10);
  EXPECT_FALSE(d.Arrastrar(-30.0f, 40.0f)) << "less than a row";
  EXPECT_TRUE(d.Arrastrar(-30.0f, 40.0f)) << "the two together make a row";
  EXPECT_EQ(d.Primera(), 1);
  EXPECT_TRUE(d.Arrastrar(-100.0f, 40.0f)) << "with the 20 left over from before: three rows";
  EXPECT_EQ(d.Primera(), 4);
  EXPECT_TRUE(d.Arrastrar(170.0f, 40.0f)) << "down again, back to the start";
  EXPECT_EQ(d.Primera(), 0);
  // Held against the top, pulling further down is lost: the first push up moves at once.
  EXPECT_FALSE(d.Arrastrar(400.0f, 40.0f));
  EXPECT_TRUE(d.Arrastrar(-40.0f, 40.0f));
  EXPECT_EQ(d.Primera(), 1);
  EXPECT_FALSE(d.Arrastrar(-40.0f, 0.0f));
  EXPECT_FALSE(d.Arrastrar(std::numeric_limits<float>::quiet_NaN(), 40.0f));
  EXPECT_EQ(d.Primera(), 1);
}

}  // namespace
