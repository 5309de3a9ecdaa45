"""Folds, trims and levels a rendering. Samples are floats, one row a frame and one column a channel."""
import numpy as np

from job import SourceError

RATE = 44100
SILENCE_DB = -60
TRIM_DB = -54
TRIM_FADE_FRAMES = RATE // 20
LIMITER_FRAMES = 256
BLOCK_FRAMES = RATE // 10
BLOCKS_A_WINDOW = 4
#: The two filters of ITU-R BS.1770, as numerator and denominator at 48 kHz.
K_WEIGHTING = (((1.53512486, -2.69169619, 1.19839281), (1, -1.69065929, 0.73248077)),
               ((1, -2, 1), (1, -1.99004745, 0.99007225)))


def load(raw):
    return np.fromfile(raw, np.float32).reshape(-1, 2)


def fold(samples, seconds):
    """Lays whatever sounds past the loop's end over its start, so that no tail is cut at the seam."""
    frames = round(seconds * RATE)
    return np.pad(samples, ((0, -len(samples) % frames), (0, 0))).reshape(-1, frames, 2).sum(axis=0)


def trim(samples):
    """Takes away the silence at both ends."""
    size = np.abs(samples).max(axis=1)
    heard = np.flatnonzero(size >= size.max() * _ratio(TRIM_DB))
    kept = samples[heard[0]:heard[-1] + 1]
    return kept * np.minimum(np.arange(len(kept))[::-1] / TRIM_FADE_FRAMES, 1)[:, None]


def loudness(samples):
    """In LUFS. Quiet stretches do not count, and a sound shorter than the window is measured over all of it."""
    frames = max(len(samples) + -len(samples) % BLOCK_FRAMES, BLOCK_FRAMES * BLOCKS_A_WINDOW)
    blocks = np.pad(samples, ((0, frames - len(samples)), (0, 0))).T.reshape(2, -1, BLOCK_FRAMES)
    z = np.exp(2j * np.pi * np.fft.rfftfreq(BLOCK_FRAMES, 1 / RATE) / 48000)
    weight = np.prod([np.abs(np.polyval(b, z) / np.polyval(a, z)) ** 2 for b, a in K_WEIGHTING], axis=0)
    power = (np.abs(np.fft.rfft(blocks)) ** 2 * weight).sum(axis=(0, 2)) * 2 / BLOCK_FRAMES ** 2
    windows = np.convolve(power, np.full(BLOCKS_A_WINDOW, 1 / BLOCKS_A_WINDOW), 'valid')
    return -0.691 + 10 * np.log10(windows[windows >= windows.mean() / 10].mean())


def level(source, samples, finish):
    """Brings the sound to its level, and refuses one that is silent or that clips."""
    highest = np.abs(samples).max(initial=0)
    if not np.isfinite(highest) or highest >= 1:
        raise SourceError(source, finish.line, f'the rendering clips: it reaches {highest:.2f} of full scale')
    if highest < _ratio(SILENCE_DB):
        raise SourceError(source, finish.line, 'the rendering is silent')
    wanted = finish.level
    headroom = wanted.peak - 20 * np.log10(highest)
    gain = wanted.loudness - loudness(samples)
    if wanted.is_bed and gain > headroom:
        raise SourceError(source, finish.line,
                          f'it clips at {wanted.loudness} LUFS: its peaks are {gain - headroom:.1f} dB too high')
    if wanted.is_one_shot:
        gain = max(gain, headroom)
    if gain <= headroom:
        return samples * _ratio(gain)
    return _limit(samples * _ratio(min(gain, headroom + wanted.squeeze)), _ratio(wanted.peak))


def _limit(samples, ceiling):
    """Turns the sound down for a few milliseconds around each peak that is too high."""
    size = np.pad(np.abs(samples).max(axis=1), (0, -len(samples) % LIMITER_FRAMES))
    gains = ceiling / np.maximum(size.reshape(-1, LIMITER_FRAMES).max(axis=1), ceiling)
    at_block_starts = np.minimum(gains, np.roll(gains, 1))
    curve = np.interp(np.arange(len(samples)) / LIMITER_FRAMES, np.arange(len(gains)), at_block_starts,
                      period=len(gains))
    return samples * curve[:, None]


def _ratio(decibels):
    return 10 ** (decibels / 20)
