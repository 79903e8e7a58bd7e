#pragma once
// A fresh engine without the game's scenes, in which a test builds a scene of its own and loads
// it; and a capture of the development log.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "tests/support/Harness.hpp"

namespace pista_test {

inline testing_support::Harness::Options OpcionesHarness() {
  testing_support::Harness::Options o;
  o.install_game = false;
  return o;
}

class EscenaPrueba : public ::testing::Test {
 protected:
  EscenaPrueba() : harness_(OpcionesHarness()) {}

  // Registers the builder under a test scene name and loads it.
  void Cargar(std::function<void(engine::Scene&)> constructor) {
    harness_.engine().scenes().Register("EscenaPrueba", std::move(constructor));
    ASSERT_TRUE(harness_.Load("EscenaPrueba"));
  }

  testing_support::Harness& harness() { return harness_; }
  engine::Engine& engine() { return harness_.engine(); }
  engine::Scene& scene() { return harness_.scene(); }

 private:
  testing_support::Harness harness_;
};

// Collects every development log line while alive.
class CapturaLog {
 public:
  CapturaLog() {
    engine::Log::SetSink(
        [this](engine::LogLevel nivel, std::string_view linea) { lineas_.emplace_back(nivel, std::string(linea)); });
  }
  ~CapturaLog() { engine::Log::SetSink(nullptr); }
  CapturaLog(const CapturaLog&) = delete;
  CapturaLog& operator=(const CapturaLog&) = delete;

  const std::vector<std::pair<engine::LogLevel, std::string>>& lineas() const { return lineas_; }
  int Contar(engine::LogLevel nivel, const std::string& linea) const {
    int n = 0;
    for (const auto& [l, texto] : lineas_) n += (l == nivel && texto == linea) ? 1 : 0;
    return n;
  }

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> lineas_;
};

}  // namespace pista_test
