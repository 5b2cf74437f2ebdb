// The X server's frames handed to the kit as main() hands them, once for the whole
// test program; none where the test does not run on X11.
#pragma once

#include "platform/x11_frames.h"
#include "widgets/window_frames.h"

#include <memory>

namespace poteden {

inline placement::WindowSystem* useX11WindowSystem()
{
    static const std::unique_ptr<x11::X11WindowSystem> system = x11::X11WindowSystem::make();
    frames::useWindowSystem(system.get());
    return system.get();
}

}  // namespace poteden
