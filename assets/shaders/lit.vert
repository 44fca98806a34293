#version 300 es
// Meshes, many at once: each instance brings its placement, colour, glow and whether it takes shadows.
// All of the lighting but the shadow is worked out here, once a vertex: the sun is one direction, the
// faces are flat and coloured by their vertices, so it is the same all over a face. Built with TEXTURED
// for textures that run across faces; without, for meshes whose every face has one texture coordinate
// (a palette's swatch, or the plain white): their texel is read here, once a vertex, and the pixels need
// no texture read.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;  // rgb glow, a: 1 when the surface receives shadows

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec3 uToLight;     // unit vector towards the sun
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
uniform float uLit;
uniform float uShadowsOn;
#ifndef TEXTURED
uniform sampler2D uTexture;
#endif

out vec4 vAmbient;    // the colour in the ambient light alone (unlit: the colour itself), and its alpha
out vec3 vSun;        // what the sun adds where it falls square on
#ifdef TEXTURED
out vec3 vGlow;       // added after the texture; without one, it is part of vAmbient
out vec2 vUv;
#endif
out float vSunAngle;  // the cosine between the front's normal and the way to the sun
out vec3 vShadow;     // the point in the shadow map, its depth less the bias; depth 0: never in shadow

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 normal = normalize(transpose(inverse(mat3(model))) * aNormal);
    vec4 color = aColor * iColor;
#ifndef TEXTURED
    color *= textureLod(uTexture, aUv, 0.0);
#endif
    vAmbient = vec4(color.rgb * mix(vec3(1.0), uAmbient, uLit), color.a);
    vSun = color.rgb * uLightColor * uLit;
#ifdef TEXTURED
    vGlow = iEmission.rgb;
    vUv = aUv;
#else
    vAmbient.rgb += iEmission.rgb;
#endif
    vSunAngle = dot(normal, uToLight);
    // The sun's projection is orthographic: no division by w.
    vec3 p = (uLightViewProjection * world).xyz * 0.5 + 0.5;
    float bias = 0.0015 + 0.004 * (1.0 - clamp(vSunAngle, 0.0, 1.0));
    bool receives = uShadowsOn > 0.5 && iEmission.a > 0.5;
    vShadow = vec3(p.xy, receives ? p.z - bias : 0.0);
    gl_Position = uViewProjection * world;
}
