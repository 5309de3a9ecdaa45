"""The line format that .px and .map files share: headings, each followed by its indented lines."""
from contextlib import contextmanager
from dataclasses import dataclass, field
from pathlib import Path

from job import SourceError

KIT = Path('kit/pixel')


@dataclass
class Line:
    path: Path
    number: int
    words: list
    body: list = field(default_factory=list)

    def error(self, message):
        return SourceError(self.path, self.number, message)

    @contextmanager
    def blamed(self):
        """Reports whatever goes wrong while this line is carried out as a fault of this line."""
        try:
            yield
        except (TypeError, IndexError) as fault:
            raise self.error(f"wrong arguments for '{self.words[0]}'") from fault
        except ValueError as fault:
            raise self.error(str(fault)) from fault


def read_headings(path):
    headings = []
    for number, text in enumerate(path.read_text().splitlines(), 1):
        line = Line(path, number, text.split(';')[0].split())
        if not line.words:
            continue
        if not text[0].isspace():
            headings.append(line)
        elif headings:
            headings[-1].body.append(line)
        else:
            raise line.error('an indented line needs a heading above it')
    return headings


def referenced_file(line, root):
    """The file that a `use` or an `include` names: beside the source, else in the kit; /NAME starts at assets/."""
    with line.blamed():
        name = line.words[1] + ('.px' if line.words[0] == 'use' else '.map')
    places = [root / name[1:]] if name.startswith('/') else [line.path.parent / name, root / KIT / name]
    for place in places:
        if place.is_file() and place.resolve() != line.path.resolve():
            return place.resolve()
    raise line.error(f'there is no file {name}')


def font_file(root, face):
    for folder in ('fonts', 'kit/fonts'):
        if (file := root / folder / f'{face}.ttf').is_file():
            return file
    raise ValueError(f"there is no face '{face}'")


def files_used(path, root):
    """Every file whose content can change what `path` compiles to, itself included."""
    found, fonts = [(root / KIT / 'palette.txt').resolve(), path.resolve()], set()
    for file in found:
        for line in read_headings(file):
            if line.words[0] in ('use', 'include') and (used := referenced_file(line, root)) not in found:
                found.append(used)
            for step in line.body:
                if line.words[0] == 'build' and step.words[0] == 'text':
                    with step.blamed():
                        fonts.add(font_file(root, step.words[4]))
    return found + sorted(fonts)


def parse_size(word):
    width, _, height = word.partition('x')
    if not (width.isdigit() and height.isdigit()):
        raise ValueError(f"'{word}' is not a size such as 16x24")
    return int(width), int(height)
