"""Reads .px files and draws what they define."""
from dataclasses import dataclass

import numpy as np

from . import canvas
from .builder import Builder
from .canvas import CLEAR, blank, put
from .source import KIT, Line, parse_size, read_headings, referenced_file

WALKER_WIDTH, WALKER_HEIGHT = 16, 24
# The rows and the columns of a walker's sheet. Right is left, mirrored.
WALKER_ROWS = (('down', False), ('left', False), ('left', True), ('up', False))
WALKER_POSES = ('', '.a', '', '.b')
MAP_PIECES = ('ground', 'wall', 'fence', 'stamp')


@dataclass
class Drawing:
    heading: Line
    pens: dict
    column: int


class Library:
    """The drawings and map pieces of some .px files and of all that those use."""

    def __init__(self, root):
        self.root = root
        self.palette = canvas.Palette(root / KIT / 'palette.txt')
        self.drawings = {}
        self.pieces = {}
        self._loaded = set()
        self._pixels = {}
        self._makers = {'grid': self._grid, 'build': self._build, 'walker': self._walker, 'sheet': self._sheet}

    def load(self, path):
        if path.resolve() in self._loaded:
            return
        self._loaded.add(path.resolve())
        pens = canvas.FIXED_PENS
        for line in read_headings(path):
            with line.blamed():
                kind, name = line.words[:2]
                if kind == 'use':
                    self.load(referenced_file(line, self.root))
                elif kind == 'pen':
                    first = self.palette.ramp(line.words[2])
                    pens = pens | {key: first + step for step, key in enumerate(name[:canvas.STEPS])}
                elif kind in self._makers:
                    for column, each in enumerate(name.split(',')):
                        _define(self.drawings, each, Drawing(line, pens, column))
                elif kind in MAP_PIECES:
                    _define(self.pieces, name, line)
                elif kind != 'export':
                    raise ValueError(f"unknown heading '{kind}'")

    def get(self, name, style=()):
        if name not in self.drawings:
            raise ValueError(f"nothing is called '{name}'")
        if name not in self._pixels:
            self._pixels[name] = None
            drawing = self.drawings[name]
            with drawing.heading.blamed():
                self._pixels[name] = self._makers[drawing.heading.words[0]](drawing, *drawing.heading.words[2:])
        if self._pixels[name] is None:
            raise ValueError(f"'{name}' is made from itself")
        return self.palette.styled(self._pixels[name], style)

    def named(self, word):
        """The drawing that `name:style:style` stands for."""
        name, *style = word.split(':')
        return self.get(name, style)

    def _grid(self, drawing, size, _from=None, top='0'):
        heading = drawing.heading
        width, height = parse_size(size)
        room = height - int(top)
        if len(heading.body) > room or (len(heading.body) < room and not _from):
            raise ValueError(f'{len(heading.body)} rows, not {room}')
        pixels = blank(width, height)
        for y, line in enumerate(heading.body, int(top)):
            with line.blamed():
                row = line.words[drawing.column] if ',' in heading.words[1] else ''.join(line.words)
            if len(row) != width:
                raise line.error(f"the row '{row}' is {len(row)} wide, not {width}")
            if unknown := set(row) - drawing.pens.keys():
                raise line.error(f"there is no pen for '{min(unknown)}'")
            pixels[y] = [drawing.pens[key] for key in row]
        return pixels

    def _build(self, drawing, size):
        builder = Builder(self, drawing.pens, blank(*parse_size(size)))
        for line in drawing.heading.body:
            with line.blamed():
                if line.words[0] not in Builder.STEPS:
                    raise ValueError(f"unknown step '{line.words[0]}'")
                getattr(builder, line.words[0])(*line.words[1:])
        return builder.pixels

    def _sheet(self, drawing, size, columns):
        width, height = parse_size(size)
        frames = [(line, word) for line in drawing.heading.body for word in line.words]
        pixels = blank(width * int(columns), height * -(-len(frames) // int(columns)))
        for index, (line, word) in enumerate(frames):
            row, column = divmod(index, int(columns))
            with line.blamed():
                if word != '.':
                    put(pixels[row * height:, column * width:][:height, :width], self.named(word), 0, 0)
        return pixels

    def _walker(self, drawing, *style):
        rows = []
        for facing, mirrored in WALKER_ROWS:
            frames = [self._walker_frame(drawing.heading.body, facing, pose, style) for pose in WALKER_POSES]
            rows.append([frame[:, ::-1] if mirrored else frame for frame in frames])
        return np.block(rows)

    def _walker_frame(self, parts, facing, pose, style):
        frame = blank(WALKER_WIDTH, WALKER_HEIGHT)
        for line in parts:
            part, *own_style = line.words
            # A part with no steps of its own drops one pixel with the body.
            name, drop = (f'{part}.{facing}{pose}', 0)
            if name not in self.drawings:
                name, drop = f'{part}.{facing}', 1
            with line.blamed():
                put(frame, self.get(name, [*own_style, *style]), 0, drop)
            if (frame[[0, -1]] != CLEAR).any() or (frame[:, [0, -1]] != CLEAR).any():
                raise line.error(f'{name} leaves no room for the outline')
        canvas.outline(frame)
        return np.where(frame == CLEAR, self.get('footshadow'), frame)


def _define(table, name, definition):
    if name in table:
        raise ValueError(f"'{name}' is defined twice")
    table[name] = definition


def exports(path):
    """The `export` lines of a .px file, by the name of the picture that each writes."""
    found = {}
    for line in read_headings(path):
        if line.words[0] == 'export':
            for word in line.words[1:] + [word for row in line.body for word in row.words]:
                word, _, size = word.partition('@')
                file, _, drawing = word.rpartition('<')
                file = file or drawing.split(':')[0]
                found[file if file.endswith('.jpg') else file + '.png'] = (line, drawing, size)
    return found


def compile_pictures(path, root):
    """The pictures that a .px file exports, by their paths from the file's folder."""
    library = Library(root)
    library.load(path)
    pictures = {}
    for file, (line, drawing, size) in exports(path).items():
        with line.blamed():
            pictures[file] = library.palette.image(library.named(drawing))
            if size:
                pictures[file] = pictures[file].crop((0, 0, *parse_size(size)))
    return pictures
