"""SVG drawings under images/ become backgrounds and cut-outs at every scale. docs/assets.md has the conventions."""
import functools
import re

from job import Job

from .paths import font_files, included_file

INCLUDE = re.compile(r'<xi:include\b[^>]*?href=["\']([^"\']+)')


def jobs(assets):
    read = functools.cache(lambda file: file.read_text(errors='replace'))
    fonts = font_files(assets)
    for source in sorted(assets.glob('images/**/[!_]*.svg')):
        files = [source]
        for file in files:
            for href in INCLUDE.findall(read(file)):
                included = included_file(assets, file, href)
                if included not in files and included.is_file():
                    files.append(included)
        lettered = any('<text' in read(file) for file in files)
        yield Job(source, functools.partial(run, assets, source), files[1:] + (fonts if lettered else []))


def run(assets, source, out):
    from .bake import bake
    from .document import Drawing
    from .finish import save

    drawing = Drawing(assets, source)
    for picture in bake(drawing, min(4, 2 * max(drawing.scales))):
        save(picture, drawing.scales, out / source.parent.relative_to(assets))
