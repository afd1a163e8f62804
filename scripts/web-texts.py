#!/usr/bin/env python3
"""Prints the Japanese texts of a Qt translation file as the browser edition reads them:
{"context": {"source": "translation"}}, only the finished ones."""
import json
import sys
import xml.etree.ElementTree as ET

texts = {}
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        translation = message.find('translation')
        if translation is None or translation.get('type') in ('unfinished', 'obsolete'):
            continue
        if translation.text:
            texts.setdefault(name, {})[message.findtext('source')] = translation.text
json.dump(texts, sys.stdout, ensure_ascii=False, separators=(',', ':'), sort_keys=True)
print()
