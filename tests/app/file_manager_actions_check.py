#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the file managers' "Rename with Zentavo Pro" actions of an installed tree.

Usage: file_manager_actions_check.py PREFIX. Each action must be where its file manager looks,
well formed for it, and run PREFIX/bin/zentavo with the selected paths; the Nautilus extension is
loaded with Nautilus's own introspection data and its menu item activated.
"""
import configparser
import importlib.util
import os
import subprocess
import sys
import types
import xml.etree.ElementTree as ET

import gi

sys.dont_write_bytecode = True  # nothing is left in the tree checked
prefix = os.path.realpath(sys.argv[1])
binary = os.path.join(prefix, "bin", "zentavo")
share = os.path.join(prefix, "share")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def key_file(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys keep their case
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser


check(os.access(binary, os.X_OK), f"{binary} is not installed")

# Dolphin: a KIO service menu. desktop-file-validate checks the syntax and the keys; it knows
# only applications, so it objects to a service's MimeType and Actions and to KIO's own
# "all/all" (every file and folder), and must object to nothing else.
dolphin = os.path.join(share, "kio", "servicemenus", "org.example.zentavo.rename.desktop")
validate = subprocess.run(["desktop-file-validate", dolphin], capture_output=True, text=True)
for line in (validate.stdout + validate.stderr).splitlines():
    check('the type is "Service"' in line or '"all" is an unregistered media type' in line,
          f"Dolphin's service menu: {line}")
entry = key_file(dolphin)
check(entry["Desktop Entry"]["Type"] == "Service", "Dolphin's service menu is no service")
check(entry["Desktop Entry"]["MimeType"] == "all/all;",
      "Dolphin's service menu is not offered for every file and folder")
action = entry["Desktop Action " + entry["Desktop Entry"]["Actions"].rstrip(";")]
check(action["Exec"] == f"{binary} %F", f"Dolphin runs '{action['Exec']}'")
check(action["Name"] == "Rename with Zentavo Pro", "Dolphin's action has another name")
check(action.get("Name[uk]", "").startswith("Перейменувати"), "Dolphin's action has no uk name")

# Nemo: an action file of /usr/share/nemo/actions.
nemo = key_file(os.path.join(share, "nemo", "actions", "zentavo-rename.nemo_action"))["Nemo Action"]
check(nemo["Exec"] == f"{binary} %F", f"Nemo runs '{nemo['Exec']}'")
check(nemo["Selection"] == "notnone" and nemo["Extensions"] == "any;",
      "Nemo's action is not offered for every selection")
check(nemo["Quote"] == "double", "Nemo does not quote the paths")

# Thunar: custom actions a user imports into ~/.config/Thunar/uca.xml.
actions = ET.parse(os.path.join(share, "zentavo", "file-manager", "thunar-uca.xml")).getroot()
check(actions.tag == "actions" and len(actions) == 1, "Thunar's file holds no single action")
thunar = actions.find("action")
check(thunar.findtext("command") == f"{binary} %F",
      f"Thunar runs '{thunar.findtext('command')}'")
check(thunar.findtext("patterns") == "*" and thunar.find("directories") is not None,
      "Thunar's action is not offered for every file and folder")
check(bool(thunar.findtext("unique-id")), "Thunar's action has no unique id")

# Nautilus: a nautilus-python extension, loaded as nautilus-python loads it, with Nautilus's own
# introspection data (gir1.2-nautilus-4.0); only the start of the program is recorded instead.
gi.require_version("Nautilus", "4.0")
from gi.repository import Gio, Nautilus  # noqa: E402

extension_path = os.path.join(share, "nautilus-python", "extensions", "zentavo_rename.py")
spec = importlib.util.spec_from_file_location("zentavo_rename", extension_path)
extension = importlib.util.module_from_spec(spec)
spec.loader.exec_module(extension)
spawned = []
extension.GLib = types.SimpleNamespace(spawn_async=spawned.append)


class FileInfo:
    """What the extension asks of Nautilus's file items: their location."""

    def __init__(self, location):
        self.location = location

    def get_location(self):
        return self.location


menu = extension.ZentavoRenameMenu()
check(isinstance(menu, Nautilus.MenuProvider), "Nautilus's action is no menu provider")
paths = ["/home/me/IMG 1.JPG", "/home/me/caf\udce9", "/home/me/d"]
selection = [FileInfo(Gio.File.new_for_path(p)) for p in paths]
os.environ["LANGUAGE"] = "uk_UA"
for args in ((selection,), ("window", selection)):  # Nautilus 43 and later, and earlier ones
    items = menu.get_file_items(*args)
    check(len(items) == 1, "Nautilus gets no menu item for local files")
    if items:
        items[0].activate()
        check(items[0].props.label == "Перейменувати з Zentavo Pro",
              "Nautilus's item is not in the desktop's language")
check(spawned == [[binary, *paths]] * 2, f"Nautilus runs {spawned}")
remote = FileInfo(Gio.File.new_for_uri("sftp://host/photo.jpg"))
check(menu.get_file_items([selection[0], remote]) == [],
      "Nautilus offers the item for a file that is not local")

for message in failures:
    print("FAIL:", message, file=sys.stderr)
if failures:
    sys.exit(1)
print("the file managers' actions are valid and run", binary)
