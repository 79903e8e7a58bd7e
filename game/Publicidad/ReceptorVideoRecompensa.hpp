#pragma once
// The request "ShowRewardBasedVideo" that the reward button sends to the scene object "AdVideo":
// whichever component of that object answers it shows a rewarded video.

class ReceptorVideoRecompensa {
 public:
  virtual void ShowRewardBasedVideo() = 0;

 protected:
  ReceptorVideoRecompensa() = default;
  ~ReceptorVideoRecompensa() = default;
  ReceptorVideoRecompensa(const ReceptorVideoRecompensa&) = default;
  ReceptorVideoRecompensa& operator=(const ReceptorVideoRecompensa&) = default;
};
