#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/render/offscreen/SoftwareRasterizer.h"

namespace engine {
namespace {

// Premultiplied alpha: src + dst * (1 - src alpha), for colour and alpha alike.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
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

}  // namespace

struct SdlRenderBackend::Impl {
    SdlWindow* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool gpu = false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::unordered_map<const Texture*, UploadedTexture> uploads;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Software path: our rasteriser's image shown as one streaming texture.
    std::unique_ptr<SoftwareRasterizer> image;
    SDL_Texture* frame = nullptr;

    ~Impl() {
        for (auto& [_, u] : uploads) release(u);
        if (frame) SDL_DestroyTexture(frame);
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

    void renderSoftware(Color background, std::span<const ScreenQuad> quads) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (!image || image->width() != w || image->height() != h) {
            // One rasteriser (and its threads) for the window's life; a new size
            // only resizes its picture.
            if (image)
                image->resize(w, h);
            else
                image = std::make_unique<SoftwareRasterizer>(w, h);
            if (frame) SDL_DestroyTexture(frame);
            frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      w, h);
        }
        image->draw(background, quads);
        if (frame) {
            SDL_UpdateTexture(frame, nullptr, image->pixels().data(), image->width() * 4);
            SDL_RenderCopy(renderer, frame, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer);
    }
};

SdlRenderBackend::SdlRenderBackend(SdlWindow& window, bool vsync)
    : impl_(std::make_unique<Impl>()) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    impl_->window = &window;
    auto* w = static_cast<SDL_Window*>(window.nativeHandle());
    impl_->renderer = SDL_CreateRenderer(
        w, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer, &info);
    // The GPU path needs premultiplied blending; SDL's software renderer has none.
    const SDL_BlendMode pm = premultipliedBlend();
    impl_->gpu = (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                 SDL_SetRenderDrawBlendMode(impl_->renderer, pm) == 0;
    if (impl_->gpu) impl_->blend = pm;
}

SdlRenderBackend::~SdlRenderBackend() = default;

int SdlRenderBackend::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int SdlRenderBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

void SdlRenderBackend::render(Color background, std::span<const ScreenQuad> quads) {
    if (impl_->gpu)
        impl_->renderGpu(background, quads);
    else
        impl_->renderSoftware(background, quads);
}

bool SdlRenderBackend::takeRedrawRequest() {
    return impl_->window->takeExposed();
}

bool SdlRenderBackend::accelerated() const {
    return impl_->gpu;
}

std::string SdlRenderBackend::rendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer, &info);
    return info.name ? info.name : "";
}

}  // namespace engine
