// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/RendererProbe.h"

#include <gtest/gtest.h>

using engine::RendererProbe;

TEST(RendererProbe, TellsSoftwareRasterizersFromGraphicsCards) {
    for (const char* software : {"opengl: llvmpipe (LLVM 15.0.6, 256 bits)", "opengl: softpipe",
                                 "opengles2: swrast", "opengl: Mesa DRI Software Rasterizer"})
        EXPECT_TRUE(RendererProbe::isSoftwareGl(software)) << software;
    for (const char* card : {"opengl: AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",
                             "opengl: Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
                             "opengl: NVIDIA GeForce GTX 1060/PCIe/SSE2", ""})
        EXPECT_FALSE(RendererProbe::isSoftwareGl(card)) << card;
}

// SDL's dummy video driver (set for every test) offers no GPU renderer: the
// child says so and the window is to draw in software.
TEST(RendererProbe, AChildWithoutAGpuRendererAsksForSoftware) {
    RendererProbe probe;
    EXPECT_EQ(probe.found(), "none");
    EXPECT_TRUE(probe.softwareRasterizer());
}
