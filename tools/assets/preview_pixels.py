#!/usr/bin/python3
"""Renders .px and .map sources to pictures to look at while drawing."""
import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw

from compilers.pixels.canvas import SCALE, TILE, put
from compilers.pixels.level import Level
from compilers.pixels.library import WALKER_HEIGHT, WALKER_WIDTH, Library, compile_pictures
from compilers.pixels.tiled import TILE_SIZE
from job import ASSETS, SourceError

CHARACTERS = ASSETS / 'images/innergame/characters'
FACINGS = ('down', 'left', 'right', 'up')
SCREEN_TILES = (15, 10)
SHEET_WIDTH = 1800
LABEL_HEIGHT = 14


def enlarged(image, factor):
    return image.resize((image.width * factor, image.height * factor), Image.NEAREST)


def contact_sheet(path, names, zoom):
    """The named drawings; else the file's exports; else all that it defines."""
    library = Library(ASSETS)
    library.load(path)
    pictures = {} if names else compile_pictures(path, ASSETS)
    if not pictures:
        names = names or [name for name, drawing in library.drawings.items() if drawing.heading.path == path]
        pictures = {name: library.palette.image(library.named(name)) for name in names}
    placed, x, y, bottom = [], 0, 0, 1
    for name, picture in pictures.items():
        picture = enlarged(picture, zoom)
        if x + picture.width > SHEET_WIDTH:
            x, y = 0, bottom
        placed.append((name.removesuffix('.png'), picture, x, y))
        x, bottom = x + max(picture.width, 6 * len(name)) + 8, max(bottom, y + LABEL_HEIGHT + picture.height + 4)
    sheet = Image.new('RGBA', (SHEET_WIDTH, bottom), '#6f8a78')
    for name, picture, x, y in placed:
        ImageDraw.Draw(sheet).text((x, y), name, 'white')
        sheet.alpha_composite(picture, (x, y + LABEL_HEIGHT))
    return sheet


def map_picture(level):
    palette = level.layout.library.palette
    people = level.things.copy()
    for line, who, facing, x, y in sorted(level.layout.figures, key=lambda figure: figure[-1]):
        with line.blamed():
            frame = character_sheet(who)[FACINGS.index(facing) * WALKER_HEIGHT:][:WALKER_HEIGHT, :WALKER_WIDTH]
        put(people, frame, round(x * TILE), round((y + 1) * TILE) - WALKER_HEIGHT)
    picture = Image.new('RGBA', (level.ground.shape[1] * SCALE, level.ground.shape[0] * SCALE), 'magenta')
    for layer in (level.ground, people, level.overhead):
        picture.alpha_composite(palette.image(layer))
    return picture


def character_sheet(who):
    for path in sorted(CHARACTERS.glob('*.px')):
        if f'walker {who}' in path.read_text():
            library = Library(ASSETS)
            library.load(path)
            if who in library.drawings:
                return library.get(who)
    raise ValueError(f"no walker is called '{who}'")


def draw_rules(picture, level):
    """Red is solid, yellow has other properties, blue is free but out of reach; objects are framed and named."""
    overlay = Image.new('RGBA', picture.size)
    draw = ImageDraw.Draw(overlay)
    reachable = level.reachable()

    def box(x, y):
        return x * TILE_SIZE, y * TILE_SIZE, (x + 1) * TILE_SIZE - 2, (y + 1) * TILE_SIZE - 2

    for cell, properties in level.properties.items():
        if level.is_solid(cell):
            draw.rectangle(box(*cell), '#ff000060')
        elif properties:
            draw.rectangle(box(*cell), '#ffff0080')
        elif reachable and cell not in reachable:
            draw.rectangle(box(*cell), '#0000ff60')
    for x, y in level.properties:
        if x % 2 and y % 2:
            draw.text(box(x, y)[:2], f'{x + 1},{y + 1}', 'white')
    for each in level.layout.objects:
        for cell in each.cells:
            draw.rectangle(box(*cell), outline='cyan', width=2)
        left, top = box(*each.cells[0])[:2]
        draw.text((left, top + TILE), each.properties.get('myName', each.type), 'yellow')
    picture.alpha_composite(overlay)


def screen_around(picture, point):
    """What the camera shows with the hero on that tile."""
    size = [tiles * TILE_SIZE for tiles in SCREEN_TILES]
    left, top = (max(0, min(round((float(tile) - 0.5) * TILE_SIZE) - span // 2, limit - span))
                 for tile, span, limit in zip(point.split(','), size, picture.size))
    return picture.crop((left, top, left + size[0], top + size[1]))


def preview(path, options):
    def save(picture, suffix=''):
        picture.save(target := options.out / f'{path.stem}{suffix}.png')
        print(target)

    if path.suffix == '.px':
        save(contact_sheet(path, options.only, options.zoom or 2))
        return
    level = Level(path, ASSETS)
    picture = map_picture(level)
    if options.rules:
        draw_rules(picture, level)
    suffix = '.rules' if options.rules else ''
    for point in options.at:
        save(enlarged(screen_around(picture, point), options.zoom or 2), f'.{point}{suffix}')
    if not options.at:
        save(enlarged(picture, options.zoom or 1), suffix)
    level.check()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('sources', nargs='+', type=Path)
    parser.add_argument('--out', type=Path, required=True, help='the folder for the pictures')
    parser.add_argument('--at', nargs='+', default=[], metavar='X,Y', help='one screen around each of these tiles')
    parser.add_argument('--rules', action='store_true', help='overlay solid tiles, objects and coordinates')
    parser.add_argument('--only', nargs='+', default=[], metavar='NAME', help='just these drawings of a .px file')
    parser.add_argument('--zoom', type=int)
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    try:
        for path in options.sources:
            preview(path.resolve(), options)
    except (SourceError, ValueError) as error:
        sys.exit(str(error))


if __name__ == '__main__':
    main()
