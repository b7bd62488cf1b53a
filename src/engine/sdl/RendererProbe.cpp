// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/RendererProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>

namespace engine {
namespace {

// Forks a child that starts SDL and writes the name of the renderer it gets into a pipe, whose end
// of file marks the end of the answer. The parent goes on at once; collect() later reads the pipe,
// reaps the child and settles both results, once only. Both queries and the destructor go through
// it.
constexpr int kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr auto kAnswerTimeout = std::chrono::seconds(2);
constexpr const char* kNoGpuRenderer = "none";

// Runs in the child: what SDL_CreateRenderer would give a window, as the window
// itself asks for it (the first accelerated renderer, or the one
// SDL_RENDER_DRIVER names).
std::string askSdl() {
    // Must come before SDL_Init(), which would otherwise install handlers for SIGINT and SIGTERM
    // in the child.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // An empty answer means "not known" and does not count as software, while kNoGpuRenderer does.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return "";
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!window) return "";
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
        !(info.flags & SDL_RENDERER_ACCELERATED))
        return kNoGpuRenderer;
    std::string answer = info.name ? info.name : "";
    using GetString = const unsigned char* (*)(unsigned);
    // The prefix also matches "opengles2". Creating such a renderer leaves its GL context current,
    // which glGetString needs.
    if (answer.rfind("opengl", 0) == 0)
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* name = get(kGlRenderer))
                answer += ": " + std::string(reinterpret_cast<const char*>(name));
    return answer;
}

}  // namespace

RendererProbe::RendererProbe() {
    int fds[2];
    // On failure pid_ and pipe_ stay -1, so collect() skips both blocks and found_ stays empty.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        const std::string answer = askSdl();
        // write() may take only part of the answer, so the loop goes on from where it stopped.
        for (std::size_t done = 0; done < answer.size();) {
            const ssize_t n = write(fds[1], answer.data() + done, answer.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // No atexit handlers, no stdio flushes: those are the parent's.
        _exit(0);
    }
    // The parent must drop its own write end, or read() would never see end of file after the
    // child exits.
    close(fds[1]);
    if (pid_ < 0)
        close(fds[0]);
    else
        pipe_ = fds[0];
}

RendererProbe::~RendererProbe() {
    // Nobody wants the answer any more, so the child is killed rather than waited for; collect()
    // then still reaps it.
    if (!collected_ && pid_ > 0) kill(pid_, SIGKILL);
    collect();
}

bool RendererProbe::softwareRasterizer() {
    collect();
    return software_;
}

const std::string& RendererProbe::found() {
    collect();
    return found_;
}

bool RendererProbe::isSoftwareGl(const std::string& glRenderer) {
    std::string name = glRenderer;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

void RendererProbe::collect() {
    if (collected_) return;
    collected_ = true;
    if (pipe_ >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
        char buffer[256];
        for (;;) {
            // Worked out afresh each round, so signals and partial reads do not stretch the limit:
            // after 1.5 s, poll() gets about 500 ms.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{.fd = pipe_, .events = POLLIN, .revents = 0};
            const int ready = left.count() > 0 ? poll(&p, 1, static_cast<int>(left.count())) : 0;
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) {
                found_.clear();  // hung: no answer
                kill(pid_, SIGKILL);
                break;
            }
            const ssize_t n = read(pipe_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            found_.append(buffer, static_cast<std::size_t>(n));
        }
        close(pipe_);
        pipe_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // A child that crashed may have written half an answer.
        if (!WIFEXITED(status)) found_.clear();
    }
    // "none" and "opengl: llvmpipe (...)" give true, an empty answer false.
    software_ = found_ == kNoGpuRenderer || isSoftwareGl(found_);
}

}  // namespace engine
