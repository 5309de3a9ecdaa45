"""Where a drawing's includes and letters come from."""
import os
from pathlib import Path


def included_file(assets, including, href):
    """A leading slash means the assets folder; any other path is relative to the including file."""
    return Path(os.path.normpath(assets / href[1:] if href.startswith('/') else including.parent / href))


def font_folders(assets):
    """The game's own faces, and those that only drawings use."""
    return [assets / 'fonts', assets / 'kit/fonts']


def font_files(assets):
    return [file for folder in font_folders(assets) for file in sorted(folder.glob('*.ttf'))]
