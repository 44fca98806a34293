#version 300 es
// Grey by luminance, then through the ramp: its left end for black, its right end for white.
precision mediump float;

in vec2 vUv;

uniform sampler2D uSource;
uniform sampler2D uRamp;
uniform float uRampOffset;
uniform float uHasRamp;

out vec4 fragColor;

void main() {
    vec4 source = texture(uSource, vUv);
    float grey = dot(source.rgb, vec3(0.299, 0.587, 0.114));
    vec3 toned = uHasRamp > 0.5 ? texture(uRamp, vec2(clamp(grey + uRampOffset, 0.0, 1.0), 0.5)).rgb : vec3(grey);
    fragColor = vec4(toned, source.a);
}
