"""Reads the notes out of the MIDI files that abc2midi writes: one tempo, and no running status."""
from dataclasses import dataclass, field

NOTE_OFF, NOTE_ON, PROGRAM, PRESSURE, META = 0x80, 0x90, 0xc0, 0xd0, 0xff
TEMPO = 0x51


@dataclass(frozen=True)
class Note:
    #: In quarter notes, like `length`.
    start: float
    length: float
    channel: int
    program: int
    key: int
    velocity: int


@dataclass
class Song:
    notes: list = field(default_factory=list)
    #: Seconds to a quarter note, for each tempo that is set.
    tempos: set = field(default_factory=set)
    #: In quarter notes.
    length: float = 0


def read(data):
    song = Song()
    ticks_a_quarter = int.from_bytes(data[12:14], 'big')
    at = 14
    while at < len(data):
        end = at + 8 + int.from_bytes(data[at + 4:at + 8], 'big')
        _read_track(iter(data[at + 8:end]), ticks_a_quarter, song)
        at = end
    return song


def _read_track(stream, ticks_a_quarter, song):
    programs, held, now = {}, {}, 0
    while (delay := _quantity(stream)) is not None:
        now += delay / ticks_a_quarter
        status = next(stream)
        kind, channel = status & 0xf0, status & 0x0f
        if status == META:
            subject, body = next(stream), _take(stream, _quantity(stream))
            if subject == TEMPO:
                song.tempos.add(int.from_bytes(body, 'big') / 1e6)
            continue
        values = _take(stream, 1 if kind in (PROGRAM, PRESSURE) else 2)
        if kind == PROGRAM:
            programs[channel] = values[0]
        elif kind == NOTE_ON and values[1]:
            held[channel, values[0]] = now, values[1]
        elif kind in (NOTE_ON, NOTE_OFF) and (channel, values[0]) in held:
            start, velocity = held.pop((channel, values[0]))
            song.notes.append(Note(start, now - start, channel, programs.get(channel, 0), values[0], velocity))
    song.length = max(song.length, now)


def _take(stream, count):
    return bytes(next(stream) for _ in range(count))


def _quantity(stream):
    """A number of variable length, or None at the end of the track."""
    value = 0
    for byte in stream:
        value = value << 7 | byte & 0x7f
        if byte < 0x80:
            return value
    return None
