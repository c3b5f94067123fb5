#pragma once
// The picture in a plain surface drawn by SDL's software renderer at the
// window's own resolution: the content area's size times the letterbox's
// scale, texts rasterised and images resampled at that size (TreeRenderer's
// output). Each frame only its repainted rectangles are copied, pixel for
// pixel, into the window's pixels (WindowPixels). A new window size makes a
// new canvas, painted whole. Internal to engine/backend.
#include <SDL_rect.h>

#include <memory>
#include <vector>

#include "backend/frame_presenter.h"
#include "backend/letterbox.h"
#include "backend/tree_renderer.h"
#include "backend/window_pixels.h"

struct SDL_Surface;

namespace engine {

class SurfacePresenter : public FramePresenter {
public:
    // Null (error says why) without a surface or a software renderer.
    static std::unique_ptr<SurfacePresenter> create(SDL_Window* window, SdlGraphics& graphics, BackendLog& log,
                                                    std::string& error);
    ~SurfacePresenter() override;

    void present(Group& root, bool whole) override;
    void toContent(float& x, float& y) const override;
    void targetsLost() override { m_lost = true; }
    void deviceLost() override { m_lost = true; }
    bool screenshot(Group& root, const std::string& file, std::string& error) override;
    TreeRenderer& renderer() override { return *m_tree; }
    std::string describe() const override { return "a surface of the software renderer"; }

private:
    SurfacePresenter(SDL_Window* window, SdlGraphics& graphics, BackendLog& log);
    // A canvas and its renderer for a picture of `box`'s size; false (error
    // says why) when SDL has none.
    bool makeCanvas(const Letterbox& box, std::string& error);

    SDL_Window* m_window;
    SdlGraphics& m_graphics;
    BackendLog& m_log;
    SDL_Surface* m_canvas = nullptr;
    std::unique_ptr<TreeRenderer> m_tree;
    WindowPixels m_pixels;
    Letterbox m_box;  // where the canvas lies in the window
    bool m_lost = false;
};

}  // namespace engine
