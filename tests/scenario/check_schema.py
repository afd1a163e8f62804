#!/usr/bin/env python3
"""Checks the scenario schema against the shipped examples and against the documents that the
reader's tests accept and refuse, so that the schema and the reader describe one format.

    check_schema.py SCHEMA EXAMPLES_DIR DOCUMENTS_JSON
"""
import glob
import json
import os
import sys

import jsonschema


def main():
    schema_path, examples, documents_path = sys.argv[1:4]
    with open(schema_path) as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = []

    files = sorted(glob.glob(os.path.join(examples, "*.json")))
    if not files:
        failures.append("no examples in " + examples)
    for path in files:
        with open(path) as f:
            example = json.load(f)
        failures += ["%s: %s" % (path, e.message) for e in validator.iter_errors(example)]
        # The examples spell out every value, so that each reads on its own; restitution only
        # where it is below 1, as the programs write it.
        missing = set(schema["properties"]) - {"id", "restitution", "wallRestitution"} - set(example)
        if missing:
            failures.append("%s lacks %s" % (path, ", ".join(sorted(missing))))

    with open(documents_path) as f:
        documents = json.load(f)
    for document in documents["valid"]:
        failures += ["valid %s: %s" % (json.dumps(document), e.message)
                     for e in validator.iter_errors(document)]
    for case in documents["invalid"]:
        if validator.is_valid(case["document"]):
            failures.append("the schema accepts %s (%s)" % (json.dumps(case["document"]),
                                                             case["message"]))

    for failure in failures:
        print(failure)
    print("%d examples, %d valid and %d invalid documents, %d failures"
          % (len(files), len(documents["valid"]), len(documents["invalid"]), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
