#!/usr/bin/env python3
"""Checks that every library uses only what stands below it.

Reads each quoted #include under core, engine, server, game, art and app, and each library that
the CMake files there link, and fails on one that reaches up or sideways:

    app
    art                     fills the game's catalogues
    game/dev
    game/flow
    game/shell
    game/combat
    game/arena  game/avatar  game/audio  game/hud   (not one another)
    game/kit
    game/service
    game/net
    engine      server      (not one another; the server uses core alone)
    core

Within a row's folder anything goes (art's and engine's own libraries among themselves too).
Run from anywhere; exits 1 and lists each offence as "file:line: what".
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOP = ("core", "engine", "server", "game", "art", "app")

# Folder prefix -> (rank, row). A folder may use a lower rank, or its own row; never another row
# of its rank. The server stands apart: it may use core and nothing else.
LAYERS = [
    ("core", 0),
    ("engine", 1),
    ("server", 1),
    ("game/net", 2),
    ("game/service", 3),
    ("game/kit", 4),
    ("game/arena", 5),
    ("game/avatar", 5),
    ("game/audio", 5),
    ("game/hud", 5),
    ("game/combat", 6),
    ("game/shell", 7),
    ("game/flow", 8),
    ("game/dev", 9),
    ("art", 10),
    ("app", 11),
]
ONLY = {"server": {"core"}}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CALL = re.compile(r"\b(taluma_library|add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)", re.S)
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT", "OPTIMISE", "DEPS", "SUBDIRS",
            "SYSTEM_DEPS"}


def row_of(path):
    """The layer row of a repository path, or None when it is outside the checked folders."""
    best = None
    for prefix, rank in LAYERS:
        if path == prefix or path.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best[0]):
                best = (prefix, rank)
    return best


def offence(user, used):
    """Why a file or library in row `user` may not use one in row `used`; None when it may."""
    (urow, urank), (drow, drank) = user, used
    if urow == drow:
        return None
    if urow in ONLY:
        return None if drow in ONLY[urow] else f"{urow} uses {', '.join(sorted(ONLY[urow]))} alone"
    if drow in ONLY:
        return f"{drow} is a program of its own"
    if drank < urank:
        return None
    if drank == urank:
        return f"{urow} and {drow} stand side by side"
    return f"{drow} stands above {urow}"


def sources():
    for top in TOP:
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs.sort()
            for name in sorted(files):
                yield os.path.relpath(os.path.join(folder, name), ROOT).replace(os.sep, "/")


def check_includes(files):
    problems = []
    for path in files:
        if not path.endswith((".h", ".hpp", ".cpp", ".cc", ".inl")):
            continue
        user = row_of(path)
        if not user:
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                used = row_of(m.group(1))
                why = used and offence(user, used)
                if why:
                    problems.append(f"{path}:{number}: includes {m.group(1)}: {why}")
    return problems


def check_links(files):
    """Each CMake target defined in a checked folder, and what it links."""
    defined = {}
    links = []
    for path in files:
        if os.path.basename(path) != "CMakeLists.txt":
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        folder = os.path.dirname(path)
        for m in CALL.finditer(text):
            words = m.group(2).split()
            if not words or words[0].startswith("$"):
                continue
            name = words[0]
            line = text.count("\n", 0, m.start()) + 1
            if m.group(1) != "target_link_libraries":
                defined[name] = folder
            if m.group(1) == "taluma_library":
                deps, on = [], False
                for w in words[1:]:
                    if w in KEYWORDS:
                        on = w == "DEPS"
                    elif on:
                        deps.append(w)
            elif m.group(1) == "target_link_libraries":
                deps = [w for w in words[1:] if w not in KEYWORDS]
            else:
                continue
            links += [(path, line, name, d) for d in deps]
    problems = []
    for path, line, name, dep in links:
        if dep not in defined:
            continue  # a system library
        user = row_of(defined.get(name, os.path.dirname(path)))
        used = row_of(defined[dep])
        why = user and used and offence(user, used)
        if why:
            problems.append(f"{path}:{line}: {name} links {dep}: {why}")
    return problems


def main():
    files = list(sources())
    problems = check_includes(files) + check_links(files)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} uses against the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
