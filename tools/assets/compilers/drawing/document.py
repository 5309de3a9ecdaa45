"""Reads a drawing: pastes its includes, checks it, and gives it in each of its variants."""
import copy
import os
import re

from lxml import etree

from job import SourceError

from .paths import included_file

SVG = '{http://www.w3.org/2000/svg}'
INCLUDE = '{http://www.w3.org/2001/XInclude}include'
#: Marks the root of each pasted file, so that a fault can name the file it is in.
ORIGIN = 'data-origin'
NUMBER = re.compile(r'-?\d*\.?\d+(?:e-?\d+)?')
REFERENCE = re.compile(r'url\(["\']?#([^)"\']+)')


def marked(root, attribute):
    return root.xpath(f'.//*[@{attribute}]')


def fault(element, message):
    file = element.xpath(f'ancestor-or-self::*[@{ORIGIN}][1]/@{ORIGIN}')[0]
    return SourceError(str(file), element.sourceline, message)


def numbers(element, attribute, count=None):
    values = [float(n) for n in NUMBER.findall(element.get(attribute, ''))]
    if not values or count not in (None, len(values)):
        raise fault(element, f'{attribute} needs {count or "some"} number(s)')
    return values


def rectangle(element, attribute):
    box = numbers(element, attribute, 4)
    if min(box[2:]) <= 0:
        raise fault(element, f'{attribute} is empty')
    return box


class Drawing:
    def __init__(self, assets, source):
        self.assets = assets
        self.source = source
        self.root = self._read(source, {source})
        self.box = rectangle(self.root, 'viewBox')
        self.grainy = self.root.get('data-grain') != 'no'
        scales = self.root.get('data-scales', '1 2 4').split()
        if not scales or not set(scales) <= {'1', '2', '4'}:
            raise fault(self.root, 'data-scales takes 1, 2 and 4')
        self.scales = [int(scale) for scale in scales]
        #: (variant, file name) for each whole picture; a sheet has none.
        self.wholes = [word.rpartition(':')[::2] for word in self.root.get('data-out', '').split()]
        self._check_names()

    def variants(self):
        named = [variant for variant, _ in self.wholes] or ['']
        return list(dict.fromkeys(named + [self.variant_of(group) for group in marked(self.root, 'data-export')]))

    def variant_of(self, group):
        """The variant that a cut-out is cut against: the one it names, or else the first that it appears in."""
        conditions = [when.split() for when in group.xpath('ancestor-or-self::*/@data-when')]
        candidates = [variant for variant, _ in self.wholes] or ['', *sum(conditions, [])]
        if 'data-from' in group.attrib:
            candidates = [group.get('data-from')]
        for variant in candidates:
            if all(variant in condition for condition in conditions):
                return variant
        raise fault(group, 'data-when keeps this cut-out from the variant that it is cut from')

    def variant(self, name):
        root = copy.deepcopy(self.root)
        for element in marked(root, 'data-when'):
            if name not in element.get('data-when').split():
                element.getparent().remove(element)
        _check_ids(root)
        return root

    def _read(self, file, seen):
        try:
            root = etree.parse(str(file), etree.XMLParser(remove_comments=True, remove_pis=True)).getroot()
        except etree.XMLSyntaxError as error:
            raise SourceError(file, error.lineno, error.msg) from None
        root.set(ORIGIN, str(file))
        if not root.tag.startswith(SVG):
            raise fault(root, f'the root needs xmlns="{SVG[1:-1]}"')
        for include in list(root.iter(INCLUDE)):
            included = included_file(self.assets, file, include.get('href', ''))
            if not included.is_file():
                raise fault(include, f'cannot include {included}')
            if included in seen:
                include.getparent().remove(include)
            else:
                seen.add(included)
                include.getparent().replace(include, self._read(included, seen))
        return root

    def _check_names(self):
        names = [(self.root, name) for _, name in self.wholes]
        names += [(group, group.get('data-export')) for group in marked(self.root, 'data-export')]
        if not names:
            raise fault(self.root, 'no data-out and no data-export: nothing is made (shared files start with _)')
        taken = set()
        for element, name in names:
            file = os.path.normpath(self.source.parent / name)
            if not name.endswith(('.jpg', '.png')) or not file.startswith(str(self.assets) + os.sep):
                raise fault(element, f'"{name}" must name a .jpg or .png among the assets')
            if file in taken:
                raise fault(element, f'{name} is made twice')
            taken.add(file)


def _check_ids(root):
    """The renderer passes over both faults in silence."""
    ids = {}
    for element in marked(root, 'id'):
        first = ids.setdefault(element.get('id'), element)
        if first is not element:
            raise fault(element, f'id "{element.get("id")}" is repeated ({fault(first, "first here")})')
    for element in root.iter():
        for attribute, value in element.items():
            is_link = attribute.endswith('href') and value.startswith('#')
            for wanted in [value[1:]] if is_link else REFERENCE.findall(value):
                if wanted not in ids:
                    raise fault(element, f'nothing has the id "{wanted}"')
