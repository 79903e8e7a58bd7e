#pragma once
// The car models of the three classes, built from their shapes (CarShape.hpp): the body lofted
// along the car from cross-sections, split into the body renderers the field setup paints
// ("Carroceria", "Carroceria_0".."_2"), the windows as a model of their own, a wheel that spins
// about its own X axis (the scene puts four copies at WheelCenter), a driver-less cockpit seen
// through the windows, and a soft shadow under the car. The bodies' texture coordinates follow
// the livery layout, so any livery decal (or an imported picture) maps onto them.

#include <memory>

#include "engine/resources/Mesh.hpp"

namespace assets {

// Body renderer `renderer` (0..count-1) of a class. HIGH SPEED's first body has two submeshes:
// 0 its dark trim (splitter and skirts, keeping its own material), 1 the painted body.
std::shared_ptr<engine::Mesh> MakeCarBody(int car_class, int renderer);
std::shared_ptr<engine::Mesh> MakeCarGlass(int car_class);
// One wheel centred on the origin: axle along X, tread at the class's wheel radius.
std::shared_ptr<engine::Mesh> MakeWheel(int car_class);
// The two wheels of an axle about its middle (at x = ±track half width), their faces out: the
// scene turns one per axle pivot.
std::shared_ptr<engine::Mesh> MakeAxle(int car_class);
// The four wheels in place (at WheelCenter) as one coarser model that does not spin: the wheels
// a car shows while the follow camera is far away.
std::shared_ptr<engine::Mesh> MakeWheelSet(int car_class);
// Seat, dashboard, steering wheel and roll cage, in car space, coloured by vertex colours.
std::shared_ptr<engine::Mesh> MakeCockpit(int car_class);
// A flat quad just above the ground, for a soft shadow picture.
std::shared_ptr<engine::Mesh> MakeCarShadow();

}  // namespace assets
