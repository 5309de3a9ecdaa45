/*
 * Opens an SDL window with an OpenGL ES 2 context and draws displays into it, on screen or
 * offscreen. present and capture both have the display painted into a DrawList and pass it to
 * draw, which keeps it in _shown. present compares a new list with that one and skips the frame
 * when they are equal, so whatever else changes the picture has to call invalidate. The texture
 * methods pass on to the renderer's textures.
 */
#include "platform/backend/window.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/backend/gl_renderer.h"
#include "platform/backend/sdl_media.h"
#include "platform/display/display.h"
#include "platform/display/screen_config.h"

namespace platform {
namespace {

/// With no display SDL falls back on drivers that show nothing, which is no way to play.
bool isVideoSeen() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (asked && driver == asked) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

}

Window::Window(const WindowOptions& options) {
#ifdef __GLIBC__
    // Decoded pictures and textures are big and come and go with scenes. Left to itself, the allocator soon serves
    // them from the heap, whose holes are never given back, and the process grows for as long as it plays.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
    // Hints are set before SDL_InitSubSystem, which picks the driver. Only the override priority
    // prevails over SDL_VIDEODRIVER in the environment.
    if (options.isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.isOffscreen ? "1" : "0");
    // Lets the click that gives the window focus also arrive as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && (options.isOffscreen || isVideoSeen())) {
        // SDL chooses the window's pixel format from these attributes, so they have to come before
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
    }
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // A constructor that throws never gets to its destructor, so what was opened is closed by
        // hand.
        close();
        throw NoDisplayError("No window can be opened: there is no display, or it lacks OpenGL ES 2.");
    }
    _renderer = std::make_unique<GlRenderer>();
}

Window::~Window() {
    close();
}

void Window::close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const std::filesystem::path& picture) {
    // SDL makes its own copy of the icon, so the surface can be freed here. A picture that does
    // not load leaves the icon unchanged.
    if (const Surface icon = loadSurface(picture, false)) SDL_SetWindowIcon(_window, icon.get());
}

Point Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // At least 1 by 1, which capture relies on to have a row to flip.
    return {std::max(width, 1), std::max(height, 1)};
}

// Uses the window's size in its own units rather than pixelSize: on a high-density screen a window
// of 800 units may have 1600 pixels, while the mouse reports up to 800.
Point Window::toCanvas(Point inWindow, const Box& contentArea) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return letterbox(contentArea, width, height).inverse()(inWindow);
}

bool Window::present(Display& display) {
    const Point size = pixelSize();
    DrawList list = display.paint(static_cast<int>(size.x), static_cast<int>(size.y));
    if (list == _shown) return false;
    draw(display, std::move(list));
    SDL_GL_SwapWindow(_window);
    return true;
}

void Window::finish() {
    glFinish();
}

Bitmap Window::capture(Display& display) {
    const Point size = pixelSize();
    Bitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y)};
    // The display may be another than the one last drawn, with an atlas that happens to have the
    // same version number.
    _renderer->textures().forgetGlyphs();
    draw(display, display.paint(bitmap.width, bitmap.height));
    // _shown now holds the captured list, which was never swapped to the screen; without this, a
    // present of the same list would be skipped.
    invalidate();

    const std::ptrdiff_t pitch = 4L * bitmap.width;
    bitmap.pixels.resize(pitch * bitmap.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first, so rows are swapped from both ends inwards. With 3 rows, the
    // first and last change places and the middle one stays.
    for (auto top = bitmap.pixels.begin(), bottom = bitmap.pixels.end() - pitch; top < bottom; bottom -= pitch) {
        std::swap_ranges(top, top + pitch, bottom);
        top += pitch;
    }
    // The alpha left in the framebuffer is a by-product of blending; the picture itself is opaque.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

size_t Window::textureCount() const {
    return _renderer->textures().count();
}

long Window::textureUploads() const {
    return _renderer->textures().uploads();
}

// Frees nothing by itself: the budget is applied the next time freeUnused runs.
void Window::keepUnusedTextures(size_t bytes) {
    _renderer->textures().setKeptBytes(bytes);
}

void Window::draw(Display& display, DrawList list) {
    // GL calls go to whichever context is current on the thread, and another window may have made
    // its own current since.
    SDL_GL_MakeCurrent(_window, _context);
    _shown = std::move(list);  // First, because the last list holds on to pictures that may be due to go.
    _renderer->draw(_shown, display);
}

}
