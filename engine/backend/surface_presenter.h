#pragma once
// The picture in a plain surface of the content size, drawn by SDL's software
// renderer; each frame only its repainted rectangles are scaled into the
// window's surface and pushed to the screen. Scaling is nearest-neighbour by
// one fixed mapping from window pixels to content pixels, so a rectangle scaled
// alone gives the very pixels the whole picture would there (no seams at the
// edges of a repaint). Internal to engine/backend.
#include <SDL_rect.h>

#include <memory>
#include <vector>

#include "backend/frame_presenter.h"
#include "backend/tree_renderer.h"

struct SDL_Surface;

namespace engine {

class SurfacePresenter : public FramePresenter {
public:
    // Null (error says why) without a surface or a software renderer.
    static std::unique_ptr<SurfacePresenter> create(SDL_Window* window, SdlGraphics& graphics, BackendLog& log,
                                                    std::string& error);
    ~SurfacePresenter() override;

    void present(const Group& root, bool whole) override;
    void toContent(float& x, float& y) const override;
    void targetsLost() override { m_lost = true; }
    void deviceLost() override { m_lost = true; }
    bool screenshot(const Group& root, const std::string& file, std::string& error) override;
    TreeRenderer& renderer() override { return *m_tree; }
    std::string describe() const override { return "a surface of the software renderer"; }

    // Where the content area lands in a window of w x h pixels (centred, kept in
    // proportion), and the content pixel a window pixel shows.
    struct Letterbox {
        int x = 0, y = 0, w = 0, h = 0;
        double scale = 1;
        static Letterbox fit(int windowW, int windowH);
        int sourceX(int windowX) const;
        int sourceY(int windowY) const;
        // The window pixels that show the content rectangle `r`.
        SDL_Rect cover(const SDL_Rect& r) const;
    };

private:
    SurfacePresenter(SDL_Window* window, SDL_Surface* canvas, std::unique_ptr<TreeRenderer> tree);
    // Scales the canvas pixels shown in window rectangle `to` into `screen`.
    void scaleInto(SDL_Surface& screen, const Letterbox& box, const SDL_Rect& to);

    SDL_Window* m_window;
    SDL_Surface* m_canvas;
    std::unique_ptr<TreeRenderer> m_tree;
    SDL_Surface* m_shownOn = nullptr;  // the window surface last painted whole
    bool m_lost = false;
    std::vector<int> m_columns;  // per window column: its content column
    std::vector<SDL_Rect> m_pushed;
};

}  // namespace engine
