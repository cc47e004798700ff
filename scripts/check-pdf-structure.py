#!/usr/bin/env python3
"""Checks a PDF against the rules the library's PDF writer promises (docs/pdf-structure.md).

usage: check-pdf-structure.py FILE.pdf [--tagged] [--pdfa 1|2|3] [--invoice LEVEL]

Walks the file with pikepdf (Debian python3-pikepdf), a reader we did not write, and prints one
line per broken rule; the exit code is 1 when a rule is broken, 2 when the file cannot be read.
"""
import re
import sys

import pikepdf

PAINTING = {"Tj", "TJ", "'", '"', "Do", "f", "F", "f*", "B", "B*", "b", "b*", "S", "s", "sh", "BI"}
STRUCTURE_TYPES = {"Document", "Part", "Sect", "Div", "P", "H", "H1", "H2", "H3", "H4", "H5", "H6", "Table",
                   "THead", "TBody", "TFoot", "TR", "TH", "TD", "Figure", "Span", "L", "LI", "Lbl", "LBody"}
TABLE_KIDS = {"Table": {"THead", "TBody", "TFoot", "TR"}, "THead": {"TR"}, "TBody": {"TR"}, "TFoot": {"TR"},
              "TR": {"TH", "TD"}}


class Checker:
    def __init__(self, path, tagged, pdfa, invoice):
        self.path = path
        self.tagged = tagged
        self.pdfa = pdfa
        self.invoice = invoice
        self.problems = []

    def fail(self, text):
        self.problems.append(text)

    def run(self):
        pdf = pikepdf.open(self.path)
        if pdf.is_encrypted:
            self.fail("the file is encrypted")
        root = pdf.Root
        self.check_fonts(pdf)
        xmp = self.metadata(pdf)
        if self.tagged:
            self.check_tagging(pdf, root, xmp)
        if self.pdfa:
            self.check_archive(pdf, root, xmp)
        if self.invoice:
            self.check_invoice(pdf, root, xmp)
        return self.problems

    def metadata(self, pdf):
        if "/Metadata" not in pdf.Root:
            self.fail("the catalog has no XMP metadata")
            return ""
        stream = pdf.Root.Metadata
        if self.pdfa and "/Filter" in stream:
            self.fail("the XMP metadata stream of an archival file is compressed")
        return stream.read_bytes().decode("utf-8", "replace")

    def check_fonts(self, pdf):
        seen = set()
        for number, page in enumerate(pdf.pages, 1):
            fonts = page.obj.get("/Resources", {}).get("/Font", {})
            for name, font in fonts.items():
                key = font.objgen
                if key in seen:
                    continue
                seen.add(key)
                if "/ToUnicode" not in font:
                    self.fail(f"page {number}: font {name} has no ToUnicode map")
                descendant = font.DescendantFonts[0] if "/DescendantFonts" in font else font
                descriptor = descendant.get("/FontDescriptor")
                if descriptor is None or not any(k in descriptor for k in ("/FontFile", "/FontFile2", "/FontFile3")):
                    self.fail(f"page {number}: font {name} is not embedded")
                elif not re.match(r"^/[A-Z]{6}\+", str(descriptor.FontName)):
                    self.fail(f"page {number}: font {name} is not named as a subset")

    def check_tagging(self, pdf, root, xmp):
        mark = root.get("/MarkInfo")
        if mark is None or not bool(mark.get("/Marked", False)):
            self.fail("the catalog does not say the file is marked (MarkInfo)")
        if not str(root.get("/Lang", "")).strip():
            self.fail("the catalog names no language (Lang)")
        prefs = root.get("/ViewerPreferences", {})
        if not bool(prefs.get("/DisplayDocTitle", False)):
            self.fail("the viewer is not asked to show the title (DisplayDocTitle)")
        if "<dc:title>" not in xmp:
            self.fail("the XMP metadata has no title")
        if "<pdfuaid:part>1</pdfuaid:part>" not in xmp:
            self.fail("the XMP metadata does not identify PDF/UA-1")
        tree = root.get("/StructTreeRoot")
        if tree is None:
            self.fail("the catalog has no structure tree")
            return
        # Every marked-content id of every page, and who owns it.
        owners = {}
        parent_tree = tree.get("/ParentTree")
        if parent_tree is not None:
            nums = parent_tree.get("/Nums", [])
            for i in range(0, len(nums), 2):
                owners[int(nums[i])] = nums[i + 1]
        claimed = {}
        self.walk(tree.K, "/StructTreeRoot", claimed, 0)
        for number, page in enumerate(pdf.pages, 1):
            ids = self.page_marks(page, number)
            if not ids:
                continue
            if "/StructParents" not in page.obj:
                self.fail(f"page {number}: marked content but no StructParents")
                continue
            array = owners.get(int(page.obj.StructParents))
            if array is None:
                self.fail(f"page {number}: the parent tree has no entry for it")
                continue
            for mcid in ids:
                if mcid >= len(array):
                    self.fail(f"page {number}: marked content {mcid} has no owner in the parent tree")
                    continue
                owner = array[mcid]
                key = (page.obj.objgen, mcid)
                if claimed.get(key) != owner.objgen:
                    self.fail(f"page {number}: marked content {mcid} is not a kid of the element the parent tree names")

    def walk(self, node, parent_type, claimed, depth):
        if depth > 64:
            self.fail("the structure tree is deeper than 64 levels")
            return
        items = node if isinstance(node, pikepdf.Array) else [node]
        for kid in items:
            if not isinstance(kid, pikepdf.Dictionary):
                continue
            kind = str(kid.get("/S", ""))[1:]
            if kind not in STRUCTURE_TYPES:
                self.fail(f"structure element of unknown type {kind!r}")
            allowed = TABLE_KIDS.get(parent_type.lstrip("/"))
            if allowed is not None and kind not in allowed:
                self.fail(f"a {parent_type.lstrip('/')} holds a {kind}")
            if kind == "Figure" and not str(kid.get("/Alt", "")).strip():
                self.fail("a figure has no alternate text")
            if kind == "TH":
                attributes = kid.get("/A", {})
                if "/Scope" not in attributes:
                    self.fail("a header cell has no scope")
            k = kid.get("/K")
            if k is None:
                continue
            page = kid.get("/Pg")
            for part in (k if isinstance(k, pikepdf.Array) else [k]):
                if isinstance(part, int) or (isinstance(part, pikepdf.Object) and part._type_name == "integer"):
                    if page is None:
                        self.fail(f"a {kind} holds marked content but names no page")
                    else:
                        claimed[(page.objgen, int(part))] = kid.objgen
                elif isinstance(part, pikepdf.Dictionary):
                    self.walk(part, "/" + kind, claimed, depth + 1)

    def page_marks(self, page, number):
        """The page's marked-content ids; every painting operator must be inside marked content."""
        ids = []
        depth = 0
        for operands, operator in pikepdf.parse_content_stream(page):
            op = str(operator)
            if op in ("BMC", "BDC"):
                depth += 1
                if op == "BDC" and len(operands) == 2 and isinstance(operands[1], pikepdf.Dictionary):
                    if "/MCID" in operands[1]:
                        ids.append(int(operands[1].MCID))
            elif op == "EMC":
                depth -= 1
                if depth < 0:
                    self.fail(f"page {number}: EMC without a marked-content sequence")
                    depth = 0
            elif op in PAINTING and depth == 0:
                self.fail(f"page {number}: {op} outside marked content (neither tagged nor an artifact)")
                return ids
        if depth != 0:
            self.fail(f"page {number}: a marked-content sequence is not closed")
        if len(ids) != len(set(ids)):
            self.fail(f"page {number}: a marked-content id is used twice")
        return ids

    def check_archive(self, pdf, root, xmp):
        if f"<pdfaid:part>{self.pdfa}</pdfaid:part>" not in xmp or "<pdfaid:conformance>B</pdfaid:conformance>" not in xmp:
            self.fail(f"the XMP metadata does not identify PDF/A-{self.pdfa}b")
        intents = root.get("/OutputIntents", [])
        if not any(str(i.get("/S", "")) == "/GTS_PDFA1" and "/DestOutputProfile" in i for i in intents):
            self.fail("no PDF/A output intent with a profile")
        info = pdf.trailer.get("/Info")
        if info is not None and "/Title" in info:
            title = str(info.Title)
            if title and title.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;") not in xmp:
                self.fail("the title of the information dictionary is not the XMP title")
        for obj in pdf.objects:
            if not isinstance(obj, (pikepdf.Dictionary, pikepdf.Stream)):
                continue
            if obj.get("/Interpolate") is not None and bool(obj.get("/Interpolate")):
                self.fail("an image asks to be interpolated")
            if self.pdfa == 1 and "/SMask" in obj:
                self.fail("PDF/A-1: an image has a soft mask (transparency)")
            if str(obj.get("/Type", "")) == "/EmbeddedFile":
                if self.pdfa < 3:
                    self.fail(f"PDF/A-{self.pdfa}: the file has an attached file")
                elif "/Subtype" not in obj or "/Params" not in obj or "/ModDate" not in obj.Params:
                    self.fail("PDF/A-3: an attached file lacks its MIME type or date")
            if str(obj.get("/Type", "")) == "/Filespec" and self.pdfa == 3 and "/AFRelationship" not in obj:
                self.fail("PDF/A-3: an attached file says no relationship")
        if self.pdfa == 1 and pdf.pdf_version > "1.4":
            self.fail(f"PDF/A-1: version {pdf.pdf_version}")

    def check_invoice(self, pdf, root, xmp):
        files = pdf.attachments
        if "factur-x.xml" not in files:
            self.fail("no factur-x.xml attached")
        else:
            spec = files["factur-x.xml"].obj
            relationship = str(spec.get("/AFRelationship", ""))
            wanted = "/Data" if self.invoice in ("MINIMUM", "BASIC WL") else "/Alternative"
            if relationship != wanted:
                self.fail(f"factur-x.xml relationship {relationship}, not {wanted}")
            if not any(a.objgen == spec.objgen for a in root.get("/AF", [])):
                self.fail("factur-x.xml is not among the catalog's associated files")
        if f"<fx:ConformanceLevel>{self.invoice}</fx:ConformanceLevel>" not in xmp:
            self.fail(f"the XMP metadata does not name the level {self.invoice}")
        if "pdfaExtension:schemas" not in xmp or "urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#" not in xmp:
            self.fail("the XMP metadata has no extension schema for Factur-X")


def main(argv):
    args = argv[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    path = args[0]
    tagged = "--tagged" in args
    pdfa = int(args[args.index("--pdfa") + 1]) if "--pdfa" in args else 0
    invoice = args[args.index("--invoice") + 1] if "--invoice" in args else ""
    try:
        problems = Checker(path, tagged, pdfa, invoice).run()
    except pikepdf.PdfError as error:
        print(f"{path}: cannot be read: {error}")
        return 2
    for p in problems:
        print(f"{path}: {p}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
