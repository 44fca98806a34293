// The cost of one frame of the bare scene, by the number of components that take part: it should grow in
// proportion to the active ones and not at all with inactive ones.

#include <benchmark/benchmark.h>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { angle -= 0.5f; }
};

void BootWith(int active, int inactive) {
    engine::BootOptions options;
    options.build = [=](engine::Scene& scene) {
        for (int i = 0; i < active; ++i) scene.CreateObject("active").Add<Spinner>();
        for (int i = 0; i < inactive; ++i) {
            engine::SceneObject& object = scene.CreateObject("inactive");
            object.Add<Spinner>();
            object.SetActive(false);
        }
    };
    engine::Loop::Boot(std::move(options));
    engine::Loop::Frame(1.0 / 60.0);
}

void ActiveComponents(benchmark::State& state) {
    BootWith(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) engine::Loop::Frame(1.0 / 60.0);
    engine::Loop::Shutdown();
    state.SetComplexityN(state.range(0));
}

void InactiveComponentsBeside100Active(benchmark::State& state) {
    BootWith(100, static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Loop::Frame(1.0 / 60.0);
    engine::Loop::Shutdown();
}

}  // namespace

BENCHMARK(ActiveComponents)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);
BENCHMARK(InactiveComponentsBeside100Active)->Arg(0)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
