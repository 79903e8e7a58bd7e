#include "game/Publicidad/GestionGDPR.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/ConsentService.hpp"

void GestionGDPR::Start() {
  engine::platform::ConsentService& consentimiento = engine().consent();
  engine::platform::ConsentRequestParameters parametros;
  // Ask as a player in the European Economic Area would be asked.
  parametros.debug_geography = engine::platform::DebugGeography::EEA;
  // The completions reach the service, which outlives every scene, never this component.
  consentimiento.RequestConsentInfoUpdate(
      parametros, [&consentimiento](std::optional<engine::platform::ConsentError> error) {
        if (error) {
          engine::Log::Error(error->ToString());
          return;
        }
        consentimiento.LoadAndShowConsentFormIfRequired([](std::optional<engine::platform::ConsentError> e) {
          if (e) engine::Log::Error(e->ToString());
        });
      });
}
