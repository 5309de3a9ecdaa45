"""What a compiler hands to the build.

A compiler is a module or a package in compilers/ with one function, `jobs(assets)`, which takes the folder of sources
and yields a Job for each piece of work. It runs at every build, so it should only look: import heavy libraries and
do the work in `run`.
"""
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

ASSETS = Path(__file__).resolve().parents[2] / 'assets'


@dataclass(frozen=True)
class Job:
    #: The file that the job is named after and selected by.
    source: Path
    #: run(out) writes its files under the empty folder `out`, laid out like the built assets. It is called in another
    #: process, so it must be a module-level function or a functools.partial of one.
    run: Callable[[Path], None]
    #: Every other file whose content shapes the result.
    inputs: Sequence[Path] = ()


class SourceError(Exception):
    """A fault in a source, shown to its author as file:line: message."""

    def __init__(self, file, line, message):
        super().__init__(file, line, message)

    def __str__(self):
        return '%s:%s: %s' % self.args
