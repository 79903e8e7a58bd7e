/*
 * Supplies CLI11 validators that look at an option's raw text and return an empty string to accept
 * it or a message to refuse it. The two numeric checks parse with std::from_chars, which ignores
 * the locale, and drop the parsed value once it is judged.
 */
#include "corvanta-sim/ValidacionCli.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "scenes/Registry.hpp"

namespace sim {

CLI::Validator DuracionFotograma() {
  return CLI::Validator(
      [](const std::string& texto) -> std::string {
        float segundos = 0.0f;
        const char* fin = texto.data() + texto.size();
        const auto [leido, error] = std::from_chars(texto.data(), fin, segundos);
        // Comparing leido with fin refuses leftovers, as in "0.05s", and isfinite is needed
        // because from_chars also reads "inf" and "nan".
        const bool numero = error == std::errc() && leido == fin && std::isfinite(segundos);
        if (numero && segundos >= kMinFrameSeconds && segundos <= kMaxFrameSeconds) return {};
        std::ostringstream mensaje;
        mensaje << "a frame lasts " << kMinFrameSeconds << " to " << kMaxFrameSeconds
                << " seconds of game time (races stay the same game within it), not '" << texto << "'";
        return mensaje.str();
      },
      "SECONDS");
}

CLI::Validator SemillaDecimal() {
  return CLI::Validator(
      [](const std::string& texto) -> std::string {
        std::uint64_t semilla = 0;
        const char* fin = texto.data() + texto.size();
        // For an unsigned type from_chars takes no minus sign, and 18446744073709551616 gives
        // result_out_of_range instead of wrapping to 0.
        const auto [leido, error] = std::from_chars(texto.data(), fin, semilla);
        if (!texto.empty() && error == std::errc() && leido == fin) return {};
        return "a seed is a whole number from 0 to 18446744073709551615, not '" + texto + "'";
      },
      "N");
}

CLI::Validator CarpetaDatos() {
  return CLI::Validator(
      [](const std::string& texto) -> std::string {
        if (texto.empty()) return "the data folder cannot be an empty path";
        std::error_code ec;
        // The error_code overload does not throw; a path that is not there yet yields not_found,
        // so it passes.
        const auto estado = std::filesystem::status(texto, ec);
        if (std::filesystem::exists(estado) && !std::filesystem::is_directory(estado)) {
          return "'" + texto + "' is not a folder";
        }
        return {};
      },
      "DIR");
}

CLI::Validator EscenaRegistrada() {
  return CLI::Validator(
      [](const std::string& nombre) -> std::string {
        return scenes::EsEscenaDelJuego(nombre) ? std::string() : "no scene named '" + nombre + "'";
      },
      "SCENE");
}

}  // namespace sim
