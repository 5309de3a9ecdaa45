"""The two things SVG cannot do by itself: boxes that recede (data-depth) and planes that converge (data-quad)."""
import numpy as np
from lxml import etree
from PIL import Image

from .document import SVG, fault, marked, numbers

INHERITED = ('fill', 'color', 'stroke', 'stroke-width', 'font-family', 'font-size', 'font-weight', 'text-anchor')
#: Clear pixels around a plane, which smooth its warped edges.
RIM = 2


def extrude_boxes(root):
    """Adds the visible sides behind each front face, shaded, running to the nearest data-vp above it."""
    for face in marked(root, 'data-depth'):
        cameras = face.xpath('ancestor-or-self::*[@data-vp][1]')
        if not cameras:
            raise fault(face, 'data-depth needs a data-vp on the root')
        vanishing = np.array(numbers(cameras[0], 'data-vp', 2))
        near = _corners(face)
        far = vanishing + (near - vanishing) * numbers(face, 'data-depth', 1)[0]
        paint = {name: face.get(name) for name in ('fill', 'class', 'style', 'transform') if name in face.attrib}
        for i in range(len(near)):
            dx, dy = near[i] - near[i - 1]
            if np.dot((dy, -dx), vanishing - near[i]) <= 0:
                continue
            points = ' '.join('%.2f,%.2f' % tuple(point) for point in (near[i - 1], near[i], far[i], far[i - 1]))
            tint, amount = ('#fff', '.14') if dx > abs(dy) else ('#000', '.35')
            for look in (paint, {'fill': tint, 'fill-opacity': amount, 'transform': face.get('transform', '')}):
                face.addprevious(etree.Element(SVG + 'polygon', look, points=points))


def _corners(face):
    """Clockwise, as a polygon must list them."""
    if face.tag == SVG + 'rect':
        x, y, w, h = (float(face.get(name, 0)) for name in ('x', 'y', 'width', 'height'))
        return np.array([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])
    if face.tag != SVG + 'polygon':
        raise fault(face, 'data-depth belongs on a rect or a polygon')
    return np.reshape(numbers(face, 'points'), (-1, 2))


class Planes:
    """Draws each plane flat and warps it onto its quad, once however many cut-outs show it."""

    def __init__(self, renderer, box, scale):
        self._renderer = renderer
        self._canvas = np.array([box[:2], np.add(box[:2], box[2:])]) * scale
        self._scale = scale
        self._warped = {}

    def pin(self, root):
        for plane in reversed(marked(root, 'data-quad')):
            key = etree.tostring(plane)
            if key not in self._warped:
                self._warped[key] = self._warp(root, plane)
            hidden = etree.Element(SVG + 'defs')
            hidden.extend(plane)
            plane.extend([hidden, etree.Element(SVG + 'image', self._warped[key])])

    def _warp(self, root, plane):
        quad = np.reshape(numbers(plane, 'data-quad', 8), (4, 2)) * self._scale
        low, high = np.floor(quad.min(0)) - 1, np.ceil(quad.max(0)) + 1
        if not _is_moved(plane):  # floors run far off the canvas
            low, high = np.maximum(low, self._canvas[0]), np.minimum(high, self._canvas[1])
        size = np.maximum(high - low, 1)
        flat = self._draw_flat(root, plane, quad, size)
        right, bottom = flat.width - RIM, flat.height - RIM
        rows, corners = [], [(RIM, RIM), (right, RIM), (right, bottom), (RIM, bottom)]
        for (x, y), (u, v) in zip(quad - low, corners):
            rows += [[x, y, 1, 0, 0, 0, -u * x, -u * y], [0, 0, 0, x, y, 1, -v * x, -v * y]]
        try:
            warp = np.linalg.solve(rows, np.ravel(corners))
        except np.linalg.LinAlgError:
            raise fault(plane, 'data-quad has no area') from None
        file = self._renderer.folder / f'plane{len(self._warped)}.png'
        flat.transform(tuple(map(int, size)), Image.PERSPECTIVE, warp, Image.BICUBIC).save(file, compress_level=0)
        place = zip(('x', 'y', 'width', 'height'), np.append(low, size) / self._scale)
        return {'href': file.name, **{name: str(value) for name, value in place}}

    def _draw_flat(self, root, plane, quad, warped_size):
        edges = np.linalg.norm(quad - np.roll(quad, -1, 0), axis=1)
        full = np.maximum(edges[:2], edges[2:]) + 1
        units = np.array(numbers(plane, 'data-size', 2))
        if plane.find(f'.//{SVG}text') is not None:  # librsvg misplaces centred text under an uneven scale
            full = units * max(full / units)
        width, height = map(int, full * min(1, np.sqrt(2 * warped_size.prod() / full.prod())) + 1)
        paint = ''.join(f' {name}="{plane.get(name)}"' for name in INHERITED if name in plane.attrib)
        art = ''.join(etree.tostring(child, encoding='unicode') for child in plane)
        content = f'<defs>{etree.tostring(root, encoding="unicode")}</defs><g{paint}>{art}</g>'
        flat = Image.new('RGBA', (width + 2 * RIM, height + 2 * RIM))
        flat.paste(self._renderer.render(content, (0, 0, *units), (width, height)), (RIM, RIM))
        return flat


def _is_moved(plane):
    """Whether the plane's coordinates may be other than the canvas's."""
    return plane.xpath('ancestor-or-self::*[@transform] | ancestor::*[parent::*][@viewBox or @data-quad]'
                       ' | ancestor::*[local-name()="defs"]')
