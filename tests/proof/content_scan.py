"""What the code names against what is built: every asset path and string key that the sources can ask for exists,
every built asset is asked for, and no two full-screen backgrounds are one picture.

    content_scan.py BUILT_ASSETS_PARENT    # e.g. build/release, which holds assets/

The code composes many names (`folder + "background.jpg"`, `"home/" + app + ".png"`), so a string literal is read
with its neighbours: a chain of literals joined by `+` to computed segments becomes a pattern, `*` standing for each
computed segment, and a variable of the same file that holds a literal is put in its place. A name with nothing in
front of it (`"background.jpg"`) must end some built path. The few names that no pattern can find are listed below,
each with its reason."""
import fnmatch
import itertools
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILT = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / 'build/release')

# Built files that the code does not name, and why.
UNNAMED = {
    'assets/.built': 'the asset build\'s own stamp',
    'assets/music/soundfont-licence.txt': 'the licence of the instruments that the music is played on',
    'assets/web/hints.html': 'the web site of the info screen, which the build setting NIGHTFOLIO_WEB_SITE names',
}
# Pairs of backgrounds that show the same view on purpose, beside the variants of one drawing.
SAME_VIEWS = {}
# Of 256 bits of a gradient hash: closer than this, two pictures are one.
SAME_PICTURE_DISTANCE = 24

NAMED_FILE = re.compile(r'\.(png|jpg|mp3|wav|ogg|ttf)$')
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"\((.*?)\)"|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)\'', re.S)
KEY = re.compile(r'^[A-Z][A-Za-z0-9]*(\.[A-Za-z0-9_]+)+$')
DIALOG_KEY = re.compile(r'^[A-Z][A-Za-z0-9]*(\.[A-Za-z0-9_]+)*$')


def literals(text):
    """(start, end, value) of each string literal, comments left out."""
    return [(m.start(), m.end(), m.group(2)) for m in TOKEN.finditer(text) if m.group(2) is not None]


def computed_segment(text):
    """The length of one operand of `+`: up to the next top-level `+`, `;`, `,` or closing bracket."""
    depth = 0
    for index, letter in enumerate(text):
        if letter in '([{':
            depth += 1
        elif letter in ')]}':
            if depth == 0:
                return index
            depth -= 1
        elif depth == 0 and letter in ';,+?:':
            return index
    return len(text)


def chains(text):
    """Each run of literals joined by `+`, as a list of segments: a literal's text, or None for a computed segment, or the
    name of a variable."""
    found = literals(text)
    starts = {start: index for index, (start, _, _) in enumerate(found)}
    result, index = [], 0
    while index < len(found):
        start, end, value = found[index]
        before = text[max(0, start - 80):start]
        head = re.search(r'(\w+)\s*\+\s*$', before)
        segments = [('name', head.group(1)) if head else None] if re.search(r'[^+]\+\s*$', before) else []
        segments.append(value)
        while True:
            joint = re.match(r'\s*\+\s*', text[end:])
            if not joint:
                break
            at = end + joint.end()
            if at in starts:
                index = starts[at]
                segments.append(found[index][2])
                end = found[index][1]
                continue
            length = computed_segment(text[at:])
            segments.append(None)
            after = re.match(r'\s*\+\s*', text[at + length:])
            if not after or at + length + after.end() not in starts:
                break
            index = starts[at + length + after.end()]
            segments.append(found[index][2])
            end = found[index][1]
        result.append(segments)
        index += 1
    return result


def sources():
    return sorted(p for p in (ROOT / 'src').rglob('*') if p.suffix in ('.cpp', '.h'))


def patterns_of(file, text):
    """The chains of a file as glob patterns, with its string variables put in."""
    variables = dict(re.findall(r'(\w+)\s*(?:=|\{)\s*"((?:[^"\\\n]|\\.)*)"\s*\}?;', text))
    for segments in chains(text):
        words = []
        for segment in segments:
            if isinstance(segment, tuple):
                words.append(variables.get(segment[1], '*'))
            else:
                words.append('*' if segment is None else segment)
        yield ''.join(words)


def built_files():
    return sorted(str(p.relative_to(BUILT)) for p in (BUILT / 'assets').rglob('*') if p.is_file())


def at_one_scale(files):
    return [f for f in files if not re.search(r'@[24]x\.|\.check\.png$', f)]


def string_table():
    keys = set()
    for file in (ROOT / 'src/lang').rglob('*.cpp'):
        keys.update(re.findall(r'\{\s*"((?:[^"\\\n]|\\.)*)"\s*,\s*"', file.read_text()))
    return keys


class ContentScan(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = built_files()
        cls.named = set()
        cls.patterns = set()
        cls.texts = {file: file.read_text() for file in sources()}
        for file, text in cls.texts.items():
            for pattern in patterns_of(file, text):
                (cls.patterns if '*' in pattern else cls.named).add(pattern)
        # The inner game's maps name their tile sheets, and the font list its files.
        for data in (BUILT / 'assets').rglob('*.json'):
            cls.named.update(re.findall(r'"((?:[^"\\\n]|\\.)*)"', data.read_text(errors='ignore')))

    def test_every_asset_that_the_code_names_is_built(self):
        files = set(self.files)
        folders = {f.rsplit('/', 1)[0] + '/' for f in self.files}
        wrong = []
        for name in sorted(self.named | self.patterns):
            if name.startswith('assets/'):
                if '*' in name:
                    found = any(fnmatch.fnmatchcase(f, name) for f in files)
                elif name.endswith('/'):
                    found = any(folder.startswith(name) for folder in folders)
                else:
                    found = name in files
            elif NAMED_FILE.search(name) and not name.startswith('*') and '*' not in name:
                found = any(f.endswith('/' + name) for f in files)
            else:
                continue
            if not found:
                wrong.append(name)
        self.assertEqual(wrong, [], 'named in the code and not built')

    def test_every_built_asset_is_asked_for(self):
        # Endings that code adds to a name, such as "_small" or "_over".
        suffixes = {re.sub(r'\.\w+$', '', p.rsplit('*', 1)[1]) for p in self.patterns}
        suffixes = {s for s in suffixes if re.fullmatch(r'[_-]\w+', s)}

        def is_asked_for(file):
            parts = file.split('/')
            if file in self.named or any('/'.join(parts[i:]) in self.named for i in range(1, len(parts))):
                return True
            solid = [p for p in self.patterns if len(re.sub(r'\.\w+$', '', p.replace('*', '')).strip('/_.')) >= 3]
            if any(fnmatch.fnmatchcase(file, p if p.startswith('assets/') else '*' + p.lstrip('*')) for p in solid):
                return True
            # A name handed to code that adds a folder and an ending, as `addButton("continue", ...)`.
            stem = re.sub(r'\.\w+$', '', parts[-1])
            # Or a name and a number, as `kind + std::to_string(look) + ".png"`.
            stems = {stem, stem.rstrip('0123456789')} | {stem[:-len(s)] for s in suffixes if stem.endswith(s)}
            return bool(stems & self.named) and any(fnmatch.fnmatchcase(file, '*' + p.lstrip('*'))
                                                    for p in self.patterns)

        unused = [f for f in at_one_scale(self.files)
                  if f not in UNNAMED and not is_asked_for(f)]
        self.assertEqual(unused, [], 'built and never asked for')

    def test_every_string_key_is_in_the_table(self):
        table = string_table()
        items = set()
        for text in self.texts.values():
            items.update(re.findall(r'thing\(\s*"([^"]+)"', text))
            items.update(re.findall(r'\.name\s*=\s*"([^"]+)"\s*\+', text))
            # Items without a catalogue entry are known only by what the inventory is asked of them.
            items.update(re.findall(r'inventory\.\w+\(\s*"([^"]+)"', text))
            items.update(re.findall(r'name\.starts_with\(\s*"([^"]+)"', text))
        missing = []
        for file, text in self.texts.items():
            if file.is_relative_to(ROOT / 'src/lang'):
                continue
            prefixes = re.findall(r'useStrings\("([^"]+)"\)', text)
            for segments in chains(text):
                first = segments[0] if isinstance(segments[0], str) else None
                if first is None or any(first.startswith(item) for item in items):
                    continue
                is_prefix = len(segments) > 1 or first.endswith('.')
                candidates = [first] + [p + first for p in prefixes]
                if is_prefix and (KEY.match(first.rstrip('.')) or (prefixes and DIALOG_KEY.match(first))):
                    found = any(k.startswith(c) for c in candidates for k in table)
                elif KEY.match(first) or (prefixes and DIALOG_KEY.match(first)):
                    found = any(c in table for c in candidates) or any(
                        k.startswith(c + '.') for c in candidates[1:] for k in table)
                else:
                    continue
                if not found:
                    missing.append(f'{file.relative_to(ROOT)}: {first}')
        self.assertEqual(missing, [], 'asked for and not in the string table')

    def test_no_two_backgrounds_are_one_picture(self):
        from PIL import Image

        variants = {}
        for drawing in (ROOT / 'assets/images').rglob('*.svg'):
            outputs = re.search(r'data-out="([^"]*)"', drawing.read_text(errors='ignore'))
            for output in outputs.group(1).split() if outputs else []:
                picture = drawing.parent / output.split(':')[-1]
                variants[str(picture.relative_to(ROOT))] = drawing

        def gradient_hash(file):
            with Image.open(BUILT / file) as picture:
                if picture.width < 480 or picture.height < 320:
                    return None
                grey = picture.convert('L').resize((17, 16), Image.BILINEAR)
            pixels = list(grey.getdata())
            return [pixels[row * 17 + x + 1] > pixels[row * 17 + x] for row in range(16) for x in range(16)]

        hashes = {f: h for f in at_one_scale(self.files) if f.endswith('.jpg') and (h := gradient_hash(f))}
        same = []
        for (first, a), (second, b) in itertools.combinations(sorted(hashes.items()), 2):
            distance = sum(x != y for x, y in zip(a, b))
            one_drawing = variants.get(first) is not None and variants.get(first) == variants.get(second)
            if distance < SAME_PICTURE_DISTANCE and not one_drawing and (first, second) not in SAME_VIEWS:
                same.append(f'{first} and {second} ({distance} bits apart)')
        self.assertGreater(len(hashes), 0)
        self.assertEqual(same, [], 'one picture twice')


if __name__ == '__main__':
    unittest.main()
