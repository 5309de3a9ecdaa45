#!/usr/bin/python3
"""Builds the game's pictures, sounds, maps and fonts from their sources."""
import argparse
import importlib
import os
import pkgutil
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

import cache
from job import ASSETS, SourceError
from output import Output

COMPILERS = Path(__file__).resolve().parent / 'compilers'


def compilers():
    """Each compiler, with the files of its own code: a change to them redoes its jobs."""
    for found in pkgutil.iter_modules([str(COMPILERS)]):
        module = importlib.import_module('compilers.' + found.name)
        file = Path(module.__file__)
        yield module, sorted(file.parent.rglob('*.py')) if found.ispkg else [file]


def plan(assets, paths, store):
    """The jobs that read anything under `paths` (all, if there are none), each with its cache entry."""
    for compiler, code in compilers():
        for job in compiler.jobs(assets):
            if not paths or any(file.is_relative_to(path) for file in (job.source, *job.inputs) for path in paths):
                yield job, store.entry(job, code)


def run(work, workers, assets):
    """Fills the entries side by side and returns what went wrong; one bad source does not hold up the rest."""
    faults = []
    with ProcessPoolExecutor(min(workers, len(work))) as pool:
        running = {pool.submit(cache.fill, entry, job): job for job, entry in work}
        for count, done in enumerate(as_completed(running), 1):
            source, fault = running[done].source, done.exception()
            print(f'[{count}/{len(work)}] {source.relative_to(assets)}{" FAILED" if fault else ""}', flush=True)
            if fault:
                faults.append(fault if isinstance(fault, SourceError) else SourceError(source, 1, repr(fault)))
    return faults


def build(assets, out, cache_folder, paths=(), workers=1):
    """Brings `out` up to date and returns the faults found in the sources."""
    try:
        planned = list(plan(assets, paths, cache.Cache(cache_folder, assets)))
    except SourceError as fault:
        return [fault]
    if paths and not planned:
        return [f'{path}: nothing is built from this' for path in paths]
    work = [(job, entry) for job, entry in planned if not entry.is_dir()]
    faults = run(work, workers, assets) if work else []
    output = Output(out)
    for job, entry in planned:
        try:
            output.install(job.source, entry)
        except SourceError as fault:
            faults.append(fault)
    output.finish(remove_stale=not paths and not faults)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('paths', nargs='*', type=Path, metavar='PATH', help='build only these sources or folders')
    parser.add_argument('--out', type=Path, required=True, help='the folder of built assets')
    parser.add_argument('--jobs', '-j', type=int, default=os.environ.get('NIGHTFOLIO_JOBS') or os.cpu_count(),
                        help='how many sources to build at once (default: NIGHTFOLIO_JOBS, or one a core)')
    options = parser.parse_args()
    paths = [path.resolve() for path in options.paths]
    faults = build(ASSETS, options.out, cache.default_folder(), paths, max(options.jobs, 1))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
