#!/usr/bin/env python3
"""Refreshes translations/*.ts from the sources and fills in the German and
Korean texts kept below.

Run from the repository root: python3 tools/update_translations.py
The tables in translation_texts.py are what counts: every entry they name is
written anew. lupdate keeps what a .ts file already holds, so an entry that
the tables don't name keeps its text; one that has none yet is listed and
stays unfinished (it shows in English until translated).
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
from translation_texts import DE, KO, CONTEXT_DE, CONTEXT_KO

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "translations")
LANGS = ("en_US", "de_DE", "ko_KR")


def lupdate():
    files = [os.path.join(TS_DIR, "Ryn_%s.ts" % code) for code in LANGS]
    subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none",
                    os.path.join(ROOT, "src"), "-ts"] + files, check=True)


def same_marks(source, text):
    """Placeholders, escaped ampersands and tags must survive translation."""
    def marks(s):
        return sorted(re.findall(r"%[0-9]+|&&|<[^>]*>", s))
    # "< Error Message >" is a plain text, not a tag.
    return marks(source.replace("< ", "").replace(" >", "")) == \
        marks(text.replace("< ", "").replace(" >", ""))


def fill(code, texts, by_context):
    path = os.path.join(TS_DIR, "Ryn_%s.ts" % code)
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if code == "en_US":
                text = source
            else:
                text = by_context.get((name, source), texts.get(source))
            if text is None:
                if translation.get("type") == "unfinished":
                    missing.append((name, source))
                continue
            if not same_marks(source, text):
                raise SystemExit("%s %s: %r does not keep the marks of %r" % (code, name, text, source))
            translation.text = text
            translation.attrib.pop("type", None)
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
    return missing


def main():
    lupdate()
    missing = []
    missing += [("en_US",) + m for m in fill("en_US", {}, {})]
    missing += [("de_DE",) + m for m in fill("de_DE", DE, CONTEXT_DE)]
    missing += [("ko_KR",) + m for m in fill("ko_KR", KO, CONTEXT_KO)]
    # A second pass puts the files back into lupdate's own layout.
    lupdate()
    for code, context, source in missing:
        print("untranslated %s %s: %r" % (code, context, source))
    return 0


if __name__ == "__main__":
    sys.exit(main())
