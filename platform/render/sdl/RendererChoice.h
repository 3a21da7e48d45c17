#pragma once
// Which SDL renderer the window gets when none is asked for. Where the only
// OpenGL on offer is Mesa's software rasterizer (no GPU render node, or
// LIBGL_ALWAYS_SOFTWARE set), SDL's own CPU renderer draws the same frames
// and starts in a fraction of the time and memory that loading Mesa costs.

#include <string_view>

namespace puntos {

// True when SDL's software renderer should be used: no renderer asked for
// (`askedDriver`, SDL_RENDER_DRIVER, empty) and either LIBGL_ALWAYS_SOFTWARE
// set to anything but "0" or no GPU render node.
bool PreferSoftwareRenderer(std::string_view askedDriver, std::string_view libglAlwaysSoftware, bool gpuRenderNode);

// Whether /dev/dri holds a render node (renderD*), the device a hardware
// OpenGL driver draws through.
bool HasGpuRenderNode();

}  // namespace puntos
