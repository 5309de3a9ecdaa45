#pragma once

#include "platform/display/shapes.h"

namespace platform {

/// A picture file stretched over a box. One whose file is missing shows nothing, and still takes touches.
class Picture : public Drawable {
public:
    bool isNearestFiltered = false;
    double hueRotation = 0;  ///< In degrees.

    Picture(Display& display, const std::string& path, const Box& box);
    /// At the file's own size.
    Picture(Display& display, const std::string& path, Point topLeft = {});

    /// Shows another file in the same box.
    void setImage(const std::string& path);
    const std::string& path() const { return _path; }

    void paint(Painter& painter) const override;

protected:
    void onRemoved() override { _image.reset(); }
    const ImageRef& image() const { return _image; }
    /// The part of the file that is shown.
    virtual Box source() const { return {0, 0, _image->width, _image->height}; }

private:
    std::string _path;
    ImageRef _image;
};

}
