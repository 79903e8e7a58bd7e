#pragma once
// The interstitial advertisement between a race and its results. One manager lives for the whole
// run, surviving every scene load: it asks the advertising service for an advertisement whenever
// the main menu opens without one held, and shows it when the intermediate scene
// ("EscenaIntermediaIntersticial") opens. A closed advertisement, or one that fails to show, is
// replaced by a new request at once. Every step and every event of the service is written to the
// development log; a failure is only logged, and the game never waits for an advertisement.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"

namespace engine::platform {
class InterstitialAd;
}

class AdManager : public engine::Component {
 public:
  inline static const char* const escena_menu_principal = "EscenaMenuPrincipal";
  inline static const char* const escena_intermedia = "EscenaIntermediaIntersticial";

  // The first manager survives scene loads; a later one destroys its own object.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Initialises the advertising service (its completion is not waited for).
  void Start() override;

  void LoadAd();
  void ShowAd();
  void DestroyAd();

  bool TieneAnuncio() const { return _interstitialAd != nullptr; }
  const std::shared_ptr<engine::platform::InterstitialAd>& GetAnuncio() const { return _interstitialAd; }
  // The manager of the run, if one exists.
  static AdManager* GetInstancia() { return instancia_; }

  std::string _adUnitId;  // the setting's default unless the scene sets another
  std::shared_ptr<engine::platform::InterstitialAd> _interstitialAd;

 private:
  void AlCargarEscena(const std::string& nombre);
  void RegistrarEventos(engine::platform::InterstitialAd& anuncio);

  static AdManager* instancia_;
  bool duplicado_ = false;
  int token_escena_cargada_ = 0;
  // Completions of the service that arrive after the manager is gone find it expired.
  std::shared_ptr<bool> vida_ = std::make_shared<bool>(true);
};
