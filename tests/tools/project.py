"""A throwaway folder of sources, with its own cache, for the tests of the asset build."""
import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'tools/assets'))

import build  # noqa: E402

NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude"'


class ProjectTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.root / 'assets'
        self.out = self.root / 'out'
        self.cache = self.root / 'cache'
        self.workers = 1

    def write(self, name, text):
        file = self.assets / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def draw(self, name, attributes, *lines):
        """A 40 by 20 drawing whose root is line 1."""
        root = f'<svg {NAMESPACES} viewBox="0 0 40 20" data-grain="no" {attributes}>'
        return self.write(f'images/{name}.svg', '\n'.join([root, *lines, '</svg>']))

    def build(self, *paths):
        """Returns the faults, and leaves the sources that had to be compiled in `compiled`."""
        with contextlib.redirect_stdout(io.StringIO()) as progress:
            faults = build.build(self.assets, self.out, self.cache, paths, self.workers)
        self.compiled = sorted(Path(line.split()[1]).stem for line in progress.getvalue().splitlines())
        return [str(fault).replace(f'{self.assets}/', '') for fault in faults]

    def built(self):
        return sorted(file.name for file in self.out.rglob('[!.]*') if file.is_file())

    def picture(self, name):
        with Image.open(self.out / 'images' / name) as image:
            return image.convert('RGBA')

    def assert_colour(self, image, point, expected):
        actual = image.getpixel(point)
        self.assertLessEqual(max(abs(a - b) for a, b in zip(actual, expected)), 3, f'{actual} at {point}')
