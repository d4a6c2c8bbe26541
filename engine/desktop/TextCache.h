#pragma once

#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Texts rendered once in white, in DejaVu Sans, kept as textures while they stay in use; the caller tints them.
class TextCache {
public:
    static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct FEntry {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        int PixelSize = 0;
        long LastUsed = 0;
    };

    TextCache(SDL_Renderer* Renderer, std::string FontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at about that size (the entry tells which); null when it cannot be drawn.
    const FEntry* Get(std::string_view Content, float PixelSize);
    // Forgets the texts that went unused for a while.
    void EndFrame();

private:
    struct FKey {
        int PixelSize = 0;
        std::string Content;
    };
    struct FKeyView {
        int PixelSize = 0;
        std::string_view Content;
    };
    struct FKeyLess {
        using is_transparent = void;
        template <class TLeft, class TRight>
        bool operator()(const TLeft& Left, const TRight& Right) const {
            return Left.PixelSize != Right.PixelSize ? Left.PixelSize < Right.PixelSize
                                                     : std::string_view(Left.Content) < std::string_view(Right.Content);
        }
    };

    TTF_Font* GetFont(int PixelSize);
    FEntry Render(std::string_view Content, int PixelSize);

    SDL_Renderer* m_Renderer;
    std::string m_FontPath;
    std::map<int, TTF_Font*> m_Fonts;
    std::map<FKey, FEntry, FKeyLess> m_Entries;
    long m_Frame = 0;
    bool m_bFontFailed = false;
    bool m_bOwnsTtf = false;
};

}  // namespace Engine
