#pragma once

#include "engine/Graphics.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

namespace kav {

/// The floor of a frame's cost: its own quads, drawn straight through SDL's software renderer.
class Replay {
public:
    /// Records what `paint` draws.
    Replay(engine::Graphics& graphics, const std::function<void()>& paint);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    void draw() const;
    int quadCount() const { return static_cast<int>(calls_.size()); }

private:
    struct Call {
        SDL_Texture* texture;
        engine::Quad quad;
    };

    SDL_Texture* copyOf(const engine::Texture& texture);

    SDL_Surface* screen_;
    SDL_Renderer* renderer_;
    std::map<const engine::Texture*, SDL_Texture*> copies_;
    std::vector<Call> calls_;
};

} // namespace kav
