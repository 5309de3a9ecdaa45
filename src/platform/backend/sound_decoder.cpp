/*
 * Decodes sound files with libsndfile into stereo float samples, from memory for clips and from
 * the file for other kinds. inspect builds the SoundData that decoders share and opens a decoder
 * on it once to check and measure it. After that, read fills each request and calls rewind at the
 * end of a pass, so that a repeat follows without a gap.
 */
#include "platform/backend/sound_decoder.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace platform {
namespace {

// Gives an empty vector on failure; the decoder then opens the file by its path instead.
std::vector<char> readBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {};
    std::vector<char> bytes(size);
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

}

std::shared_ptr<const SoundData> SoundDecoder::inspect(const std::filesystem::path& file, SoundKind kind) {
    auto sound = std::make_shared<SoundData>();
    sound->file = file;
    if (kind == SoundKind::clip) sound->bytes = readBytes(file);

    const SoundDecoder decoder(sound, 0);
    const SF_INFO& info = decoder._info;
    if (!decoder._file || info.frames <= 0 || info.channels > 2) return nullptr;
    // The length of one pass, without repeats: 66150 frames at 44100 a second are 1500 ms.
    sound->durationMs = 1000.0 * static_cast<double>(info.frames) / info.samplerate;
    return sound;
}

// Members are initialised in the order of their declaration, and _file has to stay last: openBytes
// uses _sound, _info and _bytePosition.
SoundDecoder::SoundDecoder(std::shared_ptr<const SoundData> sound, int loops)
    : _sound(std::move(sound)),
      _loopsLeft(loops),
      _file(_sound->bytes.empty() ? sf_open(_sound->file.c_str(), SFM_READ, &_info) : openBytes()) {}

SoundDecoder::~SoundDecoder() {
    if (_file) sf_close(_file);
}

// libsndfile gets `this` as its user data and calls back with it for as long as the file is open,
// so the decoder must stay at its address.
SNDFILE* SoundDecoder::openBytes() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* self) -> sf_count_t {
        return std::ssize(static_cast<SoundDecoder*>(self)->_sound->bytes);
    };
    io.tell = [](void* self) { return static_cast<SoundDecoder*>(self)->_bytePosition; };
    io.seek = [](sf_count_t offset, int whence, void* self) {
        auto& decoder = *static_cast<SoundDecoder*>(self);
        const sf_count_t size = std::ssize(decoder._sound->bytes);
        if (whence == SEEK_CUR) offset += decoder._bytePosition;
        if (whence == SEEK_END) offset += size;
        // Clamping keeps the position within the bytes, so that what is left, as the read callback
        // works it out, is never negative.
        return decoder._bytePosition = std::clamp<sf_count_t>(offset, 0, size);
    };
    io.read = [](void* target, sf_count_t count, void* self) {
        auto& decoder = *static_cast<SoundDecoder*>(self);
        const auto& bytes = decoder._sound->bytes;
        count = std::min<sf_count_t>(count, std::ssize(bytes) - decoder._bytePosition);
        std::copy_n(bytes.begin() + decoder._bytePosition, count, static_cast<char*>(target));
        decoder._bytePosition += count;
        return count;
    };
    return sf_open_virtual(&io, SFM_READ, &_info, this);
}

// Loops count the repeats after the first pass: 0 plays once, 2 plays three times, and a negative
// number never runs out.
bool SoundDecoder::rewind() {
    // A pass that gave nothing is a damaged file, which would otherwise be repeated for ever.
    if (_loopsLeft == 0 || std::exchange(_framesThisPass, 0) == 0) return false;
    if (_loopsLeft > 0) --_loopsLeft;
    return sf_seek(_file, 0, SEEK_SET) == 0;
}

std::vector<float> SoundDecoder::read(sf_count_t frames) {
    if (!_file) return {};
    std::vector<float> decoded(static_cast<size_t>(frames * _info.channels));
    sf_count_t filled = 0;
    // If 1000 frames are wanted and 300 are left in the pass, the first turn gives 300, the second
    // none and a rewind, and the third takes the other 700 from the start.
    while (filled < frames) {
        const sf_count_t count = sf_readf_float(_file, decoded.data() + filled * _info.channels, frames - filled);
        if (count <= 0 && !rewind()) break;
        filled += std::max<sf_count_t>(count, 0);
        _framesThisPass += std::max<sf_count_t>(count, 0);
    }

    // Compressed sound overshoots full scale a little when it is decoded.
    std::vector<float> stereo(static_cast<size_t>(filled * 2));
    const size_t copies = _info.channels == 1 ? 2 : 1;
    // For mono both samples of a pair come from one: i of 6 and 7 both read sample 3. For stereo,
    // i reads itself.
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = std::clamp(decoded[i / copies], -1.0F, 1.0F);
    return stereo;
}

}
