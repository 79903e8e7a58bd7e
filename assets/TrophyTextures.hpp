#pragma once
// The pictures of achievements and trophies: a medallion per achievement (its group's colour and
// sign, the milestone's figure), the greyed medallion of one still locked, and the championship
// cup of the trophy room and of the end-of-championship panel.

#include <memory>

#include "engine/resources/Texture.hpp"

namespace assets {

std::shared_ptr<engine::Texture> MakeAchievementIcon(int achievement);  // 0..39
std::shared_ptr<engine::Texture> MakeAchievementLockedIcon();
// The cup: gold for a title won, a dark silhouette for one not won.
std::shared_ptr<engine::Texture> MakeTrophy(bool won);

}  // namespace assets
