#pragma once
// How a bullet hands its hit to what it touched.

namespace velmora {

class Bullet;

/// Implemented by what a bullet can hurt: the player's craft and the fight enemies.
class IBulletHit {
public:
    virtual ~IBulletHit() = default;
    virtual void OnBulletHit(Bullet& b) = 0;
};

}  // namespace velmora
