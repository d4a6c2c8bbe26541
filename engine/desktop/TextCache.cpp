/*
 * Renders texts to textures and keeps them by rounded pixel size and content. Get looks a text up
 * and on a miss has Render draw it with a font from GetFont, which opens one font per size. Get
 * stamps the entry with the current frame, and EndFrame advances that frame and now and then drops
 * entries with old stamps. Fonts stay open until the cache is destroyed.
 */
#include "engine/desktop/TextCache.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine {
namespace {

// Sizes are taken in steps of this ratio, so that zooming labels reuse a handful of fonts and textures.
constexpr double SizeStep = 1.08;
constexpr int MinPixelSize = 6;
constexpr int MaxPixelSize = 400;
constexpr long KeptFrames = 120;
// Sweeping only every 60th frame means a text goes 121 to 180 frames after its last use: one last
// used in frame 59 goes at 180, one from frame 60 at 240.
constexpr long SweepEvery = 60;

int QuantizeSize(float PixelSize) {
    // Written as a negation so that a size that is not a number also ends here.
    if (!(PixelSize >= MinPixelSize)) {
        return MinPixelSize;
    }
    // Rounds to the nearest power of the step: 25 and 26 both lie nearest to the 42nd, 25.34, and
    // so share size 25.
    const double Steps = std::round(std::log(static_cast<double>(PixelSize)) / std::log(SizeStep));
    return std::clamp(static_cast<int>(std::lround(std::pow(SizeStep, Steps))), MinPixelSize, MaxPixelSize);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* Renderer, std::string FontPath)
    : m_Renderer(Renderer), m_FontPath(std::move(FontPath)) {
    // The library counts its starts, so that each cache keeps it running as long as the cache lives.
    m_bOwnsTtf = TTF_Init() == 0;
    if (!m_bOwnsTtf) {
        Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    }
}

TextCache::~TextCache() {
    for (const auto& [Key, Entry] : m_Entries) {
        SDL_DestroyTexture(Entry.Texture);
    }
    // Fonts must be closed before the library stops.
    for (const auto& [Size, Font] : m_Fonts) {
        TTF_CloseFont(Font);
    }
    if (m_bOwnsTtf) {
        TTF_Quit();
    }
}

const TextCache::FEntry* TextCache::Get(std::string_view Content, float PixelSize) {
    const int Size = QuantizeSize(PixelSize);
    // The view key finds an entry without copying the text; only a new entry makes a string.
    auto Found = m_Entries.find(FKeyView{Size, Content});
    if (Found == m_Entries.end()) {
        const FEntry Rendered = Render(Content, Size);
        // A failure leaves no entry, so the next call tries again.
        if (!Rendered.Texture) {
            return nullptr;
        }
        Found = m_Entries.emplace(FKey{Size, std::string(Content)}, Rendered).first;
    }
    Found->second.LastUsed = m_Frame;
    // Map entries do not move, so the pointer holds until EndFrame drops the entry or the cache is
    // destroyed.
    return &Found->second;
}

void TextCache::EndFrame() {
    if (++m_Frame % SweepEvery != 0) {
        return;
    }
    std::erase_if(m_Entries, [this](const auto& Each) {
        const bool bStale = m_Frame - Each.second.LastUsed > KeptFrames;
        if (bStale) {
            SDL_DestroyTexture(Each.second.Texture);
        }
        return bStale;
    });
}

TTF_Font* TextCache::GetFont(int PixelSize) {
    if (const auto Found = m_Fonts.find(PixelSize); Found != m_Fonts.end()) {
        return Found->second;
    }
    // After one failure no further size is tried, which also keeps the error from being logged
    // each frame; fonts already open still serve.
    if (m_bFontFailed) {
        return nullptr;
    }
    TTF_Font* Opened = TTF_OpenFont(m_FontPath.c_str(), PixelSize);
    if (!Opened) {
        m_bFontFailed = true;
        Log::Error("Cannot open the font " + m_FontPath + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontWrappedAlign(Opened, TTF_WRAPPED_ALIGN_CENTER);
    return m_Fonts.emplace(PixelSize, Opened).first->second;
}

TextCache::FEntry TextCache::Render(std::string_view Content, int PixelSize) {
    TTF_Font* Font = GetFont(PixelSize);
    if (!Font) {
        return {};
    }
    // The font library needs a terminated string, which a view does not promise.
    const std::string Text(Content);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface(
        TTF_RenderUTF8_Blended_Wrapped(Font, Text.c_str(), {255, 255, 255, 255}, 0), SDL_FreeSurface);
    if (!Surface) {
        return {};
    }
    SDL_Texture* Texture = SDL_CreateTextureFromSurface(m_Renderer, Surface.get());
    if (!Texture) {
        return {};
    }
    SDL_SetTextureBlendMode(Texture, SDL_BLENDMODE_BLEND);
    // The rounded size is recorded so that the caller can scale back to the size it wanted.
    return {.Texture = Texture, .Width = Surface->w, .Height = Surface->h, .PixelSize = PixelSize};
}

}  // namespace Engine
