#!/usr/bin/python3
"""Measures every built sound as the game decodes it and sets it against the target of its `finish:` level.

    tools/assets/loudness.py build/release/assets            one line a sound, and a summary
    tools/assets/loudness.py --outliers build/release/assets  only the sounds that miss their target

Loudness is sox's K-weighting stand-in and its overall RMS + 2.3, which holds for steady stereo. A loop is also
checked at its seam: the step from its last frame to its first and, for music and ambience, any silence there. It
exits with 1 if anything misses.
"""
import argparse
import ctypes
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))
from compilers.sound import midi, score  # noqa: E402
from compilers.sound.mastering import RATE  # noqa: E402
from compilers.sound.finish import LEVELS, read_finish  # noqa: E402
from job import ASSETS  # noqa: E402

WEIGHTING = ['highpass', '38', '0.5q', 'treble', '4', '1500', '0.707q']
STEADY_STEREO = 2.3
#: How far a bed may be from its loudness, and a one-shot's peak from its ceiling, in dB.
TOLERANCE = 1
#: What is not a one-shot is held by its loudness, and the game hears none louder than this.
SUSTAINED_LUFS = -18
#: The step across a seam may be this many times the largest step in the 10 ms on either side of it.
SEAM_STEP = 1.5
STEP_FRAMES = RATE // 100
#: A frame is silent this many dB under the loop's RMS, and a bed's seam may be silent this long (a ring may pause
#: there); half a second is looked at.
GAP_DB = 60
GAP_MS = 5
GAP_FRAMES = RATE // 2


@dataclass
class Measure:
    file: str
    kind: str
    loops: bool
    frames: int
    expected_frames: int | None
    lufs: float
    peak: float
    seam_step: float | None = None
    seam_gap_ms: float | None = None

    def target(self):
        level = LEVELS[self.kind]
        if self.kind in ('music', 'ambience'):
            return f'{level.loudness:.0f} LUFS'
        if not level.is_one_shot:
            return f'< {SUSTAINED_LUFS} LUFS, <= {level.peak:.0f} dB'
        return f'{level.peak:.0f} dB'

    def faults(self):
        level, found = LEVELS[self.kind], []
        if self.kind in ('music', 'ambience'):
            if abs(self.lufs - level.loudness) > TOLERANCE:
                found.append(f'{self.lufs - level.loudness:+.1f} LU')
            if self.peak > level.peak + .5:
                found.append('peak too high')
        elif not level.is_one_shot:
            if self.lufs >= SUSTAINED_LUFS:
                found.append('too loud')
            if self.peak > level.peak + .5:
                found.append('peak too high')
        elif abs(self.peak - level.peak) > TOLERANCE:
            found.append(f'peak {self.peak - level.peak:+.1f} dB')
        if self.loops:
            if self.expected_frames is not None and self.frames != self.expected_frames:
                found.append(f'{self.frames - self.expected_frames:+d} frames')
            if self.seam_step > SEAM_STEP:
                found.append('clicks at the seam')
            if level.is_bed and self.seam_gap_ms > GAP_MS:
                found.append(f'a gap of {self.seam_gap_ms:.0f} ms at the seam')
        return found


def decode(file):
    """As the game reads it: libsndfile honours the gapless tag of an MP3."""
    library = ctypes.CDLL('libsndfile.so.1')
    library.sf_open.restype = ctypes.c_void_p
    info = (ctypes.c_int64 * 4)()
    handle = ctypes.c_void_p(library.sf_open(bytes(file), 0x10, info))
    if not handle:
        raise OSError(f'{file}: libsndfile cannot read it')
    frames, channels = info[0], ctypes.cast(info, ctypes.POINTER(ctypes.c_int32))[3]
    samples = np.zeros((frames, channels), np.float32)
    read = library.sf_readf_float(handle, ctypes.c_void_p(samples.ctypes.data), ctypes.c_int64(frames))
    library.sf_close(handle)
    return samples[:read]


def sox_loudness(samples):
    with tempfile.NamedTemporaryFile(suffix='.f32') as raw:
        np.ascontiguousarray(samples, np.float32).tofile(raw.name)
        done = subprocess.run(['sox', '-t', 'f32', '-r', str(RATE), '-c', str(samples.shape[1]), raw.name, '-n',
                               *WEIGHTING, 'stats'], capture_output=True, text=True, check=True)
    rms = float(re.search(r'^RMS lev dB\s+(\S+)', done.stderr, re.MULTILINE)[1])
    return rms + STEADY_STEREO


def loop_frames(source, finish):
    """The length that the source asks for, as the compiler reckons it."""
    if finish.loop_seconds:
        return round(finish.loop_seconds * RATE)
    with tempfile.TemporaryDirectory() as scratch:
        file = Path(scratch) / 'score.mid'
        subprocess.run(['abc2midi', source, '-o', file], capture_output=True, check=True)
        song = midi.read(file.read_bytes())
    return round(score.length_seconds(song) * RATE)


def seam(samples):
    """The join of the end to the start: its step against the largest step near it, and how long it is silent.

    A click is a step that stands out from its neighbours; a gap is silence across the join.
    """
    near = np.concatenate([samples[-STEP_FRAMES:], samples[:STEP_FRAMES]])
    steps = np.abs(np.diff(near, axis=0)).max(axis=1)
    step = steps[STEP_FRAMES - 1] / (np.delete(steps, STEP_FRAMES - 1).max() + 1e-12)
    floor = np.sqrt(np.mean(samples ** 2)) * 10 ** (-GAP_DB / 20)
    heard_before = np.flatnonzero(np.abs(samples[-GAP_FRAMES:]).max(axis=1) >= floor)
    heard_after = np.flatnonzero(np.abs(samples[:GAP_FRAMES]).max(axis=1) >= floor)
    silent = (GAP_FRAMES - 1 - heard_before[-1] if len(heard_before) else GAP_FRAMES) + \
        (heard_after[0] if len(heard_after) else GAP_FRAMES)
    return step, 1000 * silent / RATE


def source_of(built, out, assets):
    relative = built.relative_to(out).with_suffix('')
    for suffix in ('.csd', '.abc'):
        if (source := assets / relative.with_suffix(suffix)).is_file():
            return source
    return None


def measure(built, out, assets):
    source = source_of(built, out, assets)
    if source is None:
        return None
    finish = read_finish(source)
    kind = next(name for name, level in LEVELS.items() if level is finish.level)
    samples = decode(built)
    if samples.shape[1] == 1:
        samples = np.repeat(samples, 2, axis=1)
    found = Measure(str(built.relative_to(out)), kind, finish.loops, len(samples),
                    loop_frames(source, finish) if finish.loops else None, sox_loudness(samples),
                    20 * np.log10(np.abs(samples).max() + 1e-12))
    if finish.loops:
        found.seam_step, found.seam_gap_ms = seam(samples)
    return found


def summary(measures):
    lines = ['| level | sounds | loudness, LUFS | peak, dB | target | missed |', '|---|---|---|---|---|---|']
    for kind in LEVELS:
        some = [each for each in measures if each.kind == kind]
        if not some:
            continue
        lufs, peaks = [each.lufs for each in some], [each.peak for each in some]
        lines.append(f'| `{kind}` | {len(some)} | {min(lufs):.1f} to {max(lufs):.1f} | {min(peaks):.1f} to '
                     f'{max(peaks):.1f} | {some[0].target()} | {sum(bool(each.faults()) for each in some)} |')
    return '\n'.join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('out', type=Path, help='the built assets, such as build/release/assets')
    parser.add_argument('--outliers', action='store_true', help='list only the sounds that miss their target')
    arguments = parser.parse_args()
    built = sorted(file for pattern in ('*.mp3', '*.wav') for file in arguments.out.rglob(pattern))
    measures = [found for file in built if (found := measure(file, arguments.out, ASSETS))]
    print(f'{"file":58} {"level":10} {"seconds":>7} {"LUFS":>6} {"peak":>6}  {"target":22} seam')
    for each in measures:
        faults = each.faults()
        if arguments.outliers and not faults:
            continue
        seam_text = f'step {each.seam_step:4.2f}, gap {each.seam_gap_ms:3.0f} ms' if each.loops else ''
        print(f'{each.file:58} {each.kind + (" loop" if each.loops else ""):10} {each.frames / RATE:7.2f} '
              f'{each.lufs:6.1f} {each.peak:6.1f}  {each.target():22} {seam_text:17} {", ".join(faults)}')
    print()
    print(summary(measures))
    return 1 if any(each.faults() for each in measures) else 0


if __name__ == '__main__':
    sys.exit(main())
