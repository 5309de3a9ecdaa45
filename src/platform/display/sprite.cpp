/*
 * Steps through a sequence by elapsed time and shows the matching cell of the sheet. While
 * `_playing` is held, each frame calls `advance`, which sets `_frame`; `source` turns that into a
 * box when the picture is painted.
 */
#include "platform/display/sprite.h"

namespace platform {

Sprite::Sprite(Display& display, const SpriteSheet& sheet, std::vector<FrameSequence> sequences, Point topLeft)
    : Picture(display, sheet.path, {topLeft.x, topLeft.y, sheet.frameWidth, sheet.frameHeight}),
      _sheet(sheet),
      _sequences(std::move(sequences)) {
    if (_sequences.empty()) _sequences.push_back({"", {1}});
    // `advance` divides by the time and by the number of frames.
    for (const auto& each : _sequences) require(!each.frames.empty() && each.time > 0, "A frame sequence is empty");
    _frame = _sequences.front().frames.front();
}

void Sprite::setSequence(const std::string& name) {
    const auto found = std::ranges::find(_sequences, name, &FrameSequence::name);
    if (found == _sequences.end()) return;
    _current = static_cast<size_t>(found - _sequences.begin());
    showFrame(found->frames.front());
}

void Sprite::play() {
    // Playing again while it runs changes nothing.
    if (!_playing) _playing = timeline().everyFrame([this] { advance(); });
}

void Sprite::play(const std::string& name) {
    setSequence(name);
    play();
}

void Sprite::showFrame(int frame) {
    pause();
    // The next `play` starts the current sequence over, whichever frame is shown.
    _elapsed = 0;
    _frame = frame;
}

void Sprite::advance() {
    const FrameSequence& playing = _sequences[_current];
    const size_t length = playing.frames.size();
    _elapsed += Clock::frameTime;
    // The small addition makes up for rounding in the sum. Four frames over 1000 reach step 2 at
    // 500; with two loops, step 8 ends it.
    const auto step = static_cast<size_t>(_elapsed / playing.time * static_cast<double>(length) + 1e-6);
    if (playing.loopCount == FrameSequence::endless || step < length * playing.loopCount) {
        _frame = playing.frames[step % length];
        return;
    }
    showFrame(playing.frames.back());
    // The sprite is at rest before the call, so the handler may start it again. The copy lets the
    // handler replace or clear `onSequenceEnd` while it runs.
    if (const Action ended = onSequenceEnd) ended();
}

void Sprite::onRemoved() {
    onSequenceEnd = nullptr;
    Picture::onRemoved();
}

Box Sprite::source() const {
    // In a sheet of 4 columns, frame 6 has index 5: second column, second row.
    const int columns = std::max(1, image()->width / _sheet.frameWidth), index = _frame - 1;
    return {index % columns * _sheet.frameWidth, index / columns * _sheet.frameHeight, _sheet.frameWidth,
            _sheet.frameHeight};
}

}
