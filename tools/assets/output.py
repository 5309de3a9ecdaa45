"""The folder of built assets: links into the cache, and a record of them so that stale ones can be taken away."""
import filecmp
import os
import shutil

from job import SourceError

RECORD = '.built'


class Output:
    def __init__(self, folder):
        self._folder = folder
        self._owners = {}

    def install(self, source, entry):
        """Puts every file of a cache entry in its place."""
        for file in entry.rglob('*'):
            if file.is_file():
                name = file.relative_to(entry).as_posix()
                if self._owners.setdefault(name, source) != source:
                    raise SourceError(source, 1, f'{name} is also made by {self._owners[name]}')
                _place(file, self._folder / name)

    def finish(self, remove_stale):
        """Only files that an earlier build recorded are ever removed, so a mistaken --out destroys nothing."""
        record = self._folder / RECORD
        names = set(record.read_text().splitlines()) if record.exists() else set()
        if remove_stale:
            for name in names - self._owners.keys():
                (self._folder / name).unlink(missing_ok=True)
            names.clear()
        self._folder.mkdir(parents=True, exist_ok=True)
        record.write_text(''.join(name + '\n' for name in sorted(names | self._owners.keys())))


def _place(file, target):
    if target.exists() and (target.samefile(file) or filecmp.cmp(file, target)):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    target.unlink(missing_ok=True)
    try:
        os.link(file, target)
    except OSError:
        shutil.copy2(file, target)
