#version 300 es
// One sun and an ambient light, shadows from the sun's depth map, and an unlit variant for glowing
// or interface-like surfaces. The light comes from the vertices; here only the shadow and the texture.
// Straight code without branches: the software rasteriser runs both sides of a branch anyway. Built
// with TEXTURED for textures that run across faces; without, the vertices have read the texel.
precision highp float;
precision highp sampler2DShadow;

in vec4 vAmbient;
in vec3 vSun;
in float vSunAngle;
in vec3 vShadow;
#ifdef TEXTURED
in vec3 vGlow;
in vec2 vUv;
#endif

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;

out vec4 fragColor;

void main() {
    // One tap of the map's filtered comparison: an edge a texel soft, about a pixel on the screen.
    float sunlit = texture(uShadowMap, vShadow);
    float facing = max(gl_FrontFacing ? vSunAngle : -vSunAngle, 0.0);
    vec4 lit = vec4(vAmbient.rgb + vSun * (facing * (1.0 - uShadowStrength * (1.0 - sunlit))), vAmbient.a);
#ifdef TEXTURED
    lit *= texture(uTexture, vUv);
    lit.rgb += vGlow;
#endif
    fragColor = lit;
}
