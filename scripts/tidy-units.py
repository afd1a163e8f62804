#!/usr/bin/env python3
"""Prints what clang-tidy must read so that it sees every source file of src/, tools/ and python/ once.

A build that compiles files in batches lists the batch files, not the sources, in its
compile_commands.json; a batch is checked as one unit, its sources as the headers it includes.
A source that no listed unit covers is printed by name, for clang-tidy to find flags for it.
    scripts/tidy-units.py BUILD_FOLDER
"""
import json
import os
import re
import subprocess
import sys

root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
build = os.path.realpath(sys.argv[1])
# tools/wasm builds for WebAssembly alone: no native build has its flags.
listed = subprocess.run(["git", "-C", root, "ls-files", "src/*.cpp", "tools/*.cpp",
                         "python/*.cpp", ":!tools/wasm/*"],
                        capture_output=True, text=True, check=True).stdout.split()
sources = {os.path.join(root, name) for name in listed}
batch = re.compile(re.escape(build) + r"/(src|tools|python)/.*/Unity/unity_[0-9]+_cxx\.cxx$")

units, covered = [], set()
with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as db:
    for entry in json.load(db):
        name = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if name in sources:
            units.append(name)
            covered.add(name)
        elif batch.match(name):
            units.append(name)
            with open(name, encoding="utf-8") as unit:
                covered.update(re.findall(r'#include "([^"]+)"', unit.read()))
# The Python module is built only where pybind11 is installed; without it there are no flags
# to read its sources with.
if not any(os.path.join(build, "python") in unit or unit.startswith(os.path.join(root, "python"))
           for unit in units):
    python = {name for name in sources if name.startswith(os.path.join(root, "python") + os.sep)}
    if python:
        print("tidy-units: the Python module is not built in %s; python/ left unchecked" % build,
              file=sys.stderr)
    sources -= python
units.extend(sorted(sources - covered))
print("\n".join(dict.fromkeys(units)))
