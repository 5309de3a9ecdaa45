"""Cuts a level into tiles, and writes it in the JSON format of the Tiled editor."""
import json
import math

import numpy as np

from .canvas import CLEAR, SCALE, SHADOW, TILE, blank
from .level import Level

TILE_SIZE = TILE * SCALE
# Every tile is ringed with a copy of its own border, so that sampling at its edge cannot reach a neighbour.
CELL = TILE + 2


class Atlas:
    """The distinct tiles of one map. Tiled numbers them from 1; 0 is no tile."""

    def __init__(self):
        self._numbers = {}
        self._tiles = []

    def number(self, pixels, properties=None):
        if (pixels == CLEAR).all():
            return 0
        key = (pixels.astype(np.int16).tobytes(), tuple(sorted((properties or {}).items())))
        if key not in self._numbers:
            self._tiles.append((pixels, properties))
            self._numbers[key] = len(self._tiles)
        return self._numbers[key]

    def pixels(self):
        columns, rows = self._shape()
        sheet = blank(columns * CELL, rows * CELL)
        for index, (pixels, _) in enumerate(self._tiles):
            row, column = divmod(index, columns)
            sheet[row * CELL:, column * CELL:][:CELL, :CELL] = np.pad(pixels, 1, mode='edge')
        return sheet

    def tileset(self, name, image):
        columns, rows = self._shape()
        return {
            'firstgid': 1, 'name': name, 'image': image, 'columns': columns, 'tilecount': columns * rows,
            'imagewidth': columns * CELL * SCALE, 'imageheight': rows * CELL * SCALE,
            'tilewidth': TILE_SIZE, 'tileheight': TILE_SIZE, 'margin': SCALE, 'spacing': 2 * SCALE,
            'tiles': [{'id': index, 'properties': _properties(properties)}
                      for index, (_, properties) in enumerate(self._tiles) if properties],
        }

    def _shape(self):
        columns = max(1, math.ceil(math.sqrt(len(self._tiles))))
        return columns, max(1, math.ceil(len(self._tiles) / columns))


def output_names(path):
    """The files that a map source becomes, by their paths from its folder: the map and its atlas."""
    return f'{path.stem}.json', f'{path.stem}_atlas.png'


def compile_map(path, root):
    """The text of the map's JSON file, and the picture of its atlas."""
    level = Level(path, root)
    level.check()
    layout, atlas = level.layout, Atlas()

    def cut(pixels):
        return [atlas.number(pixels[y * TILE:, x * TILE:][:TILE, :TILE]) for x, y in layout.cells()]

    def tile_layer(name, data, visible=True):
        return {'type': 'tilelayer', 'name': name, 'visible': visible, 'data': data,
                'width': layout.width, 'height': layout.height}

    veil = np.full((TILE, TILE), SHADOW)
    rules = [atlas.number(veil, level.properties[cell]) if level.properties[cell] else 0 for cell in layout.cells()]
    objects = _objects(layout)
    layers = [
        tile_layer('ground', cut(level.ground)),
        tile_layer('things', cut(level.things)),
        {'type': 'objectgroup', 'name': 'people', 'visible': True, 'draworder': 'topdown', 'objects': objects},
        tile_layer('overhead', cut(level.overhead)),
        tile_layer('rules', rules, visible=False),
    ]
    document = {
        'type': 'map', 'version': '1.8', 'orientation': 'orthogonal', 'renderorder': 'right-down', 'infinite': False,
        'width': layout.width, 'height': layout.height, 'tilewidth': TILE_SIZE, 'tileheight': TILE_SIZE,
        'nextlayerid': len(layers) + 1, 'nextobjectid': len(objects) + 1,
        'layers': [{'id': number, 'x': 0, 'y': 0, 'opacity': 1, **layer} for number, layer in enumerate(layers, 1)],
        'tilesets': [atlas.tileset(f'{path.stem}_atlas', output_names(path)[1])],
    }
    return json.dumps(document, separators=(',', ':')), layout.library.palette.image(atlas.pixels())


def _objects(layout):
    """One object a cell, inset by a pixel, so that its corner and its centre both lie in that cell."""
    placed = [(each, cell) for each in layout.objects for cell in each.cells]
    return [{'id': number, 'name': 'Objects', 'type': each.type, 'visible': True, 'rotation': 0,
             'x': x * TILE_SIZE + 1, 'y': y * TILE_SIZE + 1, 'width': TILE_SIZE - 2, 'height': TILE_SIZE - 2,
             'properties': _properties(each.properties)} for number, (each, (x, y)) in enumerate(placed, 1)]


def _properties(properties):
    return [{'name': name, 'type': 'string', 'value': value} for name, value in properties.items()]
