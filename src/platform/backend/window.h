#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display/draw_list.h"

struct SDL_Window;

namespace platform {

class Display;
class GlRenderer;

/// Its text is one sentence for the player.
struct NoDisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    int width = 0;
    int height = 0;
    bool isFullscreen = false;
    /// Needs no display, and shows nothing: for screenshots.
    bool isOffscreen = false;
};

/// A window with its GL context.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setIcon(const std::filesystem::path& picture);
    Point pixelSize() const;
    /// From the window's own units, which the mouse is reported in, to canvas units.
    Point toCanvas(Point inWindow, const Box& contentArea) const;

    /// Shows the display as it stands, unless that is what the window already shows. Gives whether it drew.
    bool present(Display& display);
    /// Waits until what was presented has really been drawn, for whoever times it.
    void finish();
    /// Makes the next `present` draw.
    void invalidate() { _shown = {}; }
    Bitmap capture(Display& display);
    /// Textures held, whether in use or kept for later.
    size_t textureCount() const;
    /// Pictures decoded so far.
    long textureUploads() const;
    /// How many bytes of textures that nothing shows are kept.
    void keepUnusedTextures(size_t bytes);

private:
    void draw(Display& display, DrawList list);
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<GlRenderer> _renderer;
    DrawList _shown;
};

}
