// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the project-file reader: the byte-order-mark decoding, the
// component-text parser and the project's assignment of the properties read. Whatever parses
// must also survive writing and reading back unchanged.
#include "project/component_text.h"
#include "project/project_error.h"
#include "project/zentavo_project.h"

#include <cstdint>
#include <cstdlib>

using namespace zentavo;

namespace {

bool sameProperties(const ComponentObject& a, const ComponentObject& b) {
    if (a.className != b.className || a.properties.size() != b.properties.size()) {
        return false;
    }
    for (size_t i = 0; i < a.properties.size(); ++i) {
        const ComponentProperty& p = a.properties[i];
        const ComponentProperty& q = b.properties[i];
        if (p.name != q.name || p.kind != q.kind || p.text != q.text || p.integer != q.integer ||
            p.boolean != q.boolean) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const ComponentObject object = readComponentBytes(bytes);
        if (!sameProperties(readComponentText(writeComponentText(object)), object)) {
            std::abort();
        }
    } catch (const ProjectError&) {
    }
    TZentavoProject project;
    try {
        project.LoadFromData(bytes, QStringLiteral("fuzz.zvp"));
        // A loaded project must save to text that loads back to the same text (an empty engine
        // version is not stored, so it comes back as the default).
        const QString text = project.ComponentText();
        TZentavoProject again;
        again.LoadFromData(text.toUtf8(), QStringLiteral("again.zvp"));
        if (!project.EngineVersion().isEmpty() && again.ComponentText() != text) {
            std::abort();
        }
    } catch (const ProjectError&) {
    }
    return 0;
}
