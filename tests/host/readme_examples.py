#!/usr/bin/env python3
"""Takes the C++ and CMake blocks out of the README, as printed, for the host project to build.

Each ```cpp block follows a comment that says how it is compiled:

  <!-- example: program NAME -->       a whole program: NAME/main.cpp, built with the ```cmake
                                       block marked <!-- example: cmake NAME --> as its
                                       CMakeLists.txt, and run
  <!-- example: declarations -->      code at namespace scope (classes, handlers), seen by the
                                       blocks after it
  <!-- example: statements -->        the body of a function that gets the names the README's
                                       fragments use (designer, report, orders, ...; see
                                       ReadmeContext.h), run in order by readme_fragments

A ```cpp block without such a comment is an error, so every block the README shows is built.
Writes OUT/fragments.cpp, OUT/programs.cmake and one folder per program.
"""
import pathlib
import re
import sys

MARK = re.compile(r"^<!-- example: (program|cmake|declarations|statements)(?: ([A-Za-z0-9_-]+))? -->$")


def blocks(readme):
    """(kind, name, language, first line number, text) of every fenced block."""
    lines = readme.read_text(encoding="utf-8").split("\n")
    mark, i = None, 0
    while i < len(lines):
        line = lines[i]
        m = MARK.match(line.strip())
        if m:
            mark = (m.group(1), m.group(2))
        elif line.startswith("```") and len(line) > 3:
            language = line[3:].strip()
            start = i + 1
            i += 1
            while i < len(lines) and lines[i] != "```":
                i += 1
            yield (mark, language, start + 1, "\n".join(lines[start:i]) + "\n")
            mark = None
        elif line.strip():
            mark = None
        i += 1


def main():
    readme, out = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    fragments = ['#include "ReadmeContext.h"\n\nnamespace readme {\n']
    calls = []
    programs = {}
    cmake_files = {}
    problems = []
    for mark, language, line, text in blocks(readme):
        where = f'#line {line} "{readme}"\n'
        if language == "cmake" and mark and mark[0] == "cmake":
            cmake_files[mark[1]] = text
            continue
        if language != "cpp":
            continue
        if not mark:
            problems.append(f"{readme}:{line - 1}: a C++ block without an <!-- example: ... --> comment")
            continue
        kind, name = mark
        n = len(calls) + len(programs) + 1
        if kind == "program":
            programs[name] = text
            folder = out / name
            folder.mkdir(exist_ok=True)
            (folder / "main.cpp").write_text(where + text, encoding="utf-8")
        elif kind == "declarations":
            fragments.append(where + text)
        elif kind == "statements":
            fragments.append(f"void block_{n}(README_CONTEXT) {{\n{where}{text}}}\n")
            calls.append((f"block_{n}", line))
        else:
            problems.append(f"{readme}:{line - 1}: a C++ block marked as {kind}")
    for name in programs:
        if name not in cmake_files:
            problems.append(f"{readme}: the program {name} has no ```cmake block marked <!-- example: cmake {name} -->")
            continue
        (out / name / "CMakeLists.txt").write_text(cmake_files[name], encoding="utf-8")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    fragments.append("} // namespace readme\n\nint main(int argc, char** argv) {\n"
                     "    readme::Context context(argc, argv);\n")
    fragments += [f'    context.run("README.md:{line}", readme::{call});\n' for call, line in calls]
    fragments.append("    return context.result();\n}\n")
    (out / "fragments.cpp").write_text("".join(fragments), encoding="utf-8")
    targets = []
    for name, cmake in cmake_files.items():
        m = re.search(r"add_executable\(\s*([A-Za-z0-9_-]+)", cmake)
        if name in programs and m:
            targets.append(f"{name};{m.group(1)}")
    (out / "programs.cmake").write_text(f'set(readme_programs "{";".join(targets)}")\n', encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
