#!/usr/bin/env python3
"""Reads every #include "..." of the given folders and fails on one that goes against the arrows.

The table of libraries comes from the build (cmake/Layers.cmake writes it as layers.txt, one
library a line: name|folder|files|uses). A file belongs to the library of the deepest declared
folder that holds it (or to the library that lists it by name). An include is allowed inside the
file's own library and into any library its library uses, directly or through the ones it uses.

usage: check_includes.py LAYERS_FILE ROOT FOLDER...   (exit 0 clean, 1 with the faults listed)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


def read_layers(path):
    layers = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            name, folder, files, uses = line.split("|")
            layers[name] = {
                "folder": folder,
                "files": [x for x in files.split(",") if x],
                "uses": [x for x in uses.split(",") if x],
            }
    return layers


def reachable(layers, name):
    seen, todo = set(), list(layers[name]["uses"])
    while todo:
        used = todo.pop()
        if used not in seen:
            seen.add(used)
            todo.extend(layers[used]["uses"])
    return seen


def library_of(layers, relpath):
    """The library a file (path relative to the root, with /) belongs to, or None."""
    folder, base = os.path.split(relpath)
    best, best_depth = None, -1
    for name, layer in layers.items():
        if layer["files"]:
            if layer["folder"] == folder and base in layer["files"]:
                return name
            continue
        f = layer["folder"]
        if (folder == f or folder.startswith(f + "/")) and f.count("/") > best_depth:
            best, best_depth = name, f.count("/")
    return best


def resolve(root, relpath, include):
    """The included file relative to the root: beside the including file, else under src/."""
    here = os.path.dirname(relpath)
    for candidate in (os.path.join(here, include), os.path.join("src", include)):
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(layers, root, folders):
    faults = []
    allowed = {name: reachable(layers, name) | {name} for name in layers}
    for top in folders:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for filename in sorted(filenames):
                if not filename.endswith(SOURCE_ENDINGS):
                    continue
                relpath = os.path.relpath(os.path.join(dirpath, filename), root).replace(os.sep, "/")
                owner = library_of(layers, relpath)
                if owner is None:
                    faults.append(f"{relpath}: belongs to no library of the table")
                    continue
                with open(os.path.join(root, relpath), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        include = match.group(1)
                        target = resolve(root, relpath, include)
                        if target is None:
                            faults.append(f'{relpath}:{number}: #include "{include}" names no file of the project')
                            continue
                        used = library_of(layers, target)
                        if used is None or used in allowed[owner]:
                            continue
                        faults.append(f'{relpath}:{number}: #include "{include}" goes {owner} -> {used}, '
                                      f'but {owner} may use only: {", ".join(sorted(allowed[owner] - {owner})) or "nothing"}')
    return faults


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    layers = read_layers(argv[1])
    faults = check(layers, argv[2], argv[3:])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the arrows of cmake/Layers.cmake")
        return 1
    print(f"every include of {', '.join(argv[3:])} follows the arrows of {len(layers)} libraries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
