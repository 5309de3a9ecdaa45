"""Paints a map's plan into layers, and works out where the hero can walk."""
from .canvas import TILE, blank
from .layout import DEFAULT_ARRIVAL, ONE_WAY, Layout
from .pieces import DECK_KEY, SOLID_KEYS, make_piece

SOLID = {'bodyType': 'static'}
NEIGHBOURS = ((1, 0), (-1, 0), (0, 1), (0, -1))


class Level:
    """A finished map. People walk over `ground` and `things`, and under `overhead`."""

    def __init__(self, path, root):
        self.layout = Layout(path, root)
        self.ground, self.things, self.overhead = (
            blank(self.layout.width * TILE, self.layout.height * TILE) for _ in range(3))
        self.properties = {cell: {} for cell in self.layout.cells()}
        self._paint_areas()
        self._paint_stamps()
        self._apply_marks()

    def is_solid(self, cell):
        properties = self.properties.get(cell, SOLID)
        return 'bodyType' in properties and 'staticType' not in properties

    def reachable(self):
        """The cells that the hero can walk to from the map's start; none on a map without one."""
        objects = self.layout.objects
        blocked = {cell for each in objects if 'myName' in each.properties for cell in each.cells}
        blocked |= {cell for _, cell in self.layout.posts}
        frontier = [each.cells[0] for each in objects if each.type == DEFAULT_ARRIVAL]
        seen = set()
        while frontier:
            cell = frontier.pop()
            if cell not in seen and cell not in blocked and not self.is_solid(cell):
                seen.add(cell)
                frontier += _beside(cell)
        return seen

    def check(self):
        self.check_routes()
        self.check_objects()

    def check_objects(self):
        """From the map's start the hero must get onto each arrival and beside each other object, but not out."""
        if not any(each.type == DEFAULT_ARRIVAL for each in self.layout.objects):
            return
        reachable = self.reachable()
        for each in self.layout.objects:
            named = 'myName' in each.properties
            places = [place for cell in each.cells for place in _beside(cell)] if named else each.cells
            if each.properties.get('onFoot') != 'no' and reachable.isdisjoint(places):
                name = each.properties.get('myName', each.type)
                raise each.line.error(f'{name} cannot be reached on foot')
        for line, cell in self.layout.posts:
            if reachable.isdisjoint(_beside(cell)):
                raise line.error(f'the person on {cell[0] + 1},{cell[1] + 1} cannot be reached on foot')
        for x, y in sorted(reachable):
            if x in (0, self.layout.width - 1) or y in (0, self.layout.height - 1):
                start = next(each for each in self.layout.objects if each.type == DEFAULT_ARRIVAL)
                raise start.line.error(f"the hero can walk to the map's border at {x + 1},{y + 1}")

    def check_routes(self):
        for line, cells in self.layout.routes:
            for x, y in cells:
                if self.is_solid((x, y)):
                    raise line.error(f'the route crosses the solid tile {x + 1},{y + 1}')

    def _paint_areas(self):
        layout = self.layout
        for name in dict.fromkeys(name for meaning in layout.meanings.values() for name in meaning.areas):
            piece = make_piece(layout.library, name)
            area = [cell for cell in layout.cells() if name in layout.meanings[layout.keys[cell]].areas]
            members = set(area)
            for x, y in area:
                # An area that touches the map's border goes on beyond it.
                piece.paint(self, x, y, lambda dx, dy, x=x, y=y: (
                    min(max(x + dx, 0), layout.width - 1), min(max(y + dy, 0), layout.height - 1)) in members)
                if piece.solid:
                    self._mark((x, y), 'solid')

    def _paint_stamps(self):
        def depth(placed):
            stamp, x, y = placed
            stands = bool(stamp.cells(0, 0, SOLID_KEYS + '^'))
            return (stands, y - stamp.anchor[1] + len(stamp.rows)) if stands else (stands, 0)

        for stamp, x, y in sorted(self.layout.stamps, key=depth):
            stamp.paint(self, x, y)
        for keys, mark in ((DECK_KEY, 'free'), (SOLID_KEYS, 'solid')):
            for stamp, x, y in self.layout.stamps:
                for cell in stamp.cells(round(x), round(y), keys):
                    self._mark(cell, mark)

    def _apply_marks(self):
        for cell in self.layout.cells():
            for word in self.layout.meanings[self.layout.keys[cell]].marks:
                self._mark(cell, word)
        for cell, word in self.layout.marks:
            self._mark(cell, word)

    def _mark(self, cell, word):
        properties = self.properties.get(cell, {})
        if '=' in word:
            properties.update([word.split('=', 1)])
            return
        properties.pop('bodyType', None)
        properties.pop('staticType', None)
        if word != 'free':
            properties.update(SOLID)
        if word in ONE_WAY:
            properties['staticType'] = word


def _beside(cell):
    return [(cell[0] + dx, cell[1] + dy) for dx, dy in NEIGHBOURS]
