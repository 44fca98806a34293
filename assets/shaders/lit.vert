#version 300 es
// Meshes, many at once: each instance brings its placement, colour, glow and whether it takes shadows.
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

out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vLightPosition;
out vec4 vEmission;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vNormal = normalize(transpose(inverse(mat3(model))) * aNormal);
    vColor = aColor * iColor;
    vUv = aUv;
    vLightPosition = uLightViewProjection * world;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
}
