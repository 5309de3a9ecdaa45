"""Turns a drawing into its whole pictures and its cut-outs, at one scale."""
import copy
import sys
from dataclasses import dataclass

import numpy as np
from lxml import etree
from PIL import Image

from .document import SVG, fault, marked, rectangle
from .perspective import Planes, extrude_boxes
from .renderer import Renderer, RenderError

SHAPES = {SVG + tag for tag in ('rect', 'path', 'ellipse', 'circle')}
#: Units drawn around a cut-out, so that blurs reach into it as they do in the whole picture.
RIM = 12
#: A change outside a cut-out's rectangle that is large enough to show as a hard edge.
SPILL = .06


@dataclass
class Picture:
    name: str
    image: Image.Image
    box: list
    variant: str
    #: 'whole', 'cut' (lit by the whole picture, and laid over it) or 'alone'.
    kind: str
    grainy: bool


def bake(drawing, scale):
    for variant in drawing.variants():
        with Renderer(drawing.assets) as renderer:
            try:
                yield from _Variant(drawing, variant, renderer, scale).pictures()
            except RenderError as error:
                raise fault(drawing.root, str(error)) from None


class _Variant:
    def __init__(self, drawing, name, renderer, scale):
        self._drawing = drawing
        self._name = name
        self._renderer = renderer
        self._scale = scale
        self._planes = Planes(renderer, drawing.box, scale)
        self._root = drawing.variant(name)
        _fold_opacity(self._root)
        extrude_boxes(self._root)

    def pictures(self):
        drawing = self._drawing
        for variant, name in drawing.wholes:
            if variant == self._name:
                yield self._picture(name, self._render(drawing.box), drawing.box, 'whole', name.endswith('.jpg'))
        opaque = any(name.endswith('.jpg') for _, name in drawing.wholes)
        for group in marked(self._root, 'data-export'):
            if drawing.variant_of(group) != self._name:
                continue
            name, box = group.get('data-export'), rectangle(group, 'data-rect')
            is_crop = name.endswith('.jpg')
            if 'data-alone' in group.attrib or not drawing.wholes:
                yield self._picture(name, self._render(box, group, alone=True), box, 'alone', is_crop)
            elif is_crop:
                yield self._picture(name, self._render_in_place(box, group).crop(self._inside(box)), box, 'cut', True)
            else:
                yield self._picture(name, self._cut_out(group, box), box, 'cut', opaque)

    def _picture(self, name, image, box, kind, grainy):
        return Picture(name, image, box, self._name, kind, grainy and self._drawing.grainy)

    def _render(self, box, group=None, alone=False):
        """The drawing without its cut-outs, save `group` and any that it lies in; or else `group` by itself."""
        root = copy.deepcopy(self._root)
        shown = [] if group is None else group.xpath('ancestor-or-self::*/@data-export')
        for other in marked(root, 'data-export'):
            if other.get('data-export') not in shown:
                _hide(other)
            elif alone and other.get('data-export') == shown[-1]:
                for sibling in other.xpath('ancestor-or-self::*/preceding-sibling::*'
                                           ' | ancestor-or-self::*/following-sibling::*'):
                    _hide(sibling)
        self._planes.pin(root)
        root.tag = SVG + 'g'
        size = tuple(max(1, round(length * self._scale)) for length in box[2:])
        return self._renderer.render(etree.tostring(root, encoding='unicode'), box, size)

    def _render_in_place(self, box, group, alone=False):
        x, y, w, h = box
        return self._render((x - RIM, y - RIM, w + 2 * RIM, h + 2 * RIM), group, alone)

    def _inside(self, box):
        rim = RIM * self._scale
        return rim, rim, rim + round(box[2] * self._scale), rim + round(box[3] * self._scale)

    def _cut_out(self, group, box):
        """The picture that, laid over the background, gives the scene lit with the group in it."""
        outer = next(iter(group.xpath('ancestor::*[@data-export][1]')), None)
        without, within, alone = (np.asarray(self._render_in_place(box, *what), 'float32') / 255
                                  for what in ((outer,), (group,), (group, True)))
        back, change = without[..., :3], (within - without)[..., :3]
        needed = np.abs(change) / np.maximum(np.where(change > 0, 1 - back, back), 1e-3)
        alpha = np.maximum(alone[..., 3:], needed.max(2, keepdims=True)).clip(0, 1)
        colour = (back + change / np.maximum(alpha, 1e-3)).clip(0, 1) * (alpha > 0)
        cut = np.where(without[..., 3:] < .99, np.dstack([within[..., :3], alone[..., 3]]), np.dstack([colour, alpha]))
        left, top, right, bottom = self._inside(box)
        change[top:bottom, left:right] = 0
        if np.abs(change * without[..., 3:]).max() > SPILL:
            print(fault(group, f'warning: {group.get("data-export")} spills outside its data-rect'), file=sys.stderr)
        return Image.fromarray((cut[top:bottom, left:right] * 255).round().astype('uint8'))


def _hide(element):
    """Inside <defs> it is not drawn, but what it defines can still be used."""
    holder = etree.Element(SVG + 'defs')
    element.addprevious(holder)
    holder.append(element)


def _fold_opacity(root):
    """On a plain shape, opacity costs a whole extra layer; fill-opacity and stroke-opacity cost nothing."""
    parts = ('fill-opacity', 'stroke-opacity')
    for shape in marked(root, 'opacity'):
        if shape.tag in SHAPES and not {'filter', *parts} & set(shape.attrib):
            shape.attrib.update(dict.fromkeys(parts, shape.attrib.pop('opacity')))
