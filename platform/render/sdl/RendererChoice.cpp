/*
 * Chooses SDL's CPU renderer or leaves the choice to SDL, from strings and a probe result passed
 * in, so the decision itself reads no system state.
 */
#include "platform/render/sdl/RendererChoice.h"

#include <filesystem>
#include <system_error>

namespace puntos {

bool PreferSoftwareRenderer(std::string_view askedDriver, std::string_view libglAlwaysSoftware, bool gpuRenderNode) {
  if (!askedDriver.empty()) return false;
  const bool forcedSoftwareGl = !libglAlwaysSoftware.empty() && libglAlwaysSoftware != "0";
  return forcedSoftwareGl || !gpuRenderNode;
}

bool HasGpuRenderNode() {
  std::error_code error;
  // A missing or unreadable /dev/dri sets the error, which counts as no node.
  for (std::filesystem::directory_iterator it("/dev/dri", error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace puntos
