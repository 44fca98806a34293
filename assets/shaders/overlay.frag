#version 300 es
// Built with ATLAS_ONLY for runs that read nothing outside the atlas: the software rasteriser reads
// both textures of a choice between them, and a run without its own texture has no use for the second.
precision mediump float;
precision mediump sampler2DArray;

in highp vec2 vUv;  // high: a small texture's place in a large atlas layer needs the bits
flat in float vLayer;
flat in highp vec4 vClamp;
in vec4 vColor;

uniform sampler2DArray uAtlas;
#ifndef ATLAS_ONLY
uniform sampler2D uTexture;
#endif

out vec4 fragColor;

void main() {
    // Past a copy's edge pixels the atlas holds its neighbours: stay on the edges, as a texture's own
    // clamping does.
    vec4 atlas = texture(uAtlas, vec3(clamp(vUv, vClamp.xy, vClamp.zw), vLayer));
#ifdef ATLAS_ONLY
    vec4 texel = atlas;
#else
    vec4 texel = vLayer < 0.0 ? texture(uTexture, vUv) : atlas;
#endif
    fragColor = vColor * texel;
}
