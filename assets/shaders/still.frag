#version 300 es
// The still surfaces as kept, pixel for pixel. Built plain it puts back their colour; with DEPTH, drawn
// with the colour masked where moving things are drawn after it, their depth; with SHADOWS, drawn where
// moving things may shadow them, it lays those shadows over the colour: each pixel's point in the world
// comes back from its depth, and where the sun's map has something above it, the sun's share of the colour
// is taken away as on flat ground. (A colour that the light drove past full was kept as full: its shadow
// comes out darker than if it were drawn again.)
precision highp float;
precision highp sampler2DShadow;

uniform sampler2D uColor;
uniform highp sampler2D uDepth;
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
uniform vec2 uSize;         // the target in pixels
uniform mat4 uClipToWorld;  // the inverse of the camera's view and projection
uniform mat4 uLightViewProjection;
uniform float uBias;
uniform vec3 uShaded;       // a colour in shadow over the same colour in the sun, on flat ground
#endif

out vec4 fragColor;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
#ifdef DEPTH
    fragColor = vec4(0.0);
    gl_FragDepth = texelFetch(uDepth, pixel, 0).r;
#else
    vec4 color = texelFetch(uColor, pixel, 0);
#ifdef SHADOWS
    float depth = texelFetch(uDepth, pixel, 0).r;
    vec4 world = uClipToWorld * vec4(gl_FragCoord.xy / uSize * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec3 p = (uLightViewProjection * (world / world.w)).xyz * 0.5 + 0.5;
    float sunlit = texture(uShadowMap, vec3(p.xy, p.z - uBias));
    // Nothing still was drawn where the depth is the far plane's.
    float shade = (1.0 - sunlit) * step(depth, 0.999999);
    fragColor = vec4(color.rgb * mix(vec3(1.0), uShaded, shade), color.a);
#else
    fragColor = color;
#endif
#endif
}
