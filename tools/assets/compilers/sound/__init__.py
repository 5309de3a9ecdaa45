"""Csound cues (.csd) and ABC scores (.abc) become levelled sound files. docs/sound.md has the conventions."""
from functools import partial

from job import Job

from .kit import CONSOLE_BAND, included_files, kit_folder


def jobs(assets):
    kit = kit_folder(assets)
    for source in sorted(assets.rglob('*.csd')):
        yield Job(source, partial(run, assets, source), included_files(kit, source.read_text(errors='replace')))
    for source in sorted(assets.rglob('*.abc')):
        on_console = 'console' in source.read_text(errors='replace')
        yield Job(source, partial(run, assets, source), included_files(kit, CONSOLE_BAND) if on_console else [])


def run(assets, source, out):
    import tempfile
    from pathlib import Path

    from . import cue, encoding, mastering, score
    from .finish import read_finish

    finish = read_finish(source)
    render = cue.render if source.suffix == '.csd' else score.render
    with tempfile.TemporaryDirectory() as scratch:
        samples = render(source, finish, kit_folder(assets), Path(scratch))
    samples = mastering.level(source, samples, finish)
    if not finish.loops:
        samples = mastering.trim(samples)
    target = out / source.relative_to(assets).with_suffix(finish.suffix)
    target.parent.mkdir(parents=True, exist_ok=True)
    encoding.save(source, samples, finish.loops, target, 10 ** (finish.level.peak / 20))
