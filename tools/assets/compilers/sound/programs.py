"""Runs the programs that do the rendering and the encoding."""
import re
import subprocess

from job import SourceError

COLOUR = re.compile(r'\x1b\[[0-9;]*m')


def run(source, command, complaint, line=None):
    """Several of them exit with 0 after a fault, so any output that matches `complaint` is a fault too.

    `line` is a pattern that finds the number of the source's line in the output.
    """
    try:
        done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, errors='replace')
    except FileNotFoundError:
        raise SourceError(source, 1, f'{command[0]} is not installed') from None
    output = COLOUR.sub('', done.stdout)
    complaints = [each.strip() for each in output.splitlines() if re.search(complaint, each, re.IGNORECASE)]
    if complaints or done.returncode:
        place = line and re.search(line, output, re.IGNORECASE)
        message = complaints[0] if complaints else f'exit status {done.returncode}: {output.strip()[-200:]}'
        raise SourceError(source, int(place[1]) if place else 1, f'{command[0]}: {message}')
