#version 300 es
// A quad over the camera's part of the target, reading the same part of the finished picture.
layout(location = 0) in vec2 aCorner;  // 0..1

uniform vec4 uSourceRect;  // the part of the picture to read, in texture coordinates

out vec2 vUv;

void main() {
    vUv = uSourceRect.xy + aCorner * uSourceRect.zw;
    gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
