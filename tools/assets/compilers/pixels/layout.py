"""Reads a .map file into a plan: what lies in every cell. Sources count tiles from 1, the plan from 0."""
from dataclasses import dataclass, field

from . import canvas
from .library import Library
from .pieces import SOLID_KEYS, Stamp, is_area_piece
from .source import Line, parse_size, read_headings, referenced_file

KEEP_KEY = '_'
DEFAULT_ARRIVAL = 'DefaultSpawn'
ONE_WAY = ('fromTop', 'fromBottom', 'fromLeft', 'fromRight')
# A planted wood repeats after so many tiles, which keeps the atlas small. Its trees stand a little out of line.
WOOD_PERIOD = 12
WOOD_STAGGERS = (-0.4375, 0, 0.375)


@dataclass
class Meaning:
    """What a key of the legend stands for."""

    areas: list = field(default_factory=list)
    stamps: list = field(default_factory=list)
    marks: list = field(default_factory=list)


@dataclass
class MapObject:
    line: Line
    type: str
    cells: list
    properties: dict


class Layout:
    """The plan of one map. Each heading of the source is the method of its name."""

    HEADINGS = ('use', 'include', 'size', 'legend', 'rows', 'paint', 'blob', 'path', 'place', 'plant', 'scatter',
                'mark', 'talk', 'portal', 'arrival', 'start', 'object', 'stand', 'post', 'route')

    def __init__(self, path, root):
        self.library = Library(root)
        self.width = self.height = 0
        self.meanings, self.keys = {}, {}
        self.stamps, self.marks, self.objects, self.figures = [], [], [], []
        self.posts, self.routes = [], []
        self._origin = (0, 0)
        self._line = None
        self._open = []
        self._sowings = []
        self._read(path)
        self._finish(Line(path, 1, ['size']))

    def cells(self):
        return ((x, y) for y in range(self.height) for x in range(self.width))

    def use(self, _name):
        self.library.load(referenced_file(self._line, self.library.root))

    def include(self, _name, dx='0', dy='0'):
        outer = self._origin
        self._origin = (outer[0] + int(dx), outer[1] + int(dy))
        self._read(referenced_file(self._line, self.library.root))
        self._origin = outer

    def size(self, size, key=None):
        self.width, self.height = parse_size(size)
        if key:
            self.keys = dict.fromkeys(self.cells(), key)

    def legend(self):
        for line in self._line.body:
            with line.blamed():
                key, *words = line.words
                if len(key) != 1 or key == KEEP_KEY:
                    raise ValueError(f'a key is one character other than {KEEP_KEY}')
                meaning = self.meanings[key] = Meaning()
                for word in words:
                    if is_area_piece(self.library, word):
                        meaning.areas.append(word)
                    elif _is_mark(word):
                        meaning.marks.append(word)
                    else:
                        meaning.stamps.append(self._choices(word))

    def rows(self, x='1', y='1'):
        left, top = self._cell(x, y)
        width = len(self._line.body[0].words[0])
        for dy, line in enumerate(self._line.body):
            with line.blamed():
                if len(row := line.words[0]) != width:
                    raise ValueError(f'the row is {len(row)} wide, not {width}')
                for dx, key in enumerate(row):
                    self._set(key, [(left + dx, top + dy)])

    def paint(self, key, x, y, size='1x1'):
        self._set(key, self._area(x, y, size))

    def blob(self, key, x, y, size):
        inside = canvas.ellipse(*parse_size(size)).flatten()
        self._set(key, [cell for cell, covered in zip(self._area(x, y, size), inside) if covered])

    def path(self, key, width, *points):
        for x, y in _cells_along(self._points(points)):
            self._set(key, [(x + dx, y + dy) for dy in range(int(width)) for dx in range(int(width))])

    def place(self, word, *points):
        choices = self._choices(word)
        for x, y in self._points(points):
            self._add_stamp(choices, x, y)

    def plant(self, word, keys):
        choices = self._choices(word)

        def sow():
            for x, y in self.cells():
                if self.keys[x, y] in keys and y % 2 == 0 and (x + y // 2) % 2 == 0:
                    chance = canvas.noise(x % WOOD_PERIOD, y % WOOD_PERIOD, 1)
                    stagger = WOOD_STAGGERS[chance // len(choices) % len(WOOD_STAGGERS)]
                    self.stamps.append((choices[chance % len(choices)], x, y + stagger))

        self._sowings.append(sow)

    def scatter(self, word, percent, keys):
        choices, share, salt = self._choices(word), float(percent.rstrip('%')) / 100, len(self._sowings) + 2

        def sow():
            taken = {cell for stamp, x, y in self.stamps for cell in stamp.cells(round(x), round(y), SOLID_KEYS + '=')}
            taken |= {(round(x), round(y)) for _, x, y in self.stamps}
            taken |= {cell for each in self.objects for cell in each.cells}
            for x, y in self.cells():
                if self.keys[x, y] in keys and (x, y) not in taken and canvas.noise(x, y, salt) < share * 0x10000:
                    self._add_stamp(choices, x, y)

        self._sowings.append(sow)

    def mark(self, word, x, y, size='1x1'):
        if not _is_mark(word):
            raise ValueError(f"'{word}' is not solid, free, {', '.join(ONE_WAY)} or NAME=VALUE")
        self.marks += [(cell, word) for cell in self._area(x, y, size)]

    def talk(self, name, *rest):
        self.object('iObject', *rest[:2], 'img=none', f'myName={name}', *rest[2:])

    def portal(self, name, *rest):
        self.object('Portal', *rest, f'myName={name}')

    def arrival(self, name, *rest):
        self.object(name, *rest)

    def start(self, x, y):
        self.object(DEFAULT_ARRIVAL, x, y)

    def object(self, type_, x, y, *rest):
        size = [word for word in rest if '=' not in word]
        properties = dict(word.split('=', 1) for word in rest if '=' in word)
        cells = self._area(x, y, *size)
        if not all(0 <= x < self.width and 0 <= y < self.height for x, y in cells):
            raise ValueError('the object lies outside the map')
        self.objects.append(MapObject(self._line, type_, cells, properties))

    def stand(self, who, facing, *points):
        self.figures += [(self._line, who, facing, x, y) for x, y in self._points(points)]

    def post(self, who, facing, *points):
        self.stand(who, facing, *points)
        self.posts += [(self._line, (round(x), round(y))) for x, y in self._points(points)]

    def route(self, *points):
        self.routes.append((self._line, _cells_along(self._points(points))))

    def _read(self, path):
        if path in self._open:
            raise ValueError(f'{path.name} includes itself')
        self._open.append(path)
        for line in read_headings(path):
            self._line = line
            with line.blamed():
                if line.words[0] not in self.HEADINGS:
                    raise ValueError(f"unknown heading '{line.words[0]}'")
                getattr(self, line.words[0])(*line.words[1:])
        self._open.pop()

    def _finish(self, first_line):
        if not self.width:
            raise first_line.error('the map has no size')
        for x, y in self.cells():
            if self.keys.get((x, y)) not in self.meanings:
                raise first_line.error(f'tile {x + 1},{y + 1} has no key of the legend')
            for choices in self.meanings[self.keys[x, y]].stamps:
                self._add_stamp(choices, x, y)
        for sow in self._sowings:
            sow()

    def _cell(self, x, y):
        return int(x) - 1 + self._origin[0], int(y) - 1 + self._origin[1]

    def _points(self, words):
        """The cells of words such as 3,4.5 on the heading and on the lines under it."""
        dx, dy = self._cell(0, 0)
        words = [*words, *(word for line in self._line.body for word in line.words)]
        return [(float(x) + dx, float(y) + dy) for x, y in (word.split(',') for word in words)]

    def _area(self, x, y, size='1x1'):
        (left, top), (width, height) = self._cell(x, y), parse_size(size)
        return [(left + dx, top + dy) for dy in range(height) for dx in range(width)]

    def _set(self, key, cells):
        if key == KEEP_KEY:
            return
        if key not in self.meanings:
            raise ValueError(f"the legend has no key '{key}'")
        self.keys.update(dict.fromkeys(cells, key))

    def _choices(self, word):
        return [Stamp.named(self.library, each) for each in word.split('|')]

    def _add_stamp(self, choices, x, y):
        self.stamps.append((choices[canvas.noise(round(x), round(y), 1) % len(choices)], x, y))


def _cells_along(corners):
    cells = [(round(x), round(y)) for x, y in corners[:1]]
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        steps = round(max(abs(x1 - x0), abs(y1 - y0), 1))
        cells += [(round(x0 + (x1 - x0) * n / steps), round(y0 + (y1 - y0) * n / steps)) for n in range(1, steps + 1)]
    return cells


def _is_mark(word):
    return word in ('solid', 'free', *ONE_WAY) or ('=' in word and ':' not in word)
