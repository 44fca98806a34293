#pragma once
// The size of the drawing in pixels. The platform asks for a resolution and the frame is drawn at that size
// whatever the window's size; the window shows it letterboxed. Screen points start at the bottom left.

namespace engine::Screen {

int width();
int height();
/// Sets the drawing size; the renderer follows from the next frame on.
void SetResolution(int width, int height);
/// Pixels an inch of the display, or 0 when unknown.
float dpi();
void dpi(float value);

}  // namespace engine::Screen
