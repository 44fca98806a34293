/*
 * Emits particles, moves and ages them, and starts, stops or pauses whole subtrees of systems.
 * Advance is the step over time: it ages the living particles first, then runs the delay and the
 * emission cycle, and RunEmission calls EmitOne for each new particle. A system counts as playing
 * until its emission has ended and its last particle is gone. Random choices come from one
 * generator shared by the systems, so the order of calls decides what each of them gets.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/mathf.h"
#include "engine/base/vector2.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/detail/visual_random.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace detail {

namespace {
std::mt19937& generator() {
    static std::mt19937 g(1);
    static bool hooked = false;
    // The hook is registered once, at the first use. Putting the seed back at shutdown makes the
    // sequence start over.
    if (!hooked) {
        hooked = true;
        Loop::AtShutdown([] { g.seed(1); });
    }
    return g;
}
}  // namespace

float VisualRange(float min, float max) {
    // A fixed value takes no number from the generator, so it does not shift the sequence for the
    // others.
    if (min == max) return min;
    // The distribution needs its lower limit first; sorting the two lets a range be given either
    // way round.
    std::uniform_real_distribution<float> pick(std::min(min, max), std::max(min, max));
    return pick(generator());
}

void ReseedVisualRandom(std::uint32_t seed) {
    generator().seed(seed);
}

}  // namespace detail

namespace {

constexpr float kGravity = 9.81f;

// Draws points in a cube until one falls inside the sphere, which spreads them evenly through its
// volume. About half of the tries succeed.
Vector3 InsideUnitSphere() {
    for (;;) {
        Vector3 p(detail::VisualRange(-1, 1), detail::VisualRange(-1, 1), detail::VisualRange(-1, 1));
        if (p.sqrMagnitude() <= 1) return p;
    }
}

Vector2 InsideUnitCircle() {
    for (;;) {
        Vector2 p(detail::VisualRange(-1, 1), detail::VisualRange(-1, 1));
        if (p.sqrMagnitude() <= 1) return p;
    }
}

}  // namespace

float MinMax::Pick() const {
    return detail::VisualRange(min, max);
}

Color ColorRange::Pick() const {
    if (min == max) return min;
    // One number serves all the channels, so the result lies on the line between the two colours
    // and does not mix them channel by channel.
    return Color::Lerp(min, max, detail::VisualRange(0, 1));
}

namespace {

/// Each system of `object`'s subtree in the subtree's order, walked in place: effects play every frame.
template <typename F>
void VisitSubtreeSystems(const SceneObject& object, F& visit) {
    object.VisitComponents<ParticleSystem>([&](ParticleSystem& system) {
        visit(system);
        return true;
    });
    for (Transform* child : object.transform().children()) VisitSubtreeSystems(child->object(), visit);
}

}  // namespace

// Visits this system alone, or the systems of its object and of the objects below it, which
// includes others on the same object.
template <typename F>
void ParticleSystem::ForFamily(bool withChildren, F&& visit) {
    if (!withChildren) {
        visit(*this);
        return;
    }
    bool selfSeen = false;
    auto each = [&](ParticleSystem& system) {
        selfSeen = selfSeen || &system == this;
        visit(system);
    };
    VisitSubtreeSystems(object(), each);
    // A system already being destroyed is no longer found among its object's components.
    if (!selfSeen) visit(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) {
        // Each system decides for itself: a paused one goes on from where it was, while the others
        // in the family start over.
        if (system._paused) {
            system._paused = false;
            return;
        }
        // Playing again while it runs starts its cycle over, bursts and delay included, cutting the running
        // one short; the particles already out live on.
        system._playing = true;
        system._emitting = true;
        system._time = 0;
        system._emissionDebt = 0;
        system._delayLeft = system.main.startDelay;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForFamily(withChildren, [&](ParticleSystem& system) {
        // Particles already out live on, and the system keeps playing until Advance sees the last
        // one die.
        system._emitting = false;
        // A stopped system must not stay paused, or Advance would return early and its remaining
        // particles would hang in place.
        system._paused = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear || system._particles.empty()) {
            system._particles.clear();
            system._playing = false;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) {
        // A system that is not playing must not be marked as paused: the next Play would merely
        // clear the mark and start nothing.
        if (system._playing) system._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // The cycle goes on, so an emitting system soon fills up again.
    ForFamily(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    // Leaves the emission cycle alone: particles can be emitted by hand from a system that was
    // never played.
    if (count > 0) _playing = true;
}

// Takes over the settings along with the running state, so the copy goes on from the same moment
// of the cycle with the same particles.
void ParticleSystem::CopyFrom(const ParticleSystem& other) {
    main = other.main;
    emission = other.emission;
    shape = other.shape;
    colorOverLifetime = other.colorOverLifetime;
    sizeOverLifetime = other.sizeOverLifetime;
    material = other.material;
    _particles = other._particles;
    _time = other._time;
    _delayLeft = other._delayLeft;
    _emissionDebt = other._emissionDebt;
    _playing = other._playing;
    _paused = other._paused;
    _emitting = other._emitting;
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped without notice, so a burst that does not fit is cut
    // short.
    if (static_cast<int>(_particles.size()) >= main.maxParticles) return;
    ReserveRoom();
    Vector3 position, direction = Vector3::forward();
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                // Normalizing moves the point from inside the ball onto its surface.
                Vector3 p = shape.emitFromShell ? InsideUnitSphere().normalized() : InsideUnitSphere();
                if (shape.shapeType == ParticleShape::Hemisphere) p.z = std::fabs(p.z);
                position = p * shape.radius;
                // A point almost at the centre has no direction of its own and gets a random one.
                direction = p.sqrMagnitude() > 1e-8f ? p.normalized() : InsideUnitSphere().normalized();
                break;
            }
            case ParticleShape::Cone: {
                Vector2 p = shape.emitFromShell ? InsideUnitCircle().normalized() : InsideUnitCircle();
                position = Vector3(p.x, p.y, 0) * shape.radius;
                // Particles lean outward the further from the axis they start, up to the cone's angle.
                float lean = shape.angle * Mathf::Deg2Rad;
                // At 30 degrees a particle from the rim leaves at 30 degrees, and one from halfway
                // out at about 16, as its sideways part is 0.25 against 0.87 forward.
                direction = Vector3(p.x * std::sin(lean), p.y * std::sin(lean), std::cos(lean)).normalized();
                break;
            }
            case ParticleShape::Box:
                // The box size is the full edge length: 2 gives places from -1 to 1. The direction
                // stays forward.
                position = Vector3(detail::VisualRange(-0.5f, 0.5f) * shape.boxSize.x,
                                   detail::VisualRange(-0.5f, 0.5f) * shape.boxSize.y,
                                   detail::VisualRange(-0.5f, 0.5f) * shape.boxSize.z);
                break;
        }
    }
    Particle particle;
    particle.position = position;
    particle.velocity = direction * main.startSpeed.Pick();
    // World particles are placed once and no longer follow the object; local ones are kept
    // relative to it.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        particle.position = transform().TransformPoint(position);
        particle.velocity = transform().TransformDirection(particle.velocity);
    }
    // Age divides by the lifetime, so it must stay above zero.
    particle.lifetime = std::max(1e-4f, main.startLifetime.Pick());
    // The starting size and colour are kept because Age works out the current ones from them at
    // each step, not from the last step's result.
    particle.startSize = particle.size = main.startSize.Pick();
    particle.rotation = main.startRotation.Pick();
    particle.startColor = particle.color = main.startColor.Pick();
    _particles.push_back(particle);
}

void ParticleSystem::RunEmission(float from, float to, float seconds) {
    // Fractions of a particle are carried over: at 10 a second and steps of 0.016 s the debt grows
    // by 0.16, so the seventh step emits one and keeps 0.12.
    _emissionDebt += emission.rateOverTime * seconds;
    int count = static_cast<int>(_emissionDebt);
    _emissionDebt -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) EmitOne();
    for (const ParticleBurst& burst : emission.bursts) {
        for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
            // A burst at 0.5 with 3 cycles and an interval of 0.2 fires at 0.5, 0.7 and 0.9. Fewer
            // than one cycle counts as one.
            float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // The start belongs to the step and the end to the next one, so a burst right between
            // two steps fires once.
            if (at >= from && at < to) {
                int n = static_cast<int>(std::lround(burst.count.Pick()));
                for (int i = 0; i < n; ++i) EmitOne();
            }
        }
    }
}

// The tint and size choices are template parameters so that they are settled once a step and not
// for each particle.
template <ParticleSystem::Tint kTint, bool kSized>
void ParticleSystem::Age(float dt, Vector3 fall) {
    // One pass ages the particles and closes the gaps of those that die, in their order; a dying particle
    // is never drawn, so its look is not worked out.
    auto kept = _particles.begin();
    for (auto at = _particles.begin(); at != _particles.end(); ++at) {
        Particle& p = *at;
        p.age += dt;
        // Skipping a dead particle without moving kept leaves a gap that the next living one
        // fills: of A, B, C with B dead, C moves to second place and the tail is erased.
        if (p.age >= p.lifetime) continue;
        // The velocity changes before the position, so the new speed already counts in this step.
        p.velocity += fall;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        if constexpr (kTint == Tint::Steady)
            p.color = p.startColor * colorOverLifetime.color.EvaluateSteady(t);
        else if constexpr (kTint == Tint::Full)
            p.color = p.startColor * colorOverLifetime.color.Evaluate(t);
        else
            p.color = p.startColor;
        if constexpr (kSized)
            p.size = p.startSize * sizeOverLifetime.size.Evaluate(t);
        else
            p.size = p.startSize;
        if (kept != at) *kept = p;
        ++kept;
    }
    _particles.erase(kept, _particles.end());
}

void ParticleSystem::Advance(float gameSeconds, float realSeconds) {
    // Particles left over without a playing system are still moved until they die.
    if (_paused || (!_playing && _particles.empty())) return;
    float dt = (main.useUnscaledTime ? realSeconds : gameSeconds) * main.simulationSpeed;
    // Zero or negative time, as with a simulation speed of 0, changes nothing, emission included.
    if (dt <= 0) return;

    Vector3 gravity = Vector3::down() * (main.gravityModifier * kGravity);
    // No gravity is no gravity in any space: most systems have none, and the turn costs a transform's walk.
    if (main.simulationSpace == ParticleSimulationSpace::Local && main.gravityModifier != 0)
        gravity = transform().InverseTransformDirection(gravity);
    const Vector3 fall = gravity * dt;
    const bool sized = sizeOverLifetime.enabled;
    if (!colorOverLifetime.enabled)
        sized ? Age<Tint::None, true>(dt, fall) : Age<Tint::None, false>(dt, fall);
    else if (colorOverLifetime.color.SteadyColor())
        sized ? Age<Tint::Steady, true>(dt, fall) : Age<Tint::Steady, false>(dt, fall);
    else
        sized ? Age<Tint::Full, true>(dt, fall) : Age<Tint::Full, false>(dt, fall);

    if (_emitting) {
        float left = dt;
        if (_delayLeft > 0) {
            // Time left after the delay goes to the cycle at once: a step of 0.1 with 0.03 of
            // delay left emits for 0.07.
            float wait = std::min(_delayLeft, left);
            _delayLeft -= wait;
            left -= wait;
        }
        // A step that crosses the end of a cycle is split there: at 0.9 of a 1 second loop, a step
        // of 0.3 runs 0.1 and then 0.2 of the next cycle.
        while (left > 0 && _emitting && emission.enabled) {
            // A duration of zero would make steps of no length, and a looping system would never
            // leave this loop.
            float duration = std::max(1e-3f, main.duration);
            float step = std::min(left, duration - _time);
            RunEmission(_time, _time + step, step);
            _time += step;
            left -= step;
            // The small margin absorbs rounding in the summed steps, which could otherwise leave a
            // tiny remainder of the cycle.
            if (_time >= duration - 1e-6f) {
                if (main.loop) {
                    _time = 0;
                } else {
                    _time = duration;
                    _emitting = false;
                }
            }
        }
        // With emission switched off the clock still runs, so a system that does not loop comes to
        // its end.
        if (!emission.enabled) {
            _time = std::min(_time + left, main.duration);
            if (!main.loop && _time >= main.duration) _emitting = false;
        }
    }
    if (!_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::ReserveRoom() {
    std::size_t most = MostAlive();
    // Room is only ever added, and checking again at each emission picks up settings changed since
    // the system was enabled.
    if (_particles.capacity() < most) _particles.reserve(most);
}

std::size_t ParticleSystem::MostAlive() const {
    // The ends of a range may come in either order, so the larger one is looked for.
    const float life = std::max(main.startLifetime.min, main.startLifetime.max);
    float bursts = 0;
    for (const ParticleBurst& burst : emission.bursts)
        bursts += std::max(burst.count.min, burst.count.max) * static_cast<float>(std::max(burst.cycles, 1));
    // A looping system starts its cycle again while the particles of the last ones still live.
    const float cycles = main.loop ? std::ceil(life / std::max(main.duration, 1e-3f)) + 1 : 1;
    // With a rate of 10, a life of 2, a burst of 5 and a looping duration of 1 there are 3 cycles,
    // so 20 + 15 particles, and room for 36 after the spare one.
    const float emitted = std::max(emission.rateOverTime, 0.0f) * life + bursts * cycles;
    const auto limit = static_cast<float>(std::max(main.maxParticles, 0));
    return static_cast<std::size_t>(std::min(std::ceil(emitted) + 1, limit));
}

void ParticleSystem::OnEnable() {
    detail::graphics().particles.Add(this);
    ReserveRoom();
    // Children are left out because each system starts itself when it is enabled.
    if (main.playOnAwake) Play(false);
}

// The particles and the cycle's state stay as they are.
void ParticleSystem::OnDisable() {
    detail::graphics().particles.Remove(this);
}

}  // namespace engine
