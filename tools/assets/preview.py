#!/usr/bin/python3
"""Bakes drawings to be looked at: NAME.png with the cut-outs in place, and NAME.check.png with guides over it.

Further variants are written as NAME.VARIANT.png. Drawings of the same name get their folder's name in front.
"""
import argparse
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

from compilers.drawing.bake import bake
from compilers.drawing.document import Drawing, marked, numbers
from compilers.drawing.finish import finished
from job import ASSETS, SourceError

BACKDROP = '#2c3a48'
CANVAS = [0, 0, 570, 360]
ALWAYS_VISIBLE = (45, 20, 480, 320)
CAPTION_BAND = (0, 0, 570, 65)


def compose(drawing, pictures, scale):
    x, y, width, height = drawing.box
    sheet = Image.new('RGB', (round(width * scale), round(height * scale)), BACKDROP)
    for picture in pictures:
        image = finished(picture, scale).convert('RGBA')
        sheet.paste(image, (round((picture.box[0] - x) * scale), round((picture.box[1] - y) * scale)), image)
    return sheet


def with_guides(sheet, drawing, scale):
    def pixels(x, y, width=0, height=0):
        left, top = (x - drawing.box[0]) * scale, (y - drawing.box[1]) * scale
        return left, top, left + width * scale, top + height * scale

    sheet = sheet.copy()
    pen = ImageDraw.Draw(sheet, 'RGBA')
    if drawing.box == CANVAS:
        pen.rectangle(pixels(*CAPTION_BAND), fill=(0, 0, 0, 70))
        pen.rectangle(pixels(*ALWAYS_VISIBLE), outline='white')
    if 'data-vp' in drawing.root.attrib:
        for angle in (math.radians(degrees) for degrees in range(0, 360, 10)):
            ray = pixels(*numbers(drawing.root, 'data-vp', 2), 1000 * math.cos(angle), 1000 * math.sin(angle))
            pen.line(ray, (255, 255, 255, 45))
    for attribute, colour in (('data-touch', 'lime'), ('data-rect', 'magenta')):
        for element in marked(drawing.root, attribute):
            pen.rectangle(pixels(*numbers(element, attribute, 4)), outline=colour)
    return sheet


def preview(source, name, options):
    drawing = Drawing(ASSETS, source)
    pictures = [picture for picture in bake(drawing, options.scale) if picture.kind == 'whole' or not options.bare]
    for index, variant in enumerate(drawing.variants()):
        sheet = compose(drawing, [picture for picture in pictures if picture.variant == variant], options.scale)
        file = options.out / (f'{name}.{variant}.png' if index else f'{name}.png')
        sheet.save(file, compress_level=1)
        print(file)
        if index == 0:
            with_guides(sheet, drawing, options.scale).save(options.out / f'{name}.check.png', compress_level=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('drawings', nargs='+', type=Path, metavar='DRAWING.svg')
    parser.add_argument('--out', type=Path, required=True, help='the folder to write to')
    parser.add_argument('--scale', type=int, choices=(1, 2, 4), default=2)
    parser.add_argument('--bare', action='store_true', help='leave the cut-outs out')
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    sources = [path.resolve() for path in options.drawings if not path.name.startswith('_')]
    stems = [source.stem for source in sources]
    status = 0
    for source in sources:
        try:
            preview(source, f'{source.parent.name}_{source.stem}' if stems.count(source.stem) > 1 else source.stem,
                    options)
        except (SourceError, OSError) as fault:
            print(fault, file=sys.stderr)
            status = 1
    return status


if __name__ == '__main__':
    sys.exit(main())
