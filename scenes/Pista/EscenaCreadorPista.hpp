#pragma once
// "EscenaCreadorPista": a track-building scene. The road of layout 0 lies under an editing camera
// that looks straight down on the whole oval; each tap on the road lays the next node under
// "Waypoints" (CreadorWaypoints). The nodes carry their visible marker ("Sphere").

namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr const char* kEscenaCreadorPista = "EscenaCreadorPista";

void RegistrarEscenaCreadorPista(engine::SceneManager& escenas);

}  // namespace scenes
