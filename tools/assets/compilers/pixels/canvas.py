"""Drawing on arrays of palette indexes. A pixel is ramp * STEPS + step, or one of the special values."""
import numpy as np
from PIL import Image

from .source import read_headings

TILE = 16
SCALE = 2
STEPS = 6
CLEAR, SHADOW, INK, MATERIAL, DARK_MATERIAL = -1, -2, -3, -4, -5
FIXED_PENS = {'.': CLEAR, '~': SHADOW, '#': INK, '*': MATERIAL, '-': DARK_MATERIAL}


class Palette:
    def __init__(self, path):
        self._ramps, named, colours = {}, {}, []
        for line in read_headings(path):
            name, *codes = line.words
            with line.blamed():
                values = [tuple(bytes.fromhex(code.ljust(8, 'f'))) for code in codes]
            if len(values) == 1:
                named[name] = values[0]
            elif len(values) == STEPS:
                self._ramps[name] = len(colours)
                colours += values
            else:
                raise line.error(f'a ramp has {STEPS} steps')
        unfilled = (255, 0, 255, 255)
        # The special values are negative, so they index this table from its end.
        self._table = np.array(colours + [unfilled, unfilled, named['ink'], named['shadow'], (0, 0, 0, 0)], np.uint8)

    def ramp(self, name):
        """The pixel value of the ramp's darkest step."""
        if name not in self._ramps:
            raise ValueError(f"the palette has no ramp '{name}'")
        return self._ramps[name]

    def styled(self, pixels, style):
        """Applies the swaps, all at once, and then the flips, turns and shades in their order."""
        result = pixels
        for old, new in (map(self.ramp, word.split('=')) for word in style if '=' in word):
            result = np.where((pixels >= old) & (pixels < old + STEPS), pixels - old + new, result)
        for word in style:
            if word == 'flip':
                result = result[:, ::-1]
            elif word == 'turn':
                result = np.rot90(result, -1)
            elif word[0] in '+-':
                result = shaded(result, int(word))
            elif '=' not in word:
                raise ValueError(f"'{word}' is not a style")
        return result

    def image(self, pixels):
        """The picture at the size that the game draws."""
        return Image.fromarray(self._table[pixels.repeat(SCALE, 0).repeat(SCALE, 1)], 'RGBA')


def blank(width, height):
    return np.full((height, width), CLEAR, np.int16)


def shaded(pixels, steps):
    return np.where(pixels >= 0, pixels // STEPS * STEPS + np.clip(pixels % STEPS + steps, 0, STEPS - 1), pixels)


def tiled(pixels, width, height):
    return np.tile(pixels, (height // pixels.shape[0] + 1, width // pixels.shape[1] + 1))[:height, :width]


def overlap(canvas, pixels, x, y):
    """The parts of `canvas` and of `pixels` that coincide when the latter lies at x, y."""
    left, top = max(x, 0), max(y, 0)
    right = max(left, min(x + pixels.shape[1], canvas.shape[1]))
    bottom = max(top, min(y + pixels.shape[0], canvas.shape[0]))
    return canvas[top:bottom, left:right], pixels[top - y:bottom - y, left - x:right - x]


def put(canvas, pixels, x, y):
    """Paints over the canvas; shadow darkens what is painted already and stays translucent elsewhere."""
    old, new = overlap(canvas, pixels, x, y)
    old[:] = np.where(new == CLEAR, old, np.where((new == SHADOW) & (old != CLEAR), shaded(old, -1), new))


def erase(canvas, pixels, x, y):
    """Clears the canvas wherever `pixels` would cover it."""
    old, new = overlap(canvas, pixels, x, y)
    old[is_painted(new)] = CLEAR


def is_painted(pixels):
    return (pixels != CLEAR) & (pixels != SHADOW)


def outline(canvas):
    """Rings every shape with the darkest step of the ramp that it touches."""
    padded = np.pad(canvas, 1, constant_values=CLEAR)
    empty = ~is_painted(canvas)
    for neighbour in (padded[2:, 1:-1], padded[1:-1, 2:], padded[1:-1, :-2], padded[:-2, 1:-1]):
        ring = empty & (neighbour >= 0)
        canvas[ring] = neighbour[ring] // STEPS * STEPS


def ellipse(width, height):
    """True inside the ellipse that fills the size."""
    y, x = np.ogrid[:height, :width]
    return ((2 * x + 1 - width) / width) ** 2 + ((2 * y + 1 - height) / height) ** 2 <= 1


def noise(x, y, salt=0):
    """A number from 0 to 65535 that looks random but is the same in every build."""
    value = (x * 374761393 + y * 668265263 + salt * 2246822519) & 0xFFFFFFFF
    value = (value ^ value >> 13) * 1274126177 & 0xFFFFFFFF
    return (value ^ value >> 16) & 0xFFFF
