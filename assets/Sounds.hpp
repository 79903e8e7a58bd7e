#pragma once
// The game's sounds, synthesised (44100 Hz mono). Loops end exactly where they begin, so a
// looping source plays them without a click; the engine note is harmonic, so it stays an engine
// when the car's speed shifts its pitch between 0.5 and 1.5.

#include <memory>

#include "engine/resources/AudioClip.hpp"

namespace assets {

inline constexpr float kEngineLoopSeconds = 2.0f;
inline constexpr float kSkidLoopSeconds = 1.5f;
inline constexpr float kCrowdLoopSeconds = 6.0f;
inline constexpr float kWindLoopSeconds = 5.0f;
inline constexpr float kMusicBeatsPerMinute = 120.0f;
inline constexpr int kMusicBars = 8;  // of four beats: 16 s
// The start sequence beeps once per start light, at these seconds after it begins (the lights
// of a race come on 2 to 6 s after its first frame).
inline constexpr float kStartSequenceFirstBeep = 2.0f;
inline constexpr float kStartSequenceSeconds = 7.0f;

std::shared_ptr<engine::AudioClip> MakeEngineSound();
std::shared_ptr<engine::AudioClip> MakeClickSound();
std::shared_ptr<engine::AudioClip> MakeSkidSound();
std::shared_ptr<engine::AudioClip> MakeCrowdSound();
std::shared_ptr<engine::AudioClip> MakeWindSound();
std::shared_ptr<engine::AudioClip> MakeStartBeepSound();
std::shared_ptr<engine::AudioClip> MakeStartSequenceSound();
std::shared_ptr<engine::AudioClip> MakeMessageSound();
std::shared_ptr<engine::AudioClip> MakePurchaseSound();
std::shared_ptr<engine::AudioClip> MakeRepairSound();
std::shared_ptr<engine::AudioClip> MakeMusicLoop();

}  // namespace assets
