/*
 * Keeps at most one interstitial advertisement in hand and ties it to scene loads. Awake elects
 * the single manager, OnEnable subscribes it to loaded scenes, and AlCargarEscena then requests or
 * shows by scene name. The service answers through callbacks, which store the advertisement, log
 * its events and request the next one. Callbacks that use the manager first check a weak copy of
 * vida_.
 */
#include "game/Publicidad/AdManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/AdService.hpp"
#include "game/Publicidad/AnunciosPropios.hpp"
#include "game/Utilidades/ConfiguracionJuego.hpp"

AdManager* AdManager::instancia_ = nullptr;

void AdManager::Awake() {
  if (instancia_ && instancia_ != this) {
    // OnEnable reads this flag, so a duplicate whose object is on its way out does not subscribe
    // to scene loads.
    duplicado_ = true;
    scene().Destroy(object());
    return;
  }
  instancia_ = this;
  if (_adUnitId.empty()) _adUnitId = std::string(ConfiguracionJuego::ad_unit_id_intersticial);
  engine().scenes().DontDestroyOnLoad(object());
  // The game's own cards are what the service serves; set before the first load is asked for.
  engine().ads().SetCardSource(AnunciosPropios::Tarjeta);
}

void AdManager::OnEnable() {
  // A token of zero means not subscribed. The test stops a repeated enable from adding a second
  // subscription and losing the first token.
  if (duplicado_ || token_escena_cargada_ != 0) return;
  token_escena_cargada_ =
      engine().scenes().OnSceneLoaded([this](engine::Scene& escena) { AlCargarEscena(escena.name()); });
}

void AdManager::OnDisable() {
  if (token_escena_cargada_ == 0) return;
  engine().scenes().RemoveSceneLoaded(token_escena_cargada_);
  token_escena_cargada_ = 0;
}

void AdManager::OnDestroy() {
  // A duplicate being destroyed must leave the surviving manager's pointer alone.
  if (instancia_ == this) instancia_ = nullptr;
}

void AdManager::Start() {
  engine().ads().Initialize({});
}

void AdManager::AlCargarEscena(const std::string& nombre) {
  if (nombre == escena_menu_principal) {
    if (!_interstitialAd) {
      engine::Log::Info("CARGAR NUEVO ANUNCIO");
      LoadAd();
    }
  } else if (nombre == escena_intermedia) {
    ShowAd();
  }
}

void AdManager::LoadAd() {
  // The held advertisement goes before the request, so TieneAnuncio is false until the new one
  // arrives, and stays false if the load fails.
  DestroyAd();
  std::weak_ptr<bool> vivo = vida_;
  engine().ads().LoadInterstitial(
      _adUnitId, {},
      [this, vivo](std::shared_ptr<engine::platform::InterstitialAd> anuncio,
                   std::optional<engine::platform::AdError> error) {
        // The callback captured a bare this. Once the manager is destroyed vida_ is gone and the
        // weak pointer has expired, so no member may be touched before this test.
        if (vivo.expired()) return;
        if (error) {
          engine::Log::Error("Interstitial ad failed to load an ad with error : " + error->ToString());
          return;
        }
        if (!anuncio) {
          engine::Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
          return;
        }
        engine::Log::Info("Interstitial ad loaded with response : " + anuncio->GetResponseInfo());
        _interstitialAd = std::move(anuncio);
        // The handlers go on the stored advertisement because the parameter has just been moved
        // from.
        RegistrarEventos(*_interstitialAd);
      });
}

void AdManager::RegistrarEventos(engine::platform::InterstitialAd& anuncio) {
  std::weak_ptr<bool> vivo = vida_;
  anuncio.OnAdPaid = [](std::int64_t valor, const std::string& moneda) {
    engine::Log::Info("Interstitial ad paid " + std::to_string(valor) + " " + moneda + ".");
  };
  anuncio.OnAdImpressionRecorded = [] { engine::Log::Info("Interstitial ad recorded an impression."); };
  anuncio.OnAdClicked = [] { engine::Log::Info("Interstitial ad was clicked."); };
  anuncio.OnAdFullScreenContentOpened = [] { engine::Log::Info("Interstitial ad full screen content opened."); };
  anuncio.OnAdFullScreenContentClosed = [this, vivo] {
    engine::Log::Info("Interstitial ad full screen content closed.");
    if (!vivo.expired()) LoadAd();
  };
  anuncio.OnAdFullScreenContentFailed = [this, vivo](const engine::platform::AdError& error) {
    engine::Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
    if (!vivo.expired()) LoadAd();
  };
}

void AdManager::ShowAd() {
  // With nothing loaded or showable the request is dropped, not queued: a load that completes
  // later does not show itself.
  if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
    engine::Log::Info(
        "El anuncio no se muestra en el Editor, pero si lo hace en el telefono\n ya que será cargado al cerrarlo o "
        "fallar al mostrarse (ver eventos)");
    return;
  }
  engine::Log::Info("Showing interstitial ad.");
  _interstitialAd->Show();
}

void AdManager::DestroyAd() {
  if (!_interstitialAd) return;
  engine::Log::Info("Destroying interstitial ad.");
  // GetAnuncio shares ownership, so dropping this pointer alone might leave the advertisement
  // alive in another holder; Destroy is called on it explicitly first.
  _interstitialAd->Destroy();
  _interstitialAd.reset();
}
