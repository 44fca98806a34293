#version 300 es
// The interface: triangles in screen pixels from the bottom left.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aUv;  // and the atlas layer; below 0, the run's own texture
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClamp;  // the atlas rectangle the coordinates stay in: low corner, high corner

uniform vec2 uScreenSize;

out highp vec2 vUv;
flat out float vLayer;
flat out highp vec4 vClamp;
out vec4 vColor;

void main() {
    vUv = aUv.xy;
    vLayer = aUv.z;
    vClamp = aClamp;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
