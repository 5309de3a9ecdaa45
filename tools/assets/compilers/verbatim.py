"""Files that the game reads as they are: fonts, their licences and table, and web pages."""
import shutil
from functools import partial

from job import Job

PATTERNS = ('fonts/*.ttf', 'fonts/*.json', 'fonts/licences/*', 'music/*.txt', '**/*.html', '**/*.css')


def jobs(assets):
    for pattern in PATTERNS:
        for source in sorted(assets.glob(pattern)):
            yield Job(source, partial(copy, source, source.relative_to(assets)))


def copy(source, name, out):
    (out / name).parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, out / name)
