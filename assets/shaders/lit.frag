#version 300 es
// One sun and an ambient light, soft shadows from the sun's depth map, and an unlit variant for glowing
// or interface-like surfaces. Straight code without branches: the software rasteriser runs both sides of
// a branch anyway.
precision highp float;
precision highp sampler2DShadow;

in vec4 vColor;
in vec2 vUv;
in vec3 vGlow;
in float vSunAngle;
in vec3 vShadow;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform float uLit;
uniform vec2 uShadowTexel;  // one texel of the depth map, in texture coordinates

out vec4 fragColor;

// Two taps of the map's filtered comparison, a texel and a bit apart: an edge some three texels soft.
const vec2 kTap = vec2(0.6, 0.6);

void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec2 reach = kTap * uShadowTexel;
    float sunlit = 0.5 * (texture(uShadowMap, vec3(vShadow.xy + reach, vShadow.z)) +
                          texture(uShadowMap, vec3(vShadow.xy - reach, vShadow.z)));
    float facing = max(gl_FrontFacing ? vSunAngle : -vSunAngle, 0.0);
    vec3 light = uAmbient + uLightColor * (facing * (1.0 - uShadowStrength * (1.0 - sunlit)));
    fragColor = vec4(base.rgb * mix(vec3(1.0), light, uLit) + vGlow, base.a);
}
