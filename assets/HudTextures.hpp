#pragma once
// Pictures of the race screen: tyre compounds, driving styles, weather, lane and pit indicators,
// the slipstream indicators, warnings, banner icons, the pit-stop gauge, the start lights and the
// season map marks. All on a clear background with a dark rim, so they read over any scene.

#include <memory>

#include "engine/resources/Texture.hpp"

namespace assets {

std::shared_ptr<engine::Texture> MakeTyreCompoundIcon(int compound);  // TipoNeumatico 0..5
std::shared_ptr<engine::Texture> MakeDrivingStyleIcon(int style);     // TipoConduccion 0..2
std::shared_ptr<engine::Texture> MakeWeatherIcon(int weather);        // 0 dry, 1 changing, 2 rain
std::shared_ptr<engine::Texture> MakeWetTrackIcon();
std::shared_ptr<engine::Texture> MakeLaneIcon(int lane);  // 0 outer, 1 centre, 2 inner
std::shared_ptr<engine::Texture> MakePitIcon();
std::shared_ptr<engine::Texture> MakePitRequestIcon();
std::shared_ptr<engine::Texture> MakePitBadge();
std::shared_ptr<engine::Texture> MakeDraftingIcon();
std::shared_ptr<engine::Texture> MakeDraftPowerIcon();
std::shared_ptr<engine::Texture> MakeEngineWarningIcon();
std::shared_ptr<engine::Texture> MakeFuelWarningIcon();
std::shared_ptr<engine::Texture> MakeHandHint();
std::shared_ptr<engine::Texture> MakeMessageIcon(int icon);  // 0 flag, 1 crew, 2 tyre, 3 warning
std::shared_ptr<engine::Texture> MakePitGauge(int percent);  // 0..100 filled
enum class StartLight { Off, Red, Green };
std::shared_ptr<engine::Texture> MakeStartLight(StartLight light);
std::shared_ptr<engine::Texture> MakeSeasonMapIcon(bool raced);

}  // namespace assets
