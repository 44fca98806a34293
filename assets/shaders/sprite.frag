#version 300 es
precision mediump float;
precision mediump sampler2DArray;

in highp vec2 vUv;  // high: a small texture's place in a large atlas layer needs the bits
flat in float vLayer;
flat in highp vec4 vClamp;
in vec4 vColor;

uniform sampler2DArray uAtlas;
uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
    // Past a copy's edge pixels the atlas holds its neighbours: stay on the edges, as a texture's own
    // clamping does.
    vec4 texel = vLayer < 0.0 ? texture(uTexture, vUv)
                              : texture(uAtlas, vec3(clamp(vUv, vClamp.xy, vClamp.zw), vLayer));
    fragColor = vColor * texel;
}
