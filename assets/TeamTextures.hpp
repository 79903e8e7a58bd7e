#pragma once
// Pictures of the garage and team screens: the nine hireable drivers' portraits (each his own
// face, hair and race suit), the sponsors' logos (six per slot, each its own emblem, colours and
// name), the icons of the eight upgrade areas, the six maintained components and the four
// headquarters areas, the headquarters' level mark (white, tinted by the screen), the arrow of a
// skill with points to spend, the alert of experience waiting and the garage's turntable.

#include <memory>

#include "engine/resources/Texture.hpp"

namespace assets {

std::shared_ptr<engine::Texture> MakeDriverPortrait(int driver);
std::shared_ptr<engine::Texture> MakeSponsorLogo(int slot, int sponsor);
std::shared_ptr<engine::Texture> MakeUpgradeAreaIcon(int area);
std::shared_ptr<engine::Texture> MakeComponentIcon(int component);
std::shared_ptr<engine::Texture> MakeHeadquartersIcon(int area);
std::shared_ptr<engine::Texture> MakeLevelMark();
std::shared_ptr<engine::Texture> MakeSkillArrow();
std::shared_ptr<engine::Texture> MakeExperienceAlert();
// The garage's turntable seen from above: a dark disc with its rings and marks, clear outside.
std::shared_ptr<engine::Texture> MakeTurntableTexture();

}  // namespace assets
