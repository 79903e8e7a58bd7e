/*
 * Runs five small jobs through ProcesosTrabajo::Ejecutar, first with one process and then with
 * three, so that jobs outnumber processes both times. Trabajo succeeds, fails or dies according to
 * its index, and the callback gathers the results in a map for checking.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <ostream>
#include <string>

#include "corvanta-sim/ProcesosTrabajo.hpp"

namespace {

using sim::ProcesosTrabajo;

// Job 1 fails, job 3 dies by a signal no handler can catch; the others write what they are.
int Trabajo(int i, std::ostream& out, std::ostream& err) {
  if (i == 1) {
    err << "warming up\nthe tyres burst\n";
    return 3;
  }
  // Needs a process of its own: raised in the test's process, it would end the whole test program.
  if (i == 3) std::raise(SIGKILL);
  out << "job " << i;
  // Past a pipe's buffer: the parent reads while the worker writes.
  out << std::string(200000, 'x');
  return 0;
}

}  // namespace

TEST(ProcesosTrabajo, EveryJobIsReportedOnceAndAFailedOneTakesOnlyItselfDown) {
  for (int procesos : {1, 3}) {
    SCOPED_TRACE(procesos);
    std::map<int, ProcesosTrabajo::Resultado> resultados;
    ProcesosTrabajo::Ejecutar(5, procesos, Trabajo, [&](const ProcesosTrabajo::Resultado& r) {
      // emplace refuses an index it already holds, which exposes a second report.
      EXPECT_TRUE(resultados.emplace(r.indice, r).second) << "job " << r.indice << " reported twice";
    });
    // Must come before the lookups, as operator[] would quietly insert an empty result for a job
    // not reported.
    ASSERT_EQ(resultados.size(), 5u);
    for (int i : {0, 2, 4}) {
      const ProcesosTrabajo::Resultado& r = resultados[i];
      EXPECT_TRUE(r.Correcto()) << r.Descripcion();
      EXPECT_EQ(r.salida, "job " + std::to_string(i) + std::string(200000, 'x'));
      EXPECT_TRUE(r.errores.empty());
    }
    EXPECT_FALSE(resultados[1].Correcto());
    EXPECT_EQ(resultados[1].codigo, 3);
    EXPECT_EQ(resultados[1].errores, "warming up\nthe tyres burst\n");
    EXPECT_EQ(resultados[1].Descripcion(), "exit code 3");
    EXPECT_FALSE(resultados[3].Correcto());
    EXPECT_EQ(resultados[3].senal, SIGKILL);
    EXPECT_NE(resultados[3].Descripcion().find("killed by signal"), std::string::npos);
  }
}
