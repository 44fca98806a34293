#version 300 es
// One sun and an ambient light, soft shadows from the sun's depth map, and an unlit variant for glowing
// or interface-like surfaces. The light comes from the vertices; here only the shadow and the texture.
// Straight code without branches: the software rasteriser runs both sides of a branch anyway. Built
// with TEXTURED for textured surfaces; without, for the vertex-coloured ones and those whose texel the
// vertices read, which then skip a texture read a pixel.
precision highp float;
precision highp sampler2DShadow;

in vec4 vAmbient;
in vec3 vSun;
in vec3 vGlow;
in vec2 vUv;
in float vSunAngle;
in vec3 vShadow;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;  // one texel of the depth map, in texture coordinates

out vec4 fragColor;

// Two taps of the map's filtered comparison, a texel and a bit apart: an edge some three texels soft.
const vec2 kTap = vec2(0.6, 0.6);

void main() {
    vec2 reach = kTap * uShadowTexel;
    float sunlit = 0.5 * (texture(uShadowMap, vec3(vShadow.xy + reach, vShadow.z)) +
                          texture(uShadowMap, vec3(vShadow.xy - reach, vShadow.z)));
    float facing = max(gl_FrontFacing ? vSunAngle : -vSunAngle, 0.0);
    vec4 lit = vec4(vAmbient.rgb + vSun * (facing * (1.0 - uShadowStrength * (1.0 - sunlit))), vAmbient.a);
#ifdef TEXTURED
    lit *= texture(uTexture, vUv);
#endif
    fragColor = vec4(lit.rgb + vGlow, lit.a);
}
