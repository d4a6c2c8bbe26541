/*
 * Turns a draw list into SDL calls, batch by batch in list order, so later batches cover earlier
 * ones. Submit first fixes the scale and screen height that the other methods convert with, then
 * converts all vertices once, since batches refer to them by index. Triangles collect in m_Run and
 * go out whenever the blend mode changes, while texts come as textures from the cache. The cache's
 * frame ends after the last batch.
 */
#include "engine/desktop/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Uint8 ToByte(float Channel) {
    // Clamping first keeps the result within a byte: 0.5 gives 128, and 1.7 gives 255.
    return static_cast<Uint8>(std::lround(std::clamp(Channel, 0.f, 1.f) * 255));
}

SDL_Color ToSdl(const Color& Tint) {
    return {ToByte(Tint.R), ToByte(Tint.G), ToByte(Tint.B), ToByte(Tint.A)};
}

// A soft shadow under every text keeps it readable on any ground.
constexpr float ShadowAlpha = 0.55f;
// Share of one line's height by which the shadow is shifted.
constexpr float ShadowShare = 0.05f;
// A text shrunk to fit keeps this share of its rectangle's width free.
constexpr float FitMargin = 0.06f;

// Shares of the free space left of and above the text, by alignment.
Vec2 AlignShares(ETextAlign Align) {
    // Relies on the alignments being numbered row by row, three to a row. Index 5 is column 2 of
    // row 1, giving 1 and 0.5: at the right edge, halfway down.
    const int Index = static_cast<int>(Align);
    return {static_cast<float>(Index % 3) * 0.5f, static_cast<float>(Index / 3) * 0.5f};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* Renderer, std::string FontPath)
    : m_Renderer(Renderer), m_Texts(Renderer, std::move(FontPath)) {}

void DrawListRenderer::Submit(const FDrawList& List) {
    int Width = 0;
    int Height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &Width, &Height);
    m_ScreenHeight = List.ScreenSize.y;
    // A list 1080 by 1920 on an output of 540 by 960 gives 0.5 each way. The lower bound of 1
    // prevents a division by zero for an empty screen.
    m_Scale = Vec2(Width, Height) / glm::max(List.ScreenSize, Vec2(1));

    SDL_RenderSetClipRect(m_Renderer, nullptr);
    const SDL_Color Background = ToSdl(List.Background);
    // The background is cleared as opaque, whatever its own alpha.
    SDL_SetRenderDrawColor(m_Renderer, Background.r, Background.g, Background.b, 255);
    SDL_RenderClear(m_Renderer);

    ConvertVertices(List);
    for (const FDrawBatch& Batch : List.Batches) {
        if (!ApplyClip(Batch.Clip, List)) {
            continue;
        }
        if (Batch.Kind == FDrawBatch::EKind::Triangles) {
            DrawTriangles(List, Batch);
        } else if (Batch.First >= 0 && Batch.First < static_cast<int>(List.Texts.size())) {
            DrawText(List.Texts[Batch.First]);
        }
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    // Must follow the drawing, as it may destroy textures. Each call counts as one frame for the
    // cache's ageing.
    m_Texts.EndFrame();
}

void DrawListRenderer::ConvertVertices(const FDrawList& List) {
    m_Vertices.resize(List.Vertices.size());
    m_Finite.resize(List.Vertices.size());
    for (std::size_t Index = 0; Index < List.Vertices.size(); ++Index) {
        const FDrawVertex& From = List.Vertices[Index];
        // Vertices that are not finite keep their place so that the indices still match;
        // DrawTriangles looks here to leave out triangles that use them.
        m_Finite[Index] = std::isfinite(From.Position.x) && std::isfinite(From.Position.y);
        // On a screen 1920 high at scale 0.5, a y of 1900 becomes (1920 - 1900) * 0.5 = 10 from
        // the top.
        m_Vertices[Index] = {.position = {From.Position.x * m_Scale.x, (m_ScreenHeight - From.Position.y) * m_Scale.y},
                             .color = ToSdl(From.Tint),
                             .tex_coord = {0, 0}};
    }
}

bool DrawListRenderer::ApplyClip(const FRect& Clip, const FDrawList& List) {
    if (Clip.Min.x <= 0 && Clip.Min.y <= 0 && Clip.Max.x >= List.ScreenSize.x && Clip.Max.y >= List.ScreenSize.y) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return true;
    }
    const SDL_FRect Area = ToOutput(Clip);
    // Rounded outwards so that partly covered pixels stay visible: from 10.4 to 15.6 becomes 10 to
    // 16, a width of 6.
    const int Left = static_cast<int>(std::floor(Area.x));
    const int Top = static_cast<int>(std::floor(Area.y));
    const SDL_Rect Pixels{Left, Top, static_cast<int>(std::ceil(Area.x + Area.w)) - Left,
                          static_cast<int>(std::ceil(Area.y + Area.h)) - Top};
    if (Pixels.w <= 0 || Pixels.h <= 0) {
        return false;
    }
    SDL_RenderSetClipRect(m_Renderer, &Pixels);
    return true;
}

// Runs of opaque triangles skip blending, which costs a software renderer most of its time. Triangles with a corner
// outside the list, or not a number, are left out.
void DrawListRenderer::DrawTriangles(const FDrawList& List, const FDrawBatch& Batch) {
    const int Total = static_cast<int>(List.Indices.size());
    // Keeps the range inside the index list and cuts it to whole triangles. With 10 indices, First
    // 3 and Count 8, 7 are left and 6 are used.
    const int First = std::clamp(Batch.First, 0, Total);
    const int Count = std::clamp(Batch.Count, 0, Total - First) / 3 * 3;
    bool bRunOpaque = true;
    for (int Triangle = First; Triangle < First + Count; Triangle += 3) {
        const int* Corners = List.Indices.data() + Triangle;
        bool bValid = true;
        bool bOpaque = true;
        for (int Corner = 0; Corner < 3; ++Corner) {
            const int Index = Corners[Corner];
            // The order of the tests matters: m_Finite is read only once the index is known to be
            // in range, and the colour below only while bValid holds.
            bValid = bValid && Index >= 0 && Index < static_cast<int>(m_Vertices.size()) && m_Finite[Index];
            bOpaque = bOpaque && bValid && m_Vertices[Index].color.a == 255;
        }
        if (!bValid) {
            continue;
        }
        // Flushing at each change, rather than sorting by opacity, keeps the triangles in their
        // drawing order. If the very first one is translucent, the run is still empty and FlushRun
        // does nothing.
        if (bOpaque != bRunOpaque) {
            FlushRun(bRunOpaque);
            bRunOpaque = bOpaque;
        }
        m_Run.insert(m_Run.end(), Corners, Corners + 3);
    }
    // Empties m_Run before the next batch, which may have another clip.
    FlushRun(bRunOpaque);
}

void DrawListRenderer::FlushRun(bool bOpaque) {
    if (m_Run.empty()) {
        return;
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, bOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_Renderer, nullptr, m_Vertices.data(), static_cast<int>(m_Vertices.size()), m_Run.data(),
                       static_cast<int>(m_Run.size()));
    m_Run.clear();
}

void DrawListRenderer::DrawText(const FDrawText& Text) {
    const float Wanted = Text.FontSize * m_Scale.y;
    const TextCache::FEntry* Rendered = m_Texts.Get(Text.Content, Wanted);
    if (!Rendered) {
        return;
    }
    const SDL_FRect Box = ToOutput(Text.Rect);
    const Vec2 Natural(Rendered->Width, Rendered->Height);
    // Shrunk to fit its rectangle, never stretched beyond the size asked for.
    const float Scale =
        std::min({Wanted / static_cast<float>(Rendered->PixelSize), Box.w / Natural.x, Box.h / Natural.y});
    // A rectangle of negative size would give a negative scale; the text then gets size zero.
    const Vec2 Size = Natural * std::max(Scale, 0.f);
    const Vec2 Shares = AlignShares(Text.Align);
    // With 80 pixels free across, a share of 0.5 moves the text 40 to the right.
    const SDL_FRect Where{Box.x + (Box.w - Size.x) * Shares.x, Box.y + (Box.h - Size.y) * Shares.y, Size.x, Size.y};
    const SDL_Color Tint = ToSdl(Text.Tint);

    const auto Lines = static_cast<float>(1 + std::ranges::count(Text.Content, '\n'));
    const float Offset = std::max(1.f, Size.y / Lines * ShadowShare);
    const SDL_FRect Shadow{Where.x + Offset, Where.y + Offset, Where.w, Where.h};
    // The tint is state of the cached texture, which other texts with the same content and size
    // share, so both colour and alpha are set before each copy. The shadow comes first to lie
    // beneath, and fades with the text's own alpha.
    SDL_SetTextureColorMod(Rendered->Texture, 0, 0, 0);
    SDL_SetTextureAlphaMod(Rendered->Texture, ToByte(Text.Tint.A * ShadowAlpha));
    SDL_RenderCopyF(m_Renderer, Rendered->Texture, nullptr, &Shadow);
    SDL_SetTextureColorMod(Rendered->Texture, Tint.r, Tint.g, Tint.b);
    SDL_SetTextureAlphaMod(Rendered->Texture, Tint.a);
    SDL_RenderCopyF(m_Renderer, Rendered->Texture, nullptr, &Where);
}

// SDL wants the top left corner, so the upper edge, Max.y, becomes the top. From y 100 to 300 on a
// screen 1920 high at scale 0.5, the top is 810 and the height 100.
SDL_FRect DrawListRenderer::ToOutput(const FRect& Rect) const {
    return {Rect.Min.x * m_Scale.x, (m_ScreenHeight - Rect.Max.y) * m_Scale.y, Rect.GetSize().x * m_Scale.x,
            Rect.GetSize().y * m_Scale.y};
}

}  // namespace Engine
