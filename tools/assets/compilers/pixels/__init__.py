"""Text grids (.px) become pictures, and text maps (.map) Tiled maps. docs/pixel_art.md describes both formats."""
import os
from functools import partial

from job import Job, SourceError

from .source import files_used


def jobs(assets):
    for pattern, run in (('images/**/[!_]*.px', write_pictures), ('maps/[!_]*.map', write_map)):
        for source in sorted(assets.glob(pattern)):
            try:
                inputs = files_used(source, assets)
            except SourceError:
                # The job meets the same fault, and reports it without holding up the others.
                inputs = []
            yield Job(source, partial(run, assets, source), inputs)


def write_pictures(assets, source, out):
    from .library import compile_pictures
    for name, picture in compile_pictures(source, assets).items():
        file = _target(assets, source, out, name)
        if file.suffix == '.jpg':
            picture.convert('RGB').save(file, quality=98, subsampling=0)
        else:
            picture.save(file)


def write_map(assets, source, out):
    from .tiled import compile_map, output_names
    text, atlas = compile_map(source, assets)
    map_name, atlas_name = output_names(source)
    _target(assets, source, out, map_name).write_text(text)
    atlas.save(_target(assets, source, out, atlas_name))


def _target(assets, source, out, name):
    file = out / os.path.normpath(source.parent.relative_to(assets) / name)
    file.parent.mkdir(parents=True, exist_ok=True)
    return file
