"""Writes the finished samples as WAV or MP3."""
import tempfile
import wave

import numpy as np

from . import programs
from .mastering import RATE

#: Frames of a loop's other end that are encoded on either side of it.
OVERLAP = 1152
#: Offsets from the word "LAME" in the file's first frame.
SKIP_FIELD, CHECKSUM_FIELD = 21, 34


def save(source, samples, loops, target, ceiling):
    """`ceiling` is the highest sample allowed, which the encoder's ringing may not pass either."""
    if target.suffix == '.wav':
        _write_wave(samples, target)
        return
    if loops:
        # An encoder smears the step from silence into a sound, which would tick at every turn of the loop.
        samples = np.pad(samples, ((OVERLAP, OVERLAP), (0, 0)), 'wrap')
    _write_mp3(source, samples, target)
    if (ringing := _decoded_peak(source, target) / ceiling) > 1:
        _write_mp3(source, samples / ringing, target)
    if loops:
        target.write_bytes(_skip_overlap(target.read_bytes()))


def _write_wave(samples, file):
    with wave.open(str(file), 'wb') as out:
        out.setparams((2, 2, RATE, 0, 'NONE', ''))
        out.writeframes(np.rint(samples * 32767).astype('<i2').tobytes())


def _write_mp3(source, samples, target):
    # Lame must write to a real file: it goes back to fill in its tag.
    with tempfile.NamedTemporaryFile(suffix='.wav') as plain:
        _write_wave(samples, plain.name)
        programs.run(source, ['lame', '--quiet', '--noreplaygain', '-V2', '--resample', '44.1', plain.name, target],
                     complaint='error')


def _decoded_peak(source, mp3):
    with tempfile.NamedTemporaryFile(suffix='.wav') as plain:
        programs.run(source, ['lame', '--quiet', '--decode', mp3, plain.name], complaint='error')
        with wave.open(plain.name) as decoded:
            return np.abs(np.frombuffer(decoded.readframes(decoded.getnframes()), '<i2')).max(initial=0) / 32767


def _skip_overlap(mp3):
    """The tag tells a player, in twelve bits each, how many frames to drop at the start and at the end."""
    data = bytearray(mp3)
    tag = data.index(b'LAME')
    skip = slice(tag + SKIP_FIELD, tag + SKIP_FIELD + 3)
    data[skip] = (int.from_bytes(data[skip], 'big') + (OVERLAP << 12 | OVERLAP)).to_bytes(3, 'big')
    checksum = tag + CHECKSUM_FIELD
    data[checksum:checksum + 2] = _crc16(data[:checksum]).to_bytes(2, 'big')
    return data


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xa001 if crc & 1 else 0)
    return crc
