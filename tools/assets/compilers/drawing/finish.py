"""Scales a baked picture, adds the film grain and writes the files."""
import numpy as np
from PIL import Image

GRAIN = np.random.default_rng(3).normal(0, 1, (256, 256)).astype('float32')
#: Grain is what JPEG packs worst, so the largest pictures get the least of it and the coarsest settings.
GRAIN_STRENGTH = {1: .018, 2: .028, 4: .024}
JPEG = {1: {'quality': 90, 'subsampling': 0}, 2: {'quality': 89, 'subsampling': 0}, 4: {'quality': 85, 'subsampling': 2}}


def finished(picture, scale):
    size = tuple(max(1, round(length * scale)) for length in picture.box[2:])
    image = picture.image
    if picture.name.endswith('.jpg'):
        image = Image.alpha_composite(Image.new('RGBA', image.size, 'black'), image).convert('RGB')
    image = image.resize(size, Image.LANCZOS)
    return _with_grain(image, picture.box, scale) if picture.grainy else image


def save(picture, scales, folder):
    file = folder / picture.name
    file.resolve().parent.mkdir(parents=True, exist_ok=True)
    for scale in scales:
        scaled = file.resolve().with_stem(file.stem + (f'@{scale}x' if scale > 1 else ''))
        options = {'optimize': True, **JPEG[scale]} if file.suffix == '.jpg' else {'compress_level': 4}
        finished(picture, scale).save(scaled, **options)


def _with_grain(image, box, scale):
    """The grain is fixed to the canvas, so a cut-out's matches the background's around it."""
    rows = (np.arange(image.height) + round(box[1] * scale)) % len(GRAIN)
    columns = (np.arange(image.width) + round(box[0] * scale)) % len(GRAIN)
    gain = 1 + GRAIN_STRENGTH[scale] * GRAIN[rows][:, columns, None]
    pixels = np.array(image)
    pixels[..., :3] = np.minimum(pixels[..., :3] * gain + .5, 255)
    return Image.fromarray(pixels)
