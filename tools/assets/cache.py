"""Finished jobs, kept by the content that went into them and shared by every checkout on the machine."""
import fcntl
import functools
import hashlib
import os
import shutil
from pathlib import Path


def default_folder():
    return Path(os.environ.get('XDG_CACHE_HOME') or Path.home() / '.cache', 'nightfolio')


class Cache:
    def __init__(self, folder, assets):
        self._folder = folder
        self._assets = assets
        self._digest = functools.cache(lambda file: hashlib.sha256(file.read_bytes()).digest())

    def entry(self, job, code):
        """The folder that holds, or will hold, the job's files. `code` lists the files of its compiler."""
        key = hashlib.sha256(job.source.relative_to(self._assets).as_posix().encode())
        for file in (job.source, *job.inputs, *code):
            key.update(file.name.encode() + self._digest(file))
        return self._folder / 'assets' / key.hexdigest()[:32]


def fill(entry, job):
    """Runs the job, unless another build gets there first. An entry appears whole or not at all."""
    entry.parent.mkdir(parents=True, exist_ok=True)
    lock_file, draft = entry.with_suffix('.lock'), entry.with_suffix('.draft')
    with open(lock_file, 'w') as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not entry.is_dir():
            shutil.rmtree(draft, ignore_errors=True)
            draft.mkdir()
            try:
                job.run(draft)
                draft.rename(entry)
            finally:
                shutil.rmtree(draft, ignore_errors=True)
        lock_file.unlink(missing_ok=True)
