#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the file managers' "Rename with Zentavo Pro" actions of an installed tree.

Usage: file_manager_actions_check.py PREFIX. Each action must be where its file manager looks,
well formed for it, and run PREFIX/bin/zentavo with the selected paths; the Nautilus extension is
loaded with stand-ins for Nautilus's Python modules and its menu item activated.
"""
import configparser
import importlib.util
import os
import subprocess
import sys
import types
import xml.etree.ElementTree as ET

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

# Nautilus: a nautilus-python extension, loaded with stand-ins for gi's modules.
spawned = []


class MenuItem:
    def __init__(self, **properties):
        self.properties = properties
        self.handlers = []

    def connect(self, signal, handler):
        self.handlers.append((signal, handler))

    def activate(self):
        for signal, handler in self.handlers:
            if signal == "activate":
                handler(self)


class Location:
    def __init__(self, path):
        self.path = path

    def get_path(self):
        return self.path


class FileInfo:
    def __init__(self, path):
        self.location = Location(path)

    def get_location(self):
        return self.location


repository = types.ModuleType("gi.repository")
repository.GObject = types.SimpleNamespace(GObject=type("GObject", (), {}))
repository.Nautilus = types.SimpleNamespace(MenuProvider=type("MenuProvider", (), {}),
                                            MenuItem=MenuItem)
repository.GLib = types.SimpleNamespace(spawn_async=lambda argv: spawned.append(argv))
gi = types.ModuleType("gi")
gi.repository = repository
sys.modules.update({"gi": gi, "gi.repository": repository})
extension_path = os.path.join(share, "nautilus-python", "extensions", "zentavo_rename.py")
spec = importlib.util.spec_from_file_location("zentavo_rename", extension_path)
extension = importlib.util.module_from_spec(spec)
spec.loader.exec_module(extension)
menu = extension.ZentavoRenameMenu()
selection = [FileInfo("/home/me/IMG 1.JPG"), FileInfo("/home/me/caf\udce9"), FileInfo("/home/me/d")]
os.environ["LANGUAGE"] = "uk_UA"
for args in ((selection,), ("window", selection)):  # the two versions of the interface
    items = menu.get_file_items(*args)
    check(len(items) == 1, "Nautilus gets no menu item for local files")
    if items:
        items[0].activate()
        check(items[0].properties["label"] == "Перейменувати з Zentavo Pro",
              "Nautilus's item is not in the desktop's language")
check(spawned == [[binary, "/home/me/IMG 1.JPG", "/home/me/caf\udce9", "/home/me/d"]] * 2,
      f"Nautilus runs {spawned}")
check(menu.get_file_items([FileInfo(None)]) == [],
      "Nautilus offers the item for a file that is not local")

for message in failures:
    print("FAIL:", message, file=sys.stderr)
if failures:
    sys.exit(1)
print("the file managers' actions are valid and run", binary)
