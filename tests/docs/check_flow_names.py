#!/usr/bin/env python3
"""Fails when the data-flow picture of docs/ARCHITECTURE.md names code that no longer exists.

The picture sits between <!-- run-flow --> and <!-- /run-flow -->. A name counts as code when it
is written as a call (readScenarioFile()), qualified (ConfigWindow::parameterTexts) or in
mixed case (SimState, frmConfig); each must still be found in the source folders: a type as a
class, struct or alias, a function as a call or declaration, a member in its class's files, an
object name as it is spelled in the sources.

Usage: check_flow_names.py ARCHITECTURE.md SOURCE_FOLDER...
"""

import pathlib
import re
import sys

NAME = re.compile(r"[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*(?:\(\))?")
MIXED_CASE = re.compile(r"^[A-Za-z][a-z0-9]*[A-Z]\w*$")


def picture(text):
    found = re.search(r"<!-- run-flow -->(.*?)<!-- /run-flow -->", text, re.S)
    if not found:
        sys.exit("no <!-- run-flow --> ... <!-- /run-flow --> picture found")
    return found.group(1)


def code_names(block):
    names = set()
    for name in NAME.findall(block):
        bare = name.removesuffix("()")
        if name.endswith("()") or "::" in bare or MIXED_CASE.match(bare):
            names.add(name)
    return sorted(names)


def declares(source, name):
    kinds = r"(?:class|struct|namespace|using|enum class)"
    return re.search(rf"\b{kinds}\s+(?:\w+::)*{name}\b", source) is not None


def exists(name, files):
    called = name.endswith("()")
    parts = name.removesuffix("()").split("::")
    last = parts[-1]
    use = re.compile(rf"\b{last}\s*\(" if called else rf"\b{last}\b")
    if len(parts) == 1:
        if called:
            return any(use.search(text) for text in files.values())
        return any(declares(text, last) or f'"{last}"' in text for text in files.values())
    # A member or a namespace's function: in a file that declares its owner, or written out.
    owner = parts[-2]
    qualified = re.compile(rf"\b{owner}::{last}\b")
    return any(qualified.search(text) or (declares(text, owner) and use.search(text))
               for text in files.values())


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    block = picture(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    files = {}
    for folder in sys.argv[2:]:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in (".h", ".cpp"):
                files[path] = path.read_text(encoding="utf-8", errors="replace")
    names = code_names(block)
    missing = [name for name in names if not exists(name, files)]
    for name in missing:
        print(f"{sys.argv[1]}: the data-flow picture names {name}, which the sources no longer have")
    if not names:
        sys.exit("the data-flow picture names no code at all")
    print(f"{len(names) - len(missing)} of {len(names)} names found")
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
