"""Renders an ABC score, on the soundfont's instruments or on the inner game's sound chip."""
from job import SourceError

from . import cue, mastering, midi, programs
from .kit import CONSOLE_BAND

SOUNDFONT = '/usr/share/sounds/sf3/MuseScore_General_Lite.sf3'
SYNTH_SETTINGS = ('dynamic-sample-loading=1', 'reverb.room-size=0.7', 'reverb.damp=0.4', 'reverb.width=0.9',
                  'reverb.level=0.6')
DRUM_CHANNEL = 9
CONSOLE_TAIL_SECONDS = 2
CONSOLE_ECHO_QUARTERS = 0.75
CONSOLE_ECHO_LEVEL = 0.22


def render(source, finish, kit, scratch):
    file = scratch / 'score.mid'
    programs.run(source, ['abc2midi', source, '-o', file], complaint='error|warning', line=r'line-char (\d+)')
    song = midi.read(file.read_bytes()) if file.exists() else midi.Song()
    if not song.notes:
        raise SourceError(source, 1, 'the score has no notes')
    if len(song.tempos) != 1:
        raise SourceError(source, 1, 'a score keeps to one tempo')
    quarter, = song.tempos
    seconds = length_seconds(song)
    if finish.on_console:
        samples = _on_console(source, song.notes, quarter, seconds, kit, scratch)
    else:
        samples = _on_soundfont(source, file, scratch)
    return mastering.fold(samples, finish.loop_seconds or seconds) if finish.loops else samples


def length_seconds(song):
    """The score's length, by its bars: abc2midi lets the tracks run a few ticks past the last bar line."""
    quarter, = song.tempos
    return round(song.length * 2) / 2 * quarter


def _on_soundfont(source, file, scratch):
    raw = scratch / 'synth.raw'
    settings = [word for setting in SYNTH_SETTINGS for word in ('-o', 'synth.' + setting)]
    programs.run(source, ['fluidsynth', '-niq', '-r', str(mastering.RATE), '-g', '0.5', '-C0', *settings,
                          '-O', 'float', '-T', 'raw', '-F', raw, SOUNDFONT, file],
                 complaint='error|warning|not a soundfont')
    return mastering.load(raw)


def _on_console(source, notes, quarter, seconds, kit, scratch):
    events = [f'i "Console" 0 {seconds + CONSOLE_TAIL_SECONDS} {quarter * CONSOLE_ECHO_QUARTERS} {CONSOLE_ECHO_LEVEL}']
    for note in notes:
        played = f'{note.start * quarter:.5f} {note.length * quarter:.5f} {note.velocity / 127:.3f} {note.key}'
        events.append(f'i "Drum" {played}' if note.channel == DRUM_CHANNEL else f'i "Note" {played} {note.program}')
    document = scratch / 'score.csd'
    document.write_text('\n'.join(['<CsoundSynthesizer>', '<CsInstruments>', CONSOLE_BAND, '</CsInstruments>',
                                   '<CsScore>', *events, '</CsScore>', '</CsoundSynthesizer>', '']))
    return cue.perform(source, document, kit, scratch)
