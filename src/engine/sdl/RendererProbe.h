// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which renderer a window on this display would get, asked in a child process
// so that the app itself never loads the GL driver it may not use: Mesa's
// software GL (llvmpipe, softpipe, swrast) costs a window about 60 MB and
// 60 ms to start, and draws no faster than our own rasteriser.
//
// The child is forked at construction, which must happen while the process
// has one thread and has not started SDL; it opens a hidden window with SDL's
// first GPU renderer, reads the GL renderer's name and exits. The answer is
// waited for (at most two seconds) when first asked for.

#include <string>

namespace engine {

class RendererProbe {
public:
    RendererProbe();
    ~RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;

    // True when SDL offers no GPU renderer, or its GL renderer rasterises in
    // software. False when the child could not tell (it crashed or hung): the
    // window then takes what SDL offers, as without a probe.
    bool softwareRasterizer();
    // What the child found: SDL's renderer, then the GL renderer's name when it
    // has one ("opengl: llvmpipe (LLVM 15.0.6, 256 bits)"); empty when it could not tell.
    const std::string& found();

    // Whether a GL renderer's name (GL_RENDERER) is that of a software rasteriser.
    static bool isSoftwareGl(const std::string& glRenderer);

private:
    void collect();

    int pid_ = -1;
    int pipe_ = -1;
    bool collected_ = false;
    std::string found_;
    bool software_ = false;
};

}  // namespace engine
