"""What maps are made of: grounds, walls and fences, which fit themselves to their area, and stamps."""
from dataclasses import dataclass

import numpy as np

from . import canvas
from .canvas import CLEAR, DARK_MATERIAL, MATERIAL, SHADOW, TILE, blank, noise, put

HALF = TILE // 2
SIDES = (-1, 1)
SOLID_KEYS, OVERHEAD_KEYS, DECK_KEY, ANCHOR_KEY = '#@%', '^%', '=', '@'


class Ground:
    """`ground NAME EDGE|none VARIANT... [solid]`"""

    def __init__(self, library, edge, *variants):
        self.solid = 'solid' in variants
        self._variants = [library.named(word) for word in variants if word != 'solid']
        name, *style = edge.split(':')
        self._edge = None if edge == 'none' else {
            part: library.get(f'{name}.{part}', style) for part in ('isle', 'nook', 'bend')}

    def paint(self, layers, x, y, same):
        """Paints cell x, y; same(dx, dy) tells whether the cell that far away belongs to the area too."""
        variant = self._variants[noise(x, y) % len(self._variants)]
        # A variant larger than a tile repeats across the map.
        tile = variant[y * TILE % variant.shape[0]:, x * TILE % variant.shape[1]:][:TILE, :TILE]
        if self._edge:
            edge = self._edge_tile(same)
            tile = np.where(edge == MATERIAL, tile, np.where(edge == DARK_MATERIAL, canvas.shaded(tile, -1), edge))
        put(layers.ground, tile, x * TILE, y * TILE)

    def _edge_tile(self, same):
        for dx, dy in ((dx, dy) for dx in SIDES for dy in SIDES):
            if not same(dx, 0) and not same(0, dy) and same(-dx, 0) and same(0, -dy) and same(-dx, -dy):
                return self._edge['bend'][(dy + 1) * HALF:, (dx + 1) * HALF:][:TILE, :TILE]
        return np.block([[self._quarter(same, dx, dy) for dx in SIDES] for dy in SIDES])

    def _quarter(self, same, dx, dy):
        left, top = (dx > 0) * HALF, (dy > 0) * HALF
        across, along = same(dx, 0), same(0, dy)
        if across and along and not same(dx, dy):
            return self._edge['nook'][top:, left:][:HALF, :HALF]
        return self._edge['isle'][HALF + top if along else 3 * top:, HALF + left if across else 3 * left:][:HALF, :HALF]


class Wall:
    """`wall NAME TOP FACE...`: the lowest cells of each column show a face, the rest the ground TOP."""

    solid = True
    _SHADOW_WIDTH = 4

    def __init__(self, library, top, *faces):
        self._top = make_piece(library, top)
        self._faces = [library.named(word) for word in faces]
        self._height = self._faces[0].shape[0] // TILE

    def paint(self, layers, x, y, same):
        def is_top(dx, dy):
            return all(same(dx, dy + down) for down in range(self._height + 1))

        if is_top(0, 0):
            self._top.paint(layers, x, y, is_top)
        else:
            self._paint_face(layers, x, y, same)
        if not same(0, 1):
            put(layers.things, np.full((self._SHADOW_WIDTH, TILE), SHADOW), x * TILE, (y + 1) * TILE)
        if not same(1, 0):
            put(layers.things, np.full((TILE, self._SHADOW_WIDTH), SHADOW), (x + 1) * TILE, y * TILE)

    def _paint_face(self, layers, x, y, same):
        to_foot = next(down for down in range(self._height) if not same(0, down + 1))
        face = self._faces[noise(x, y + to_foot) % len(self._faces)]
        tile = face[(self._height - 1 - to_foot) * TILE:, x * TILE % face.shape[1]:][:TILE, :TILE].copy()
        for side, column in ((-1, 0), (1, -1)):
            if not same(side, 0):
                tile[:, column] = canvas.shaded(tile[:, column], -canvas.STEPS)
        put(layers.ground, tile, x * TILE, y * TILE)


class Fence:
    """`fence NAME POST ACROSS ALONG`: a post in every cell, joined to the posts on its right and below it."""

    solid = True

    def __init__(self, library, post, across, along):
        self._post, self._across, self._along = map(library.named, (post, across, along))

    def paint(self, layers, x, y, same):
        if same(1, 0):
            put(layers.things, self._across, x * TILE + HALF, y * TILE)
        put(layers.things, self._post, x * TILE, y * TILE)
        if same(0, 1):
            put(layers.things, self._along, x * TILE, y * TILE + HALF)


@dataclass
class Stamp:
    """A picture with its footprint. Cells are counted from the anchor, the cell by which the stamp is placed."""

    pixels: np.ndarray
    rows: list

    @classmethod
    def named(cls, library, word):
        name, *style = word.split(':')
        heading = library.pieces.get(name)
        if heading is None:
            pixels = library.get(name, style)
            return cls(pixels, ['.'] * -(-pixels.shape[0] // TILE))
        with heading.blamed():
            rows = heading.words[2].split('/')
            if heading.words[0] != 'stamp' or set(''.join(rows)) - set(SOLID_KEYS + OVERHEAD_KEYS + DECK_KEY + '.'):
                raise ValueError(f"'{name}' is not a stamp with a footprint of # @ % ^ = and .")
            pixels = library.named(heading.words[3] if len(heading.words) > 3 else name)
        if 'flip' in style:
            # Only the footprint's width is mirrored, so that the thing stays on its cells.
            width = len(rows[0]) * TILE
            framed = blank(width, pixels.shape[0])
            put(framed, pixels, 0, 0)
            pixels, rows = framed, [row[::-1] for row in rows]
        return cls(library.palette.styled(pixels, style), rows)

    @property
    def anchor(self):
        marked = [(row.index(ANCHOR_KEY), y) for y, row in enumerate(self.rows) if ANCHOR_KEY in row]
        return marked[0] if marked else (0, len(self.rows) - 1)

    def cells(self, x, y, keys=None):
        """The map cells under the footprint, or under those of its keys, when the anchor is on x, y."""
        left, top = x - self.anchor[0], y - self.anchor[1]
        return [(left + dx, top + dy) for dy, row in enumerate(self.rows) for dx, key in enumerate(row)
                if keys is None or key in keys]

    def paint(self, layers, x, y):
        """x and y may be fractions, which nudge the picture."""
        left, top = round((x - self.anchor[0]) * TILE), round((y - self.anchor[1]) * TILE)
        raised = np.zeros(self.pixels.shape, bool)
        for dx, dy in self.cells(*self.anchor, OVERHEAD_KEYS):
            raised[dy * TILE:(dy + 1) * TILE, dx * TILE:(dx + 1) * TILE] = True
        canvas.erase(layers.overhead, self.pixels, left, top)
        put(layers.things, np.where(raised & canvas.is_painted(self.pixels), CLEAR, self.pixels), left, top)
        put(layers.overhead, np.where(raised & canvas.is_painted(self.pixels), self.pixels, CLEAR), left, top)


AREA_PIECES = {'ground': Ground, 'wall': Wall, 'fence': Fence}


def is_area_piece(library, name):
    return name in library.pieces and library.pieces[name].words[0] in AREA_PIECES


def make_piece(library, name):
    if not is_area_piece(library, name):
        raise ValueError(f"'{name}' is not a ground, a wall or a fence")
    heading = library.pieces[name]
    with heading.blamed():
        return AREA_PIECES[heading.words[0]](library, *heading.words[2:])
