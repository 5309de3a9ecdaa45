"""Renders a Csound cue."""
import re

from job import SourceError

from . import mastering, programs
from .kit import included_files

INSTRUMENT = re.compile(r'^\s*instr (\w+)(.*?)^\s*endin', re.MULTILINE | re.DOTALL)
EVENT = re.compile(r'i\s*"(\w+)"((?:\s+-?(?:\d+\.?\d*|\.\d+))*)')
COMPLAINT = r'\berror:|\b(syntax|init|perf) error|^cannot '


def render(source, finish, kit, scratch):
    if finish.loops and not finish.loop_seconds:
        raise SourceError(source, finish.line, 'a cue gives the length of its loop: loop=SECONDS')
    _check_events(source, kit)
    samples = perform(source, source, kit, scratch)
    return mastering.fold(samples, finish.loop_seconds) if finish.loops else samples


def perform(source, document, kit, scratch):
    raw = scratch / 'csound.raw'
    programs.run(source, ['csound', '-d', '-m4', '-h', '-f', f'--env:INCDIR={kit}', '-o', raw, document],
                 complaint=COMPLAINT, line=r'\bline:? (\d+)' if document == source else None)
    return mastering.load(raw)


def _check_events(source, kit):
    """Csound takes a forgotten number for 0 and plays on, and it names no line for a fault in the score."""
    text = source.read_text(errors='replace')
    orchestra = '\n'.join([text, *(file.read_text() for file in included_files(kit, text))])
    fields = {name: max(map(int, ['3', *re.findall(r'\bp(\d+)\b', body)]))
              for name, body in INSTRUMENT.findall(orchestra)}
    in_score = False
    for number, line in enumerate(text.splitlines(), 1):
        line = line.partition(';')[0].strip()
        if line in ('<CsScore>', '</CsScore>'):
            in_score = line == '<CsScore>'
        elif in_score and line:
            event = EVENT.fullmatch(line)
            if not event:
                raise SourceError(source, number, 'expected i "Instrument" followed by numbers')
            name, given = event[1], len(event[2].split())
            if name not in fields:
                raise SourceError(source, number, f'no instrument is called {name}')
            if given != fields[name] - 1:
                raise SourceError(source, number, f'{name} takes {fields[name] - 1} numbers, not {given}')
