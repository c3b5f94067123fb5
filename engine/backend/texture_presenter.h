#pragma once
// The picture in a render-target texture of the window's renderer (one that
// letterboxes the content area by its logical size), copied to the window
// before each present, since the window's back buffer keeps nothing between
// presents. Internal to engine/backend.
#include <memory>

#include "backend/frame_presenter.h"
#include "backend/tree_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TexturePresenter : public FramePresenter {
public:
    // Takes ownership of `renderer`.
    TexturePresenter(SDL_Renderer* renderer, SdlGraphics& graphics, BackendLog& log);
    ~TexturePresenter() override;

    void present(const Group& root, bool whole) override;
    void toContent(float&, float&) const override {}  // SDL maps mouse events to the logical size
    void targetsLost() override { m_lost = true; }
    void deviceLost() override;
    bool screenshot(const Group& root, const std::string& file, std::string& error) override;
    TreeRenderer& renderer() override { return *m_tree; }
    std::string describe() const override;

private:
    void dropFrame();

    std::unique_ptr<TreeRenderer> m_tree;
    SDL_Texture* m_frame = nullptr;  // the picture; null until the first present or after a loss
    bool m_lost = false;
};

}  // namespace engine
