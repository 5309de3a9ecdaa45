"""Composes a picture from other drawings and from plain shapes."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from . import canvas
from .canvas import CLEAR, SHADOW, blank, put
from .source import font_file, parse_size

LIGHT = (-0.45, -0.55, 0.7)
DITHER = (np.array([[0, 2], [3, 1]]) + 0.5) / 4
POOL_EDGE = 0.25


class Builder:
    """The steps of a `build`. Arguments arrive as the words of the source."""

    STEPS = ('put', 'fill', 'cut', 'under', 'rect', 'box', 'oval', 'ball', 'poly', 'line', 'dots', 'blend', 'speckle',
             'text', 'shade', 'light', 'gloom', 'mirror', 'outline', 'shadow', 'glow', 'slip', 'tube')

    def __init__(self, library, pens, pixels):
        self._library, self._pens, self.pixels = library, pens, pixels

    def put(self, name, x, y, *style):
        put(self.pixels, self._library.get(name, style), int(x), int(y))

    def fill(self, name, x, y, size, *style):
        put(self.pixels, canvas.tiled(self._library.get(name, style), *parse_size(size)), int(x), int(y))

    def cut(self, name, x, y, *style):
        canvas.erase(self.pixels, self._library.get(name, style), int(x), int(y))

    def rect(self, pen, x, y, size):
        self._shape(pen, x, y, np.ones(parse_size(size)[::-1], bool))

    def box(self, pens, x, y, size):
        """A bevelled block: `pens` are its lit edge, its face and its dark edge."""
        lit, face, dark = pens
        width, height = parse_size(size)
        self.rect(dark, x, y, size)
        self.rect(lit, x, y, f'{width - 1}x{height - 1}')
        self.rect(face, int(x) + 1, int(y) + 1, f'{width - 2}x{height - 2}')

    def oval(self, pen, x, y, size):
        self._shape(pen, x, y, canvas.ellipse(*parse_size(size)))

    def ball(self, pens, x, y, size):
        """An oval lit from the upper left; `pens` run from dark to light."""
        width, height = parse_size(size)
        down, across = np.mgrid[:height, :width]
        u, v = (2 * across + 1 - width) / width, (2 * down + 1 - height) / height
        light = LIGHT[0] * u + LIGHT[1] * v + LIGHT[2] * np.sqrt(np.clip(1 - u * u - v * v, 0, 1))
        bands = np.clip(np.clip(light, 0, 1) ** 1.5 * (len(pens) - 0.6), 0, len(pens) - 1).round()
        for band, pen in enumerate(pens):
            self._shape(pen, x, y, canvas.ellipse(width, height) & (bands == band))

    def poly(self, pen, *points):
        self._trace(pen, lambda draw: draw.polygon(_points(points), 1))

    def line(self, pen, *points):
        self._trace(pen, lambda draw: draw.line(_points(points), 1))

    def tube(self, pens, width, *points):
        """A thick line with round ends, lit from the upper left; `pens` run from dark to light."""
        for band, pen in enumerate(pens):
            radius = int(width) / 2 * (1 - band / len(pens))
            lift = (int(width) / 2 - radius) / 2

            def paint(draw):
                spine = [(x - lift, y - lift) for x, y in _points(points)]
                draw.line(spine, 1, round(2 * radius))
                for x, y in spine:
                    draw.ellipse((x - radius + 1, y - radius + 1, x + radius - 1, y + radius - 1), 1)
            self._trace(pen, paint)

    def dots(self, pen, *points):
        self._trace(pen, lambda draw: draw.point(_points(points), 1))

    def blend(self, pens, x, y, size):
        """Bands of `pens` from top to bottom, dithered into each other."""
        width, height = parse_size(size)
        position = np.linspace(0, len(pens) - 1, height)[:, None]
        mix = np.clip(position % 1 * 2 - 0.5, 0, 1)
        bands = position // 1 + (mix > canvas.tiled(DITHER, width, height))
        for band, pen in enumerate(pens):
            self._shape(pen, x, y, bands == band)

    def glow(self, pens, x, y, size):
        """Rings of `pens` from an oval's rim to its middle, dithered into each other and into what is there."""
        width, height = parse_size(size)
        down, across = np.mgrid[:height, :width]
        nearness = 1 - np.hypot((2 * across + 1) / width - 1, (2 * down + 1) / height - 1)
        rings = np.floor(nearness * (len(pens) + 0.5) + 0.5 + (canvas.tiled(DITHER, width, height) - 0.5) * 0.7)
        for ring, pen in enumerate(pens, 1):
            self._shape(pen, x, y, rings >= ring)

    def slip(self, dx, y, height):
        """Rolls some rows sideways, as a failing screen does."""
        rows = self.pixels[int(y):int(y) + int(height)]
        rows[:] = np.roll(rows, int(dx), axis=1)

    def speckle(self, pen, percent, x, y, size):
        """Sprinkles what is painted already."""
        area, _ = canvas.overlap(self.pixels, blank(*parse_size(size)), int(x), int(y))
        down, across = np.indices(area.shape)
        chosen = canvas.noise(across + int(x), down + int(y), ord(pen)) < float(percent.rstrip('%')) / 100 * 0x10000
        self._shape(pen, max(int(x), 0), max(int(y), 0), chosen & canvas.is_painted(area))

    def text(self, pen, x, y, face, size, *words):
        """Centred on x, with its baseline on y."""
        font = ImageFont.truetype(str(font_file(self._library.root, face)), int(size))
        self._trace(pen, lambda draw: draw.text((int(x), int(y)), ' '.join(words), 1, font, anchor='ms'))

    def mirror(self):
        half = self.pixels.shape[1] // 2
        self.pixels[:, -half:] = self.pixels[:, :half][:, ::-1]

    def shade(self, steps, x, y, size):
        area, _ = canvas.overlap(self.pixels, blank(*parse_size(size)), int(x), int(y))
        area[:] = canvas.shaded(area, int(steps))

    def light(self, x, y, size, *style):
        """Restyles what lies in an oval with a dithered edge."""
        self._restyle(self._pool(x, y, size), style)

    def gloom(self, x, y, size, *style):
        self._restyle(~self._pool(x, y, size), style)

    def outline(self):
        canvas.outline(self.pixels)

    def under(self, name, x, y, *style):
        self._put_under(self._library.get(name, style), int(x), int(y))

    def shadow(self, dx, dy, top='0'):
        """Drops the shadow of what is drawn so far, from row `top` down."""
        cast = np.where(canvas.is_painted(self.pixels), SHADOW, CLEAR)
        cast[:int(top)] = CLEAR
        self._put_under(cast, int(dx), int(dy))

    def _pool(self, x, y, size):
        width, height = parse_size(size)
        down, across = np.indices(self.pixels.shape)
        reach = np.hypot((2 * (across - int(x)) + 1) / width - 1, (2 * (down - int(y)) + 1) / height - 1)
        return (1 - reach) / POOL_EDGE > canvas.tiled(DITHER, *self.pixels.shape[::-1])

    def _restyle(self, where, style):
        self.pixels[where] = self._library.palette.styled(self.pixels, style)[where]

    def _put_under(self, pixels, x, y):
        old, new = canvas.overlap(self.pixels, pixels, x, y)
        old[:] = np.where(old == CLEAR, new, old)

    def _trace(self, pen, paint):
        mask = Image.new('1', self.pixels.shape[::-1])
        paint(ImageDraw.Draw(mask))
        self._shape(pen, 0, 0, np.array(mask))

    def _shape(self, pen, x, y, inside):
        if pen not in self._pens:
            raise ValueError(f"there is no pen for '{pen}'")
        if self._pens[pen] == CLEAR:
            canvas.erase(self.pixels, np.where(inside, canvas.INK, CLEAR), int(x), int(y))
        else:
            put(self.pixels, np.where(inside, self._pens[pen], CLEAR), int(x), int(y))


def _points(words):
    return [(int(x), int(y)) for x, y in (word.split(',') for word in words)]
