#!/usr/bin/python3
"""Writes the Windows Installer package of one width from the program's staged folder, with
Debian's wixl and msibuild, as a release hands it out: every code that identifies it derived
from the version, the width and the content, never random, and every date the release's, so that
one commit always gives the same bytes. Where a certificate is given, the package is signed last.
Usage: write_msi.py TEMPLATE STAGE ICON OUT --arch x64|x86 --version V --upgrade-code GUID
                    --define NAME=VALUE... [--sign CERT PASSWORD_FILE]"""
import argparse
import hashlib
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import uuid

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from write_zip import release_date  # noqa: E402

FILES = ("terne.exe", "LICENSE.txt", "MinGW-w64-runtime.txt")
# Windows Installer's codepage for Italian; wixl writes none (0) and the summary's 1033.
CODEPAGE = 1252
LANGUAGE = 1040
WIDTHS = {"x64": ("ProgramFiles64Folder", "yes", "x64"), "x86": ("ProgramFilesFolder", "no", "Intel")}
# The Upgrade table's attributes: the maximum included, so that the same version of the other
# width is replaced too (wixl ignores IncludeMaximum).
MIN_AND_MAX_INCLUSIVE = 256 | 512
SUMMARY = "\x05SummaryInformation"
CREATED, LAST_SAVED = 12, 13
VT_FILETIME = 64


def code(upgrade_code, *names):
    """A GUID of this product, the same for the same names."""
    return "{%s}" % str(uuid.uuid5(uuid.UUID(upgrade_code), " ".join(names))).upper()


def fill(template, values):
    text = template
    for name, value in values.items():
        text = text.replace("@%s@" % name, value)
    if re.search("@[A-Z][A-Z0-9_]*@", text):
        raise SystemExit("write_msi.py: a name left unfilled in the template")
    return text


def msitools(*command, cwd):
    # wixl crashes under a locale whose codepage is not 1252's superset; UTF-8 is.
    env = dict(os.environ, LC_ALL="C.UTF-8")
    subprocess.run(command, cwd=cwd, env=env, check=True, stdout=subprocess.DEVNULL)


def include_maximum(msi, work):
    listing = subprocess.run(["msiinfo", "export", msi, "Upgrade"], capture_output=True, text=True,
                             check=True).stdout.splitlines()
    rows = listing[:3]
    for line in listing[3:]:
        fields = line.split("\t")
        if fields[6] == "OLDER_FOUND":
            fields[4] = str(MIN_AND_MAX_INCLUSIVE)
        rows.append("\t".join(fields))
    table = work / "Upgrade.idt"
    table.write_bytes(("\r\n".join(rows) + "\r\n").encode("cp1252"))
    codepage = work / "_ForceCodepage.idt"
    codepage.write_bytes(b"\r\n\r\n%d\t_ForceCodepage\r\n" % CODEPAGE)
    msitools("msibuild", msi, "-i", table.name, "-i", codepage.name, cwd=work)


def date_summary(msi, epoch):
    """Sets the summary's two dates, which wixl takes from the clock, to the release's."""
    import olefile
    filetime = struct.pack("<Q", (epoch + 11644473600) * 10**7)
    with olefile.OleFileIO(str(msi), write_mode=True) as ole:
        stream = bytearray(ole.openstream(SUMMARY).read())
        section = struct.unpack_from("<I", stream, 44)[0]
        count = struct.unpack_from("<I", stream, section + 4)[0]
        for index in range(count):
            prop, offset = struct.unpack_from("<II", stream, section + 8 + 8 * index)
            if prop in (CREATED, LAST_SAVED):
                assert struct.unpack_from("<I", stream, section + offset)[0] == VT_FILETIME
                stream[section + offset + 4:section + offset + 12] = filetime
        ole.write_stream(SUMMARY, bytes(stream))


def write_msi(args):
    program_files, win64, platform = WIDTHS[args.arch]
    stage = pathlib.Path(args.stage)
    content = hashlib.sha256()
    for name in FILES:
        content.update((stage / name).read_bytes())
    template = pathlib.Path(args.template).read_text(encoding="utf-8")
    content.update(template.encode())
    version = args.version
    values = dict(args.define, VERSION=version, UPGRADE_CODE=args.upgrade_code,
                  PROGRAM_FILES=program_files, WIN64=win64,
                  PRODUCT_CODE=code(args.upgrade_code, "product", version, args.arch),
                  PROGRAM_GUID=code(args.upgrade_code, "program", args.arch),
                  START_MENU_GUID=code(args.upgrade_code, "start menu", args.arch),
                  DESKTOP_GUID=code(args.upgrade_code, "desktop", args.arch))
    epoch = release_date(pathlib.Path(__file__).resolve().parent)
    out = pathlib.Path(args.out).resolve()
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        for name in FILES:
            shutil.copyfile(stage / name, work / name)
        shutil.copyfile(args.icon, work / "terne.ico")
        for item in work.iterdir():  # the cabinet keeps each file's date
            os.utime(item, (epoch, epoch))
        (work / "terne.wxs").write_text(fill(template, values), encoding="utf-8")
        msitools("wixl", "-a", args.arch, "-o", "terne.msi", "terne.wxs", cwd=work)
        msi = work / "terne.msi"
        include_maximum(msi, work)
        package_code = code(args.upgrade_code, "package", version, args.arch, content.hexdigest())
        msitools("msibuild", msi.name, "-s", values["TITLE"], values["PUBLISHER"],
                 "%s;%d" % (platform, LANGUAGE), package_code, cwd=work)
        date_summary(msi, epoch)
        if args.sign:
            sign = pathlib.Path(__file__).resolve().parent / "sign.sh"
            subprocess.run([str(sign), args.sign[0], args.sign[1], str(msi)], check=True)
        out.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(msi, out)


def main():
    parser = argparse.ArgumentParser()
    for name in ("template", "stage", "icon", "out"):
        parser.add_argument(name)
    parser.add_argument("--arch", choices=sorted(WIDTHS), required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--upgrade-code", required=True)
    parser.add_argument("--define", action="append", default=[],
                        type=lambda item: tuple(item.split("=", 1)))
    parser.add_argument("--sign", nargs=2, metavar=("CERT", "PASSWORD_FILE"))
    args = parser.parse_args()
    args.define = dict(args.define)
    write_msi(args)


if __name__ == "__main__":
    main()
