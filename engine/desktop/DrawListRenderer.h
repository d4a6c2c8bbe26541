#pragma once

#include "engine/desktop/TextCache.h"
#include "engine/draw/DrawList.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace Engine {

// Submits draw lists to an SDL renderer: triangles as geometry, texts through a cache of rendered texts, each batch
// inside its clip. The list's pixels, from the lower left corner, are scaled to the renderer's output, y down.
class DrawListRenderer {
public:
    // The renderer is not owned and must outlive this.
    explicit DrawListRenderer(SDL_Renderer* Renderer, std::string FontPath = TextCache::DefaultFont);

    // Clears to the list's background and draws every batch; presenting the frame is left to the caller.
    void Submit(const FDrawList& List);

private:
    void ConvertVertices(const FDrawList& List);
    // False when nothing of the batch can show.
    bool ApplyClip(const FRect& Clip, const FDrawList& List);
    void DrawTriangles(const FDrawList& List, const FDrawBatch& Batch);
    void FlushRun(bool bOpaque);
    void DrawText(const FDrawText& Text);
    SDL_FRect ToOutput(const FRect& Rect) const;

    SDL_Renderer* m_Renderer;
    TextCache m_Texts;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<unsigned char> m_Finite;
    // The triangles of one blend mode, drawn in one call.
    std::vector<int> m_Run;
    Vec2 m_Scale{1};
    float m_ScreenHeight = 0;
};

}  // namespace Engine
