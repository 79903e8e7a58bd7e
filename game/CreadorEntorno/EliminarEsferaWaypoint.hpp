#pragma once
// Sits on a node template: before the first frame it removes the node's visible marker, the child
// named "Sphere", so the markers are only seen while a track is being built.

#include "engine/core/Component.hpp"

class EliminarEsferaWaypoint : public engine::Component {
 public:
  void Start() override;
};
