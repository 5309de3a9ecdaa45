"""The `finish:` comment of a source: how loud the result is, whether it loops, and its format."""
import re
from dataclasses import dataclass

from job import SourceError


@dataclass(frozen=True)
class Level:
    #: The highest sample, in dB below full scale.
    peak: float
    #: The loudness in LUFS.
    loudness: float
    #: How many dB the limiter may take off the peaks: a bare crack is much quieter to the ear than its peak says.
    squeeze: float = 0
    #: A bed always gets its loudness, to match the other beds.
    is_bed: bool = False
    #: A one-shot always reaches its peak, and is squeezed towards its loudness. Anything else is raised until it
    #: meets either bound, so that a steady tone is held by its loudness.
    is_one_shot: bool = False


LEVELS = {
    'music': Level(-1, -20, is_bed=True),
    'ambience': Level(-1, -30, is_bed=True),
    'effect': Level(-3, -16, squeeze=7, is_one_shot=True),
    'sustained': Level(-3, -19),
    'soft': Level(-3, -22, squeeze=5),
    'click': Level(-12, -24, squeeze=5, is_one_shot=True),
}
OPTION = re.compile(r'wav|console|loop(=\d+(\.\d+)?)?')


@dataclass(frozen=True)
class Finish:
    line: int
    level: Level
    suffix: str
    on_console: bool
    loops: bool
    #: None where the source has a length of its own, as a score does.
    loop_seconds: float | None


def read_finish(source):
    for number, line in enumerate(source.read_text(errors='replace').splitlines(), 1):
        if found := re.match(r'[;%]\s*finish:\s*(\S+)(.*)', line):
            return _parse(source, number, found[1], found[2].split())
    raise SourceError(source, 1, f'no "finish:" comment; it names one of {", ".join(LEVELS)}')


def _parse(source, line, kind, words):
    if kind not in LEVELS:
        raise SourceError(source, line, f'"{kind}" is not one of {", ".join(LEVELS)}')
    for word in words:
        if not OPTION.fullmatch(word):
            raise SourceError(source, line, f'unknown option "{word}"')
    options = dict(word.partition('=')[::2] for word in words)
    return Finish(line, LEVELS[kind], suffix='.wav' if 'wav' in options else '.mp3', on_console='console' in options,
                  loops='loop' in options, loop_seconds=float(options['loop']) if options.get('loop') else None)
