#!/usr/bin/env python3
"""Writes the sample files of the demonstration scene that are not plain UTF-8 text: the table in GB2312
and the workbook. Run it from the repository's top folder; it replaces assets/Demos/cfg_magic.csv and
assets/Demos/cfg_titlexlsx.xlsx.

The workbook is written by hand, part by part, so that it holds what the reader must cope with: strings
shared and inline, numbers, a boolean, a formula's cached result, cells and a whole row left out."""

import zipfile
from pathlib import Path
from xml.sax.saxutils import escape

OUT = Path("assets/Demos")

MAGIC = [
    ["id", "名称", "等级", "说明"],
    ["3", "回春术", "1", "恢复生命"],
    ["1", "烈火剑法", "3", "对单体造成火焰伤害"],
    ["2", "寒冰掌", "2", "减缓敌人速度"],
]

SHARED = ["称号", "需要等级", "加成", "初出茅庐", "小有名气", "名震一方"]

# Each row: its number and its cells as (column, kind, value). Row 4 is left out on purpose.
ROWS = [
    (1, [("A", "s", 0), ("B", "s", 1), ("C", "s", 2)]),
    (2, [("A", "s", 3), ("B", "n", "1"), ("C", "inline", "攻击+5")]),
    (3, [("A", "s", 4), ("B", "n", "20"), ("D", "b", "1")]),
    (5, [("A", "s", 5), ("B", "f", ("B3*2", "40")), ("C", "inline", "攻击+<20>")]),
]


def cell(column, row, kind, value):
    ref = f"{column}{row}"
    if kind == "s":
        return f'<c r="{ref}" t="s"><v>{value}</v></c>'
    if kind == "inline":
        return f'<c r="{ref}" t="inlineStr"><is><t>{escape(value)}</t></is></c>'
    if kind == "b":
        return f'<c r="{ref}" t="b"><v>{value}</v></c>'
    if kind == "f":
        formula, cached = value
        return f'<c r="{ref}"><f>{formula}</f><v>{cached}</v></c>'
    return f'<c r="{ref}"><v>{value}</v></c>'


def workbook():
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    pkg = "http://schemas.openxmlformats.org/package/2006/relationships"
    sheet_rows = "".join(
        f'<row r="{number}">' + "".join(cell(c, number, k, v) for c, k, v in cells) + "</row>"
        for number, cells in ROWS
    )
    # The first string is written as formatted runs, the way a styled cell is stored.
    shared = "".join(
        "<si><r><t>称</t></r><r><rPr><b/></rPr><t>号</t></r></si>" if i == 0 else f"<si><t>{escape(s)}</t></si>"
        for i, s in enumerate(SHARED)
    )
    parts = {
        "[Content_Types].xml": (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
            "</Types>"
        ),
        "_rels/.rels": (
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="{pkg}">'
            f'<Relationship Id="rId1" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>'
        ),
        # The first sheet is stored as the second file, so that a reader must follow the relationship.
        "xl/workbook.xml": (
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook {ns} xmlns:r="{rel}"><sheets>'
            '<sheet name="称号" sheetId="1" r:id="rId2"/><sheet name="备用" sheetId="2" r:id="rId1"/>'
            "</sheets></workbook>"
        ),
        "xl/_rels/workbook.xml.rels": (
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="{pkg}">'
            f'<Relationship Id="rId1" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/>'
            f'<Relationship Id="rId2" Type="{rel}/worksheet" Target="worksheets/sheet2.xml"/>'
            f'<Relationship Id="rId3" Type="{rel}/sharedStrings" Target="sharedStrings.xml"/>'
            "</Relationships>"
        ),
        "xl/worksheets/sheet1.xml": (
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet {ns}><sheetData>'
            '<row r="1"><c r="A1" t="inlineStr"><is><t>这一页不该被读到</t></is></c></row>'
            "</sheetData></worksheet>"
        ),
        "xl/worksheets/sheet2.xml": (
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet {ns}>'
            f"<sheetData>{sheet_rows}</sheetData></worksheet>"
        ),
        "xl/sharedStrings.xml": (
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            f'<sst {ns} count="{len(SHARED)}" uniqueCount="{len(SHARED)}">{shared}</sst>'
        ),
    }
    with zipfile.ZipFile(OUT / "cfg_titlexlsx.xlsx", "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text.encode("utf-8"))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    text = "\r\n".join(",".join(row) for row in MAGIC) + "\r\n"
    (OUT / "cfg_magic.csv").write_bytes(text.encode("gb2312"))
    workbook()


if __name__ == "__main__":
    main()
