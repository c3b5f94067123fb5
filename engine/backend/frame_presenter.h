#pragma once
// How the window gets its picture. The composed picture (the content area,
// drawn at the window's own resolution) is kept between frames, so a frame
// repaints only what changed in it (TreeRenderer::repaint) and then shows it:
//   - TexturePresenter keeps it in a render-target texture of the window's
//     renderer and copies that to the window, letterboxed, before presenting;
//   - SurfacePresenter keeps it in a plain surface drawn by SDL's software
//     renderer, copies only the repainted rectangles into the window's surface
//     and pushes just those to the screen (SDL_UpdateWindowSurfaceRects).
// create() picks one for the machine: see docs/engineering-notes.md for why.
// Internal to engine/backend.
#include <memory>
#include <string>

#include "backend/backend_log.h"
#include "backend/sdl_graphics.h"
#include "display/group.h"

struct SDL_Window;

namespace engine {

class TreeRenderer;

class FramePresenter {
public:
    // The presenter for `window`, or null (error says why). The environment
    // variable QUILLMARSH_PRESENT=texture or =surface overrides the choice
    // (for the benchmark); SDL_RENDER_DRIVER still chooses SDL's renderer.
    static std::unique_ptr<FramePresenter> create(SDL_Window* window, SdlGraphics& graphics, BackendLog& log,
                                                  std::string& error);
    virtual ~FramePresenter() = default;

    // Brings the picture up to date (all of it when `whole`: a resize, an
    // expose, a fullscreen switch) and shows it.
    virtual void present(Group& root, bool whole) = 0;
    // Turns a mouse position of the window into content units.
    virtual void toContent(float& x, float& y) const = 0;
    // SDL lost the render targets, or the whole device with every texture: the
    // next present paints everything again on a new target, never a black one.
    virtual void targetsLost() = 0;
    virtual void deviceLost() = 0;
    // The picture at 1724 x 1024 into a PNG, with the pixels of the tree drawn
    // whole; the window's picture may be brought up to date on the way.
    virtual bool screenshot(Group& root, const std::string& file, std::string& error) = 0;
    virtual TreeRenderer& renderer() = 0;
    // "texture" or "surface", and SDL's renderer, for the log.
    virtual std::string describe() const = 0;
};

}  // namespace engine
