/*
 * Records the quads of one painted frame and draws them again with bare SDL calls into an
 * off-screen surface. The constructor listens to the graphics while the given function paints, and
 * copies each texture once into its own renderer. Drawing then repeats the calls in their recorded
 * order, so that later quads cover earlier ones, and uses the copies instead of the engine's
 * textures.
 */
#include "bench/Replay.h"

#include <algorithm>

namespace kav {
namespace {

SDL_Rect native(engine::Rect rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

bool isOpaque(engine::Color color) {
    return engine::alphaOf(color) == 255;
}

} // namespace

Replay::Replay(engine::Graphics& graphics, const std::function<void()>& paint)
    : screen_(SDL_CreateRGBSurfaceWithFormat(0, graphics.screen().w, graphics.screen().h, 32, SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(screen_)) {
    graphics.onQuad = [this](const engine::Quad& quad) {
        calls_.push_back({quad.texture ? copyOf(*quad.texture) : nullptr, quad});
    };
    paint();
    graphics.onQuad = nullptr;
}

Replay::~Replay() {
    // Destroying the renderer also frees the textures made with it, so the copies need no release
    // of their own. It draws into the surface and therefore goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(screen_);
}

SDL_Texture* Replay::copyOf(const engine::Texture& texture) {
    SDL_Texture*& copy = copies_[&texture];
    if (!copy) {
        const engine::Bitmap bitmap = texture.pixels();
        const auto [w, h] = bitmap.size();
        const bool opaque = std::ranges::all_of(bitmap.pixels(), isOpaque);
        // Both formats take four bytes a pixel, so the same pixels can be uploaded to either; an
        // opaque picture is spared the blending.
        copy = SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(copy, nullptr, bitmap.pixels().data(), 4 * w);
        SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return copy;
}

void Replay::draw() const {
    for (const auto& [texture, quad] : calls_) {
        const SDL_Rect source = native(quad.source);
        const SDL_Rect box = native(quad.box);
        const auto [mirrorX, mirrorY, turn] = quad.orientation;
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_, isOpaque(quad.color) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // Each argument keeps only its low byte: of 0x80FF4020, the shift by 16 leaves 0x80FF,
            // and red becomes 0xFF.
            SDL_SetRenderDrawColor(renderer_, quad.color >> 16, quad.color >> 8, quad.color, quad.color >> 24);
            SDL_RenderFillRect(renderer_, &box);
        } else if (flip == 0 && turn == engine::Orientation::Turn::None) {
            SDL_RenderCopy(renderer_, texture, &source, &box);
        } else {
            SDL_RenderCopyEx(renderer_, texture, &source, &box, static_cast<int>(turn), nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        }
    }
    // SDL may hold back queued drawing; the flush makes it happen within this call.
    SDL_RenderFlush(renderer_);
}

} // namespace kav
