#pragma once

#include "platform/display/picture.h"

namespace platform {

/// A picture cut into equal frames, numbered from 1 along its rows.
struct SpriteSheet {
    std::string path;
    int frameWidth = 0;
    int frameHeight = 0;
};

struct FrameSequence {
    static constexpr int endless = 0;

    std::string name;
    std::vector<int> frames;
    double time = 1000;  ///< Of one pass.
    int loopCount = endless;
};

/// Shows a sheet's frames through named sequences. It starts at rest on the first frame of the first.
class Sprite : public Picture {
public:
    /// Called when the last pass of a sequence is over; the sprite rests on its last frame.
    Action onSequenceEnd;

    Sprite(Display& display, const SpriteSheet& sheet, std::vector<FrameSequence> sequences = {}, Point topLeft = {});

    /// Rests on the sequence's first frame. An unknown name changes nothing.
    void setSequence(const std::string& name);
    /// Goes on from where it rests, or from the start when the sequence was over.
    void play();
    void play(const std::string& name);
    void pause() { _playing.cancel(); }
    /// Rests on a frame of the sheet.
    void showFrame(int frame);

    bool isPlaying() const { return static_cast<bool>(_playing); }
    const std::string& sequence() const { return _sequences[_current].name; }
    int frame() const { return _frame; }

protected:
    void onRemoved() override;
    Box source() const override;

private:
    void advance();

    SpriteSheet _sheet;
    std::vector<FrameSequence> _sequences;
    size_t _current = 0;
    int _frame = 1;
    double _elapsed = 0;
    FrameTick _playing;
};

}
