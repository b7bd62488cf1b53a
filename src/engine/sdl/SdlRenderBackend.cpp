// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/render/offscreen/RedBlueSwap.h"
#include "engine/render/offscreen/SoftwareRasterizer.h"
#include "engine/sdl/RendererProbe.h"

namespace engine {
namespace {

// Premultiplied alpha: src + dst * (1 - src alpha), for colour and alpha alike.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A surface of 32-bit words that hold our bytes with red and blue swapped.
bool swapsRedBlue(const SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    return SDL_BYTEORDER == SDL_LIL_ENDIAN &&
           (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
           surface.pitch % 4 == 0;
}

Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The uploaded levels of one texture, dropped when the texture dies or changes.
// A level that could not be made is null and draws nothing.
struct UploadedTexture {
    std::weak_ptr<const void> life;
    std::uint64_t version = 0;
    std::vector<SDL_Texture*> levels;
};

// What a quad drew last frame, to tell what changed.
struct ShownQuad {
    ScreenQuad quad;
    std::uint64_t textureVersion = 0;
    bool operator==(const ShownQuad& o) const {
        const ScreenQuad &a = quad, &b = o.quad;
        return a.corners == b.corners && a.uv == b.uv && a.color == b.color &&
               a.texture == b.texture && a.texelsPerPixel == b.texelsPerPixel &&
               textureVersion == o.textureVersion;
    }
};

ShownQuad shown(const ScreenQuad& q) {
    return {q, q.texture ? q.texture->version() : 0};
}

// The pixels a quad may touch, a pixel wider on every side.
PixelRect cover(const ScreenQuad& q) {
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (const Vec2 c : q.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    auto low = [](float v) { return static_cast<int>(std::floor(std::max(v, -1e6f))) - 1; };
    auto high = [](float v) { return static_cast<int>(std::ceil(std::min(v, 1e6f))) + 1; };
    return {low(minX), low(minY), high(maxX), high(maxY)};
}

}  // namespace

struct SdlRenderBackend::Impl {
    SdlWindow* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // none: frames go to the window's surface
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::unordered_map<const Texture*, UploadedTexture> uploads;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Surface path: our rasteriser, its threads kept for the window's life, and
    // what the window shows now.
    std::unique_ptr<SoftwareRasterizer> image;
    std::vector<ShownQuad> shownQuads;
    const SDL_Surface* shownSurface = nullptr;
    Color shownBackground;
    bool redrawWholeNext = true;

    ~Impl() {
        for (auto& [_, u] : uploads) release(u);
        if (renderer) SDL_DestroyRenderer(renderer);
    }

    static void release(UploadedTexture& u) {
        for (SDL_Texture* t : u.levels)
            if (t) SDL_DestroyTexture(t);
        u.levels.clear();
    }

    void dropDeadUploads() {
        for (auto it = uploads.begin(); it != uploads.end();) {
            if (it->second.life.expired()) {
                release(it->second);
                it = uploads.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Every level goes up at the first use of a texture (or of its new content),
    // so that a later change of size never needs the pixels again; a texture that
    // can be decoded again then lets go of its own copies.
    SDL_Texture* levelOf(const Texture& t, int index) {
        UploadedTexture& u = uploads[&t];
        if (u.version != t.version() || u.life.expired() || u.levels.empty()) upload(t, u);
        if (index < 0 || index >= static_cast<int>(u.levels.size())) return nullptr;
        return u.levels[static_cast<std::size_t>(index)];
    }

    void upload(const Texture& t, UploadedTexture& u) {
        release(u);
        u.life = t.lifeToken();
        u.version = t.version();
        bool complete = true;
        for (const TextureLevel& l : t.levels()) {
            SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, l.width, l.height);
            if (tex) {
                SDL_UpdateTexture(tex, nullptr, l.pixels.data(), l.width * 4);
                SDL_SetTextureBlendMode(tex, blend);
                SDL_SetTextureScaleMode(tex, t.filterMode() == FilterMode::Point
                                                 ? SDL_ScaleModeNearest
                                                 : SDL_ScaleModeLinear);
            }
            complete = complete && tex;
            u.levels.push_back(tex);
        }
        if (complete) t.releaseDecoded();
    }

    void flush(SDL_Texture* texture) {
        if (!vertices.empty())
            SDL_RenderGeometry(renderer, texture, vertices.data(),
                               static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    }

    void renderGpu(Color background, std::span<const ScreenQuad> quads) {
        dropDeadUploads();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, byte(background.r), byte(background.g), byte(background.b),
                               255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, blend);
        // Consecutive quads of one texture level go out as one batch of triangles.
        SDL_Texture* batch = nullptr;
        for (const ScreenQuad& q : quads) {
            // A clear quad (a faded-out cover spans two screens) would cost the
            // graphics card a blend of every pixel it covers for nothing.
            if (!(q.color.a > 0)) continue;
            SDL_Texture* tex = nullptr;
            if (q.texture) {
                if (!q.texture->alive()) continue;
                tex = levelOf(*q.texture, q.texture->levelFor(q.texelsPerPixel));
                if (!tex) continue;
            }
            if (tex != batch) {
                flush(batch);
                batch = tex;
            }
            const float a = std::clamp(q.color.a, 0.0f, 1.0f);
            const SDL_Color c{byte(q.color.r * a), byte(q.color.g * a), byte(q.color.b * a),
                              byte(a)};
            const int first = static_cast<int>(vertices.size());
            for (std::size_t i = 0; i < 4; ++i)
                vertices.push_back(
                    {{q.corners[i].x, q.corners[i].y},
                     c,
                     {std::clamp(q.uv[i].x, 0.0f, 1.0f), std::clamp(q.uv[i].y, 0.0f, 1.0f)}});
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
        }
        flush(batch);
        SDL_RenderPresent(renderer);
    }

    // Our rasteriser's picture, converted into the window's own surface: no GL
    // context, no copy of a texture but our own levels. Only the part of the
    // picture where this frame's quads differ from the last one's is drawn,
    // converted and shown.
    void renderSurface(Color background, std::span<const ScreenQuad> quads) {
        // After a resize SDL makes a new surface of the new size.
        SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow());
        if (!surface) return;
        if (!image)
            image = std::make_unique<SoftwareRasterizer>(surface->w, surface->h);
        else if (image->width() != surface->w || image->height() != surface->h)
            image->resize(surface->w, surface->h);
        const PixelRect whole{0, 0, surface->w, surface->h};
        const bool redrawWhole =
            redrawWholeNext || surface != shownSurface || !(background == shownBackground);
        PixelRect area = redrawWhole ? whole : changedArea(quads, whole);
        redrawWholeNext = false;
        shownSurface = surface;
        shownBackground = background;
        remember(quads);
        if (area.empty()) return;
        image->draw(background, quads, area);
        const std::size_t width = static_cast<std::size_t>(image->width());
        const std::uint32_t* from = image->pixels().data() +
                                    static_cast<std::size_t>(area.y0) * width +
                                    static_cast<std::size_t>(area.x0);
        auto* to = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(area.y0) * surface->pitch +
                   static_cast<std::ptrdiff_t>(area.x0) * surface->format->BytesPerPixel;
        if (swapsRedBlue(*surface))
            copySwappingRedBlue(from, width, reinterpret_cast<std::uint32_t*>(to),
                                static_cast<std::size_t>(surface->pitch / 4), area.x1 - area.x0,
                                area.y1 - area.y0);
        else
            SDL_ConvertPixels(area.x1 - area.x0, area.y1 - area.y0, SDL_PIXELFORMAT_RGBA32, from,
                              static_cast<int>(width * 4), surface->format->format, to,
                              surface->pitch);
        const SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
        SDL_UpdateWindowSurfaceRects(sdlWindow(), &rect, 1);
    }

    // The box around every quad that differs from the one drawn in its place
    // last frame (both are drawn again), within `whole`; empty when none does.
    PixelRect changedArea(std::span<const ScreenQuad> quads, PixelRect whole) const {
        PixelRect area;
        auto add = [&area](PixelRect r) {
            area = area.empty() ? r
                                : PixelRect{std::min(area.x0, r.x0), std::min(area.y0, r.y0),
                                            std::max(area.x1, r.x1), std::max(area.y1, r.y1)};
        };
        for (std::size_t i = 0; i < std::max(quads.size(), shownQuads.size()); ++i) {
            const bool isNew = i < quads.size(), wasShown = i < shownQuads.size();
            if (isNew && wasShown && shown(quads[i]) == shownQuads[i]) continue;
            if (wasShown) add(cover(shownQuads[i].quad));
            if (isNew) add(cover(quads[i]));
        }
        return {std::max(area.x0, whole.x0), std::max(area.y0, whole.y0),
                std::min(area.x1, whole.x1), std::min(area.y1, whole.y1)};
    }

    void remember(std::span<const ScreenQuad> quads) {
        shownQuads.clear();
        for (const ScreenQuad& q : quads) shownQuads.push_back(shown(q));
    }

    SDL_Window* sdlWindow() const { return static_cast<SDL_Window*>(window->nativeHandle()); }

    // SDL's first GPU renderer, when it has premultiplied blending; none otherwise.
    bool openGpuRenderer(bool vsync) {
        renderer = SDL_CreateRenderer(
            sdlWindow(), -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer) return false;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        const SDL_BlendMode pm = premultipliedBlend();
        if ((info.flags & SDL_RENDERER_ACCELERATED) &&
            SDL_SetRenderDrawBlendMode(renderer, pm) == 0) {
            blend = pm;
            return true;
        }
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        return false;
    }
};

SdlRenderBackend::SdlRenderBackend(SdlWindow& window, bool vsync, RendererProbe* probe)
    : impl_(std::make_unique<Impl>()) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    impl_->window = &window;
    const bool softwareGl = probe && probe->softwareRasterizer();
    if (!softwareGl && impl_->openGpuRenderer(vsync)) return;
    // The window's surface itself, not one made of a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(impl_->sdlWindow()))
        throw std::runtime_error(std::string("SDL window surface: ") + SDL_GetError());
}

SdlRenderBackend::~SdlRenderBackend() = default;

int SdlRenderBackend::width() const {
    int w = 0, h = 0;
    if (impl_->renderer)
        SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    else
        SDL_GetWindowSizeInPixels(impl_->sdlWindow(), &w, &h);
    return w;
}

int SdlRenderBackend::height() const {
    int w = 0, h = 0;
    if (impl_->renderer)
        SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    else
        SDL_GetWindowSizeInPixels(impl_->sdlWindow(), &w, &h);
    return h;
}

void SdlRenderBackend::render(Color background, std::span<const ScreenQuad> quads) {
    if (impl_->renderer)
        impl_->renderGpu(background, quads);
    else
        impl_->renderSurface(background, quads);
}

bool SdlRenderBackend::takeRedrawRequest() {
    if (!impl_->window->takeExposed()) return false;
    impl_->redrawWholeNext = true;
    return true;
}

bool SdlRenderBackend::accelerated() const {
    return impl_->renderer != nullptr;
}

std::string SdlRenderBackend::rendererName() const {
    if (!impl_->renderer) return kWindowSurface;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer, &info);
    return info.name ? info.name : "";
}

}  // namespace engine
