#version 300 es
// The whole target, for the kept picture of the still surfaces.
layout(location = 0) in vec2 aCorner;  // 0..1

void main() {
    gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
