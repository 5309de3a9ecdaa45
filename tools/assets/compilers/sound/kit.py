"""The Csound instruments that the sources share."""
import re

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
#: The orchestra that plays a score on the inner game's sound chip.
CONSOLE_BAND = '#include "console.inc"'


def kit_folder(assets):
    return assets / 'kit' / 'sound'


def included_files(kit, text):
    """The kit's files that `text` includes, directly or not. Csound itself reports a missing one."""
    files, texts = [], [text]
    for each in texts:
        for file in (kit / name for name in INCLUDE.findall(each)):
            if file not in files and file.is_file():
                files.append(file)
                texts.append(file.read_text(errors='replace'))
    return files
