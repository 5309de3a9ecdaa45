"""librsvg, called directly: its command line would spend a third of the time compressing what we unpack at once."""
import ctypes
import os
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape

import numpy as np
from PIL import Image

from .paths import font_folders

DEJAVU = Path('/usr/share/fonts/truetype/dejavu')
GENERIC_FAMILIES = {'serif': 'DejaVu Serif', 'sans-serif': 'DejaVu Sans', 'monospace': 'DejaVu Sans Mono'}
SYSTEM_RULES = '/usr/share/fontconfig/conf.avail/90-synthetic.conf'
CAIRO_ARGB32 = 0
POINTER = ctypes.c_void_p


class GError(ctypes.Structure):
    _fields_ = [('domain', ctypes.c_uint32), ('code', ctypes.c_int), ('message', ctypes.c_char_p)]


class RenderError(Exception):
    pass


def _function(library, name, result, *arguments):
    return ctypes.CFUNCTYPE(result, *arguments)((name, ctypes.CDLL(library)))


_RSVG, _CAIRO, _FONTCONFIG = 'librsvg-2.so.2', 'libcairo.so.2', 'libfontconfig.so.1'
_open = _function(_RSVG, 'rsvg_handle_new_from_file', POINTER, ctypes.c_char_p, POINTER)
_draw = _function(_RSVG, 'rsvg_handle_render_document', ctypes.c_int, *[POINTER] * 4)
_close = _function('libgobject-2.0.so.0', 'g_object_unref', None, POINTER)
_new_surface = _function(_CAIRO, 'cairo_image_surface_create_for_data', POINTER, POINTER, *[ctypes.c_int] * 4)
_free_surface = _function(_CAIRO, 'cairo_surface_destroy', None, POINTER)
_new_context = _function(_CAIRO, 'cairo_create', POINTER, POINTER)
_free_context = _function(_CAIRO, 'cairo_destroy', None, POINTER)
_load_fonts = _function(_FONTCONFIG, 'FcInit', ctypes.c_int)


class Renderer:
    """Owns the scratch folder that a drawing's documents, noise tiles and warped planes share."""

    def __init__(self, assets):
        self._scratch = tempfile.TemporaryDirectory(prefix='nightfolio-')
        self.folder = Path(self._scratch.name)
        _use_only_our_fonts(assets, self.folder)
        _write_noise(self.folder)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._scratch.cleanup()

    def render(self, content, box, size):
        """Draws the part `box` of some SVG content on `size` transparent pixels."""
        file = self.folder / 'document.svg'
        file.write_text('<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" '
                        'viewBox="%f %f %f %f" width="%d" height="%d">' % (*box, *size) + content + '</svg>')
        error = ctypes.POINTER(GError)()
        pixels = ctypes.create_string_buffer(4 * size[0] * size[1])
        if handle := _open(bytes(file), ctypes.byref(error)):
            surface = _new_surface(pixels, CAIRO_ARGB32, *size, 4 * size[0])
            context = _new_context(surface)
            _draw(handle, context, (ctypes.c_double * 4)(0, 0, *size), ctypes.byref(error))
            _free_context(context)
            _free_surface(surface)
            _close(handle)
        if error:
            raise RenderError(error.contents.message.decode())
        return Image.frombytes('RGBA', size, pixels.raw, 'raw', 'BGRa')


def _use_only_our_fonts(assets, folder):
    """A drawing must come out the same whatever fonts the machine has."""
    rules = [f'<dir>{escape(str(fonts))}</dir>' for fonts in (*font_folders(assets), DEJAVU)]
    rules += [f'<alias><family>{generic}</family><prefer><family>{family}</family></prefer></alias>'
              for generic, family in GENERIC_FAMILIES.items()]
    rules += ['<match><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>',
              f'<include ignore_missing="yes">{SYSTEM_RULES}</include>',
              '<cachedir prefix="xdg">nightfolio/fontconfig</cachedir>']
    (folder / 'fonts.conf').write_text(f'<fontconfig>{"".join(rules)}</fontconfig>')
    os.environ['FONTCONFIG_FILE'] = str(folder / 'fonts.conf')
    _load_fonts()


def _write_noise(folder):
    """The kit's seamless noise tiles; feTurbulence would be worked out again at every use."""
    random = np.random.default_rng(7)

    def noise(size, stretch, knee, slope):
        frequency = np.fft.fftfreq(size) * size
        weight = (knee + np.hypot(frequency[None] * stretch, frequency[:, None])) ** -slope
        field = np.fft.ifft2(np.fft.fft2(random.normal(size=(size, size))) * weight).real
        return (field - field.mean()) / field.std()

    tiles = {'grime': [41, 28, 18, 48 + 58 * noise(256, 1, 3, 1.7)],
             'woodgrain': [51, 23, 10, 66 + 76 * noise(512, 14, 70, 1.6)]}
    for name, channels in tiles.items():
        pixels = np.dstack(np.broadcast_arrays(*channels)).clip(0, 255).astype('uint8')
        Image.fromarray(pixels).save(folder / f'{name}.png', compress_level=0)
