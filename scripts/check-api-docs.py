#!/usr/bin/env python3
"""Checks the API reference's XML: every public class and record of namespace quillstone has a
short description, and every class a usage example (a code block). Prints each one that lacks
them and fails when there is one."""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def text(node):
    return "".join(node.itertext()).strip() if node is not None else ""


def main(xml_dir):
    xml_dir = Path(xml_dir)
    index = ET.parse(xml_dir / "index.xml").getroot()
    problems, checked = [], 0
    for compound in index.findall("compound"):
        kind, name = compound.get("kind"), compound.findtext("name")
        # Top-level types only: nested ones (iterators, entries) are described with their owner.
        if kind not in ("class", "struct") or not name.startswith("quillstone::") or name.count("::") != 1:
            continue
        checked += 1
        root = ET.parse(xml_dir / (compound.get("refid") + ".xml")).getroot().find("compounddef")
        if not text(root.find("briefdescription")):
            problems.append(f"{name}: no short description")
        detailed = root.find("detaileddescription")
        if kind == "class" and (detailed is None or detailed.find(".//programlisting") is None):
            problems.append(f"{name}: no usage example")
    for p in problems:
        print(p)
    if checked == 0:
        print("no classes found in", xml_dir)
        return 1
    print(f"check-api-docs: {checked} classes and records, {len(problems)} lacking")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
