#pragma once
// Particles: emitted over time and in bursts from a sphere, cone or box, each with a start lifetime, speed,
// size and colour, then coloured and sized by age and pulled by gravity. A system plays for its duration
// (again and again when looping); Play, Stop, Pause and Clear reach the systems on child objects too unless
// told otherwise. Play resumes a paused system and starts a playing one over. The graphics module ages the
// systems each frame; the renderer draws them all in a few batched calls.

#include <memory>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/vector3.h"
#include "engine/graphics/gradient.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A value picked uniformly between two bounds for each particle.
struct MinMax {
    float min = 0, max = 0;
    MinMax(float value = 0) : min(value), max(value) {}  // NOLINT: a constant reads as a number
    MinMax(float min, float max) : min(min), max(max) {}
    float Pick() const;
};

/// A colour picked between two for each particle.
struct ColorRange {
    Color min = Color::white(), max = Color::white();
    ColorRange(Color value = Color::white()) : min(value), max(value) {}  // NOLINT: as MinMax
    ColorRange(Color min, Color max) : min(min), max(max) {}
    Color Pick() const;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Sphere, Hemisphere, Cone, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0;  ///< seconds into the cycle
    MinMax count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;
    float rotation = 0;  ///< degrees about the view axis
    Color startColor;
    Color color;
};

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        MinMax startLifetime = 5;
        MinMax startSpeed = 5;
        MinMax startSize = 1;
        MinMax startRotation = 0;
        ColorRange startColor;
        float gravityModifier = 0;  ///< times 9.81 units a second squared, downwards
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        float simulationSpeed = 1;
        int maxParticles = 1000;
        bool useUnscaledTime = false;
    } main;
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<ParticleBurst> bursts;
    } emission;
    struct ShapeModule {
        bool enabled = true;
        ParticleShape shapeType = ParticleShape::Cone;
        float radius = 1;
        float angle = 25;  ///< the cone's half angle, degrees
        Vector3 boxSize = Vector3::one();
        bool emitFromShell = false;
    } shape;
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    } colorOverLifetime;
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size;  ///< a factor of the start size, by age 0..1
    } sizeOverLifetime;
    /// Texture and blending; nullptr draws soft round dots, alpha blended.
    std::shared_ptr<Material> material;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Takes `other`'s settings, particles and cycle as a copy of it would have them, in the room this system
    /// already has: a system kept for reuse stands in for a fresh copy without allocating.
    void CopyFrom(const ParticleSystem& other);

    /// Played and not stopped, or stopped with particles still alive; false while paused.
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused; }
    bool isEmitting() const { return _emitting && !_paused; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Seconds into the current cycle.
    float time() const { return _time; }
    const std::vector<Particle>& particles() const { return _particles; }

    /// Ages the system by a frame; the graphics module calls it with the game's frame time.
    void Advance(float gameSeconds, float realSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Calls `visit` on this system and, with children, on every system below it, inactive ones too.
    template <typename F>
    void ForFamily(bool withChildren, F&& visit);
    /// Room for the most particles at once, taken as the system starts taking part (and again should the
    /// most grow), so that an effect in flight allocates no more.
    void ReserveRoom();
    /// The most particles alive at once as the system is set up: what its emission brings within one
    /// lifetime, and never more than maxParticles.
    std::size_t MostAlive() const;
    /// How the particles take their colour by age: not at all, by the alpha of a gradient of one colour, or
    /// by the whole gradient.
    enum class Tint { None, Steady, Full };
    /// Ages the particles by `dt` and gives them their look; made once for each kind of look, so that the
    /// loop asks nothing of the modules per particle.
    template <Tint kTint, bool kSized>
    void Age(float dt, Vector3 fall);
    void EmitOne();
    void RunEmission(float from, float to, float seconds);

    std::vector<Particle> _particles;
    float _time = 0;
    float _delayLeft = 0;
    float _emissionDebt = 0;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
};

}  // namespace engine
