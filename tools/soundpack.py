#!/usr/bin/env python3
"""Puts one sound library made by soundgen.py into a data package, the form the client reads from
its asset folder (src/assets/packages/DataPackage.h gives the format).

  soundpack.py LIBRARY FOLDER OUT     FOLDER holds LIBRARYManifest.xml and one .ogg per sound

The manifest goes in as the entry LIBRARY of kind "manifest"; each sound as an entry named by its
file, in name order.
"""

import json
import os
import struct
import sys


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    library, folder, out = argv[1:]
    entries, blobs = [], bytearray()

    def add(name, kind, kind_type, data):
        entries.append({"name": name, "kind": kind, "type": kind_type, "offset": len(blobs), "length": len(data)})
        blobs.extend(data)

    with open(os.path.join(folder, library + "Manifest.xml"), "rb") as manifest:
        add(library, "manifest", "xml", manifest.read())
    for file in sorted(os.listdir(folder)):
        base, ext = os.path.splitext(file)
        if ext == ".ogg":
            with open(os.path.join(folder, file), "rb") as sound:
                add(base, "sound", "ogg", sound.read())
    text = json.dumps({"name": library, "entries": entries}).encode()
    tmp = out + ".part"
    with open(tmp, "wb") as package:
        package.write(b"CALDPKG1" + struct.pack(">I", len(text)) + text + blobs)
    os.replace(tmp, out)


if __name__ == "__main__":
    main(sys.argv)
