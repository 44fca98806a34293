#pragma once
// A countdown that its owner polls once a frame: each Wait adds the frame's game time (so it stands still at
// a time scale of 0) and tells whether the period has just run out. A looping timer says so once a period;
// a one-shot once, until Reset.

#include <string>

namespace Gadrin {

class Timer {
public:
    explicit Timer(float rate, bool loop = true) : _rate(rate), _loop(loop) {}

    /// True in the frame the period runs out; the excess of that frame is dropped.
    bool Wait();
    void Reset() {
        _t = 0;
        _expired = false;
    }
    /// A new period; the time accumulated stays.
    void SetRate(float rate) { _rate = rate; }
    /// Shows as finished (no time left, not running); the next Wait runs out again, unless the timer is a
    /// one-shot that has already expired.
    void SetReady() { _t = _rate; }

    float currentTime() const { return _t; }
    float currentTimeNormalized() const { return _t / _rate; }
    float currentTimeLeft() const { return _rate - _t; }
    float rate() const { return _rate; }
    /// From the first expiry until Reset.
    bool IsExpired() const { return _expired; }
    bool IsRunning() const { return _t != 0 && _t < _rate; }
    bool IsHalfWayThere() const { return _t >= _rate * 0.5f; }
    /// The time left with one decimal, such as "1.8".
    std::string ToString() const;

private:
    float _rate;
    float _t = 0;
    bool _loop;
    bool _expired = false;
};

}  // namespace Gadrin
