#version 300 es
// Particles, trails and lines: coloured, textured triangles already placed in the world.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aUv;  // and the atlas layer; below 0, the run's own texture
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClamp;  // the atlas rectangle the coordinates stay in: low corner, high corner

uniform mat4 uViewProjection;

out highp vec2 vUv;
flat out float vLayer;
flat out highp vec4 vClamp;
out vec4 vColor;

void main() {
    vUv = aUv.xy;
    vLayer = aUv.z;
    vClamp = aClamp;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
