#version 300 es
// One sun and an ambient light, soft shadows from the sun's depth map, and an unlit variant for glowing
// or interface-like surfaces.
precision highp float;
precision highp sampler2DShadow;

in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vLightPosition;
in vec4 vEmission;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToLight;      // unit vector towards the sun
uniform vec3 uLightColor;   // colour times intensity
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform float uShadowsOn;
uniform float uLit;
uniform vec2 uShadowTexel;  // one texel of the depth map, in texture coordinates

out vec4 fragColor;

const vec2 kDisc[12] = vec2[](
    vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
    vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
    vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

float Sunlit(vec3 normal) {
    if (uShadowsOn < 0.5 || vEmission.a < 0.5) return 1.0;
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(normal, uToLight), 0.0, 1.0);
    float bias = 0.0015 + 0.004 * slope;
    float lit = 0.0;
    for (int i = 0; i < 12; ++i) {
        lit += texture(uShadowMap, vec3(p.xy + kDisc[i] * uShadowTexel * 2.5, p.z - bias));
    }
    return lit / 12.0;
}

void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    if (uLit < 0.5) {
        fragColor = vec4(base.rgb + vEmission.rgb, base.a);
        return;
    }
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    float facing = max(dot(normal, uToLight), 0.0);
    float sun = facing * (1.0 - uShadowStrength * (1.0 - Sunlit(normal)));
    vec3 light = uAmbient + uLightColor * sun;
    fragColor = vec4(base.rgb * light + vEmission.rgb, base.a);
}
