#pragma once
// A small scene that shows the renderer at work until the world is built: a field seen from above, toy
// aircraft circling over it with trails and shadows, a smoking chimney, a few buildings and trees, and
// rising texts in two scripts.

namespace engine {
class Scene;
}

namespace desktop {

void BuildDemoScene(engine::Scene& scene);

}  // namespace desktop
