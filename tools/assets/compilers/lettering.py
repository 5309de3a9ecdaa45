"""A pixel face drawn as text in fonts/NAME.face becomes fonts/NAME.ttf.

A block is a row of characters over ROWS rows of their pictures, `#` for ink and `.` for paper, and ends at an empty
line. Lines that start with `//` are comments. A glyph advances by its width and one pixel more.
"""
import re
from functools import partial

from job import Job, SourceError

ROWS = 9
ROWS_ABOVE_BASELINE = 7
PIXELS_PER_EM = 8
UNITS_PER_PIXEL = 128
#: As much room above the capitals as below them, so that a centred label has centred capitals.
ASCENT, DESCENT = 9, 2
SPACE_ADVANCE = 2.5
#: Pixels by which a glyph hangs under the one before it.
OVERHANG = {'j': 1}
#: Fixed, so that the same source gives the same bytes. Seconds since 1904.
DATE = 3_850_000_000
MISSING_GLYPH = ['#####', *['#...#'] * 5, '#####']


def jobs(assets):
    for source in sorted(assets.glob('fonts/*.face')):
        yield Job(source, partial(run, source))


def run(source, out):
    (out / 'fonts').mkdir()
    build_font('Nightfolio ' + source.stem.title(), read_glyphs(source)).save(out / 'fonts' / f'{source.stem}.ttf')


def read_glyphs(source):
    glyphs = {}
    for (line, heading), *rows in _blocks(source):
        if len(rows) != ROWS:
            raise SourceError(source, line, f'a block needs {ROWS} rows under its characters, not {len(rows)}')
        for index, character in enumerate(heading):
            if len(character) != 1 or character in glyphs:
                raise SourceError(source, line, f'"{character}" is not one new character')
            for row_line, cells in rows:
                if len(cells) != len(heading) or not re.fullmatch('[#.]{%d}' % len(rows[0][1][index]), cells[index]):
                    raise SourceError(source, row_line, f'the picture of "{character}" is not a rectangle of # and .')
            glyphs[character] = [cells[index] for _, cells in rows]
    return glyphs


def _blocks(source):
    block = []
    for number, line in enumerate([*source.read_text(encoding='utf-8').splitlines(), ''], 1):
        if line.strip() and not line.startswith('//'):
            block.append((number, line.split()))
        elif block:
            yield block
            block = []


def build_font(family, glyphs):
    from fontTools.fontBuilder import FontBuilder

    names = {character: f'uni{ord(character):04X}' for character in (' ', *glyphs)}
    shapes = {'.notdef': _shape(MISSING_GLYPH, 0), names[' ']: (_outline([], 0), SPACE_ADVANCE)}
    shapes.update({names[character]: _shape(rows, OVERHANG.get(character, 0)) for character, rows in glyphs.items()})
    font = FontBuilder(PIXELS_PER_EM * UNITS_PER_PIXEL, isTTF=True)
    font.updateHead(created=DATE, modified=DATE)
    font.font.recalcTimestamp = False
    font.setupGlyphOrder(list(shapes))
    font.setupCharacterMap({ord(character): name for character, name in names.items()})
    font.setupGlyf({name: outline for name, (outline, _) in shapes.items()})
    font.setupHorizontalMetrics({name: (round(advance * UNITS_PER_PIXEL), getattr(outline, 'xMin', 0))
                                 for name, (outline, advance) in shapes.items()})
    ascent, descent = ASCENT * UNITS_PER_PIXEL, DESCENT * UNITS_PER_PIXEL
    font.setupHorizontalHeader(ascent=ascent, descent=-descent)
    font.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, usWinAscent=ascent, usWinDescent=descent)
    font.setupNameTable({'familyName': family, 'styleName': 'Regular'})
    font.setupPost()
    return font


def _shape(rows, overhang):
    return _outline(rows, overhang), len(rows[0]) + 1 - overhang


def _outline(rows, overhang):
    """One rectangle for each run of ink, half a pixel in, so that the glyph is centred on its advance."""
    from fontTools.pens.ttGlyphPen import TTGlyphPen

    pen = TTGlyphPen(None)
    for index, row in enumerate(rows):
        top = (ROWS_ABOVE_BASELINE - index) * UNITS_PER_PIXEL
        bottom = top - UNITS_PER_PIXEL
        for ink in re.finditer('#+', row):
            left, right = (round((edge + .5 - overhang) * UNITS_PER_PIXEL) for edge in ink.span())
            pen.moveTo((left, bottom))
            for corner in (left, top), (right, top), (right, bottom):
                pen.lineTo(corner)
            pen.closePath()
    return pen.glyph()
