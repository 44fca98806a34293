#pragma once
// How a missile hands its hit to what it touched.

namespace velmora {

class Missile;

/// Implemented by what a missile can hit (the aircraft body); found on the touched object or a parent.
class IMissileHit {
public:
    virtual ~IMissileHit() = default;
    virtual void OnMissileHit(Missile& missile) = 0;
};

}  // namespace velmora
