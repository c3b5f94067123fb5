#pragma once
// The picture in a render-target texture of the window's renderer, at the
// window's own resolution (the content area's size times the letterbox's
// scale, texts rasterised and images resampled at that size), copied pixel for
// pixel into the letterbox before each present, since the window's back
// buffer keeps nothing between presents. A new output size makes a new
// texture, painted whole. Internal to engine/backend.
#include <memory>

#include "backend/frame_presenter.h"
#include "backend/letterbox.h"
#include "backend/tree_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TexturePresenter : public FramePresenter {
public:
    // Takes ownership of `renderer`. With `keptBackBuffer` (a browser's canvas
    // asked to keep its drawing buffer between frames) the window itself keeps
    // the picture: only the changed rectangles are painted into it, with no
    // texture between, and nothing is copied whole.
    TexturePresenter(SDL_Window* window, SDL_Renderer* renderer, SdlGraphics& graphics, BackendLog& log,
                     bool keptBackBuffer = false);
    ~TexturePresenter() override;

    void present(Group& root, bool whole) override;
    void toContent(float& x, float& y) const override;
    void targetsLost() override { m_lost = true; }
    void deviceLost() override;
    bool screenshot(Group& root, const std::string& file, std::string& error) override;
    TreeRenderer& renderer() override { return *m_tree; }
    std::string describe() const override;

private:
    void dropFrame();
    void presentIntoKeptBuffer(Group& root, bool whole);
    // The letterbox in the renderer's output pixels (more than the window's
    // on a high-density screen).
    Letterbox outputBox() const;

    SDL_Window* m_window;
    std::unique_ptr<TreeRenderer> m_tree;
    Letterbox m_box;  // where m_frame goes
    SDL_Texture* m_frame = nullptr;  // the picture; null until the first present or after a loss
    bool m_lost = false;
    bool m_keptBackBuffer;
};

}  // namespace engine
