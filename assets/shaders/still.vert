#version 300 es
// Rectangles of the target for the kept picture of the still surfaces: all of it, where moving things are
// drawn, or where their shadows may fall.
layout(location = 0) in vec2 aCorner;  // 0..1 across the target

void main() {
    gl_Position = vec4(aCorner * 2.0 - 1.0, 0.0, 1.0);
}
