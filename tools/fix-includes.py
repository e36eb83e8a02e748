#!/usr/bin/env python3
"""Rewrites quoted includes to the project's convention.

A header of the includer's own folder stays a bare name ("MapManager.h");
every other project header is named by its path from the repository root
("framework/base/YKBase.h", "Classes/board/MapManager.h",
"tests/support/TempDir.h"). A bare name is found by its file name, which is
unique in the repository; a relative path ("../Singleton.h") or a path from
the tests folder ("support/TempDir.h") is resolved and rewritten, and a path
that no longer resolves (a file that moved) is found again by its file name.

Usage: tools/fix-includes.py [--check] [paths...]
Without paths every source file of the repository is treated. With --check
nothing is written and the exit status is 1 when a file would change.
Includes that name no project file (system and third-party headers) are left
alone.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".inl")
SKIP_DIRS = {".git", "build", "Resources"}
INCLUDE = re.compile(r'^(\s*#\s*include\s*")([^"]+)(".*)$')


def source_files(paths):
    if not paths:
        paths = [ROOT]
    for p in paths:
        p = os.path.abspath(p)
        if os.path.isfile(p):
            yield p
            continue
        for d, dirs, files in os.walk(p):
            rel = os.path.relpath(d, ROOT)
            dirs[:] = sorted(x for x in dirs if x not in SKIP_DIRS and not x.startswith("build"))
            if rel.split(os.sep)[0] in SKIP_DIRS or rel.startswith(os.path.join("tests", "data")):
                continue  # test data are no sources of the project
            for f in sorted(files):
                if f.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(d, f)


def index_by_name():
    names = {}
    for f in source_files([]):
        names.setdefault(os.path.basename(f), []).append(os.path.relpath(f, ROOT))
    return names


def resolve(includer, target, names):
    """The root-relative form of target as included from includer, or None
    when target is left as it is."""
    folder = os.path.dirname(includer)
    if "/" not in target and os.path.isfile(os.path.join(folder, target)):
        return None  # same folder: stays bare
    if "/" in target:
        local = os.path.normpath(os.path.join(folder, target))
        if not target.startswith(".") and os.path.isfile(os.path.join(ROOT, target)):
            return None  # already from the root
        for candidate in (local, os.path.join(ROOT, "tests", target)):
            if os.path.isfile(candidate):
                return os.path.relpath(candidate, ROOT)
        if not target.startswith(".") and not os.path.basename(target) in names:
            return None  # system or third-party header
    found = names.get(os.path.basename(target), [])
    if len(found) == 1:
        return found[0]
    if len(found) > 1:
        raise SystemExit(f"{os.path.relpath(includer, ROOT)}: \"{target}\" names {len(found)} files: {found}")
    return None  # system or third-party header


def main(argv):
    check = "--check" in argv
    paths = [a for a in argv if a != "--check"]
    names = index_by_name()
    changed = []
    for f in source_files(paths):
        with open(f, encoding="utf-8") as fh:
            lines = fh.read().split("\n")
        out = []
        for line in lines:
            m = INCLUDE.match(line)
            if m:
                new = resolve(f, m.group(2), names)
                if new is not None and new != m.group(2):
                    line = m.group(1) + new + m.group(3)
            out.append(line)
        if out != lines:
            changed.append(os.path.relpath(f, ROOT))
            if not check:
                with open(f, "w", encoding="utf-8") as fh:
                    fh.write("\n".join(out))
    for c in changed:
        print(("would rewrite " if check else "rewrote ") + c)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
