// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// Component text: the small line-oriented object notation project files are stored in. One
// object with a class name and a flat list of properties whose values are strings, integers or
// Booleans. These functions know nothing of the project; the project maps its members onto them.
namespace zentavo {

enum class ComponentValueKind { String, Integer, Boolean };

struct ComponentProperty {
    QString name;
    ComponentValueKind kind = ComponentValueKind::String;
    QString text;         // when kind is String
    int integer = 0;      // when kind is Integer
    bool boolean = false; // when kind is Boolean
    int line = 0; // line of the property name in the text read (1-based); 0 when built in code

    static ComponentProperty ofString(QString name, QString value);
    static ComponentProperty ofInteger(QString name, int value);
    static ComponentProperty ofBoolean(QString name, bool value);
};

struct ComponentObject {
    QString className;
    int line = 0;                              // line of the class name in the text read
    std::vector<ComponentProperty> properties; // in the order of the text
};

// The whole object as component text, every line ended by CR LF. Never fails; the result holds
// only ASCII, because every character outside 32..127 and the apostrophe is escaped.
QString writeComponentText(const ComponentObject& object);

// writeComponentText encoded as UTF-8 (which for the values is plain ASCII) after the prefix
// bytes, built in one block without a UTF-16 copy. Never fails.
QByteArray writeComponentBytes(const ComponentObject& object, QByteArrayView prefix = {});

// One string value in the escaped, line-split form that follows " = " on a property line
// (starting on a new line indented by four blanks when it has more than 64 units). The empty
// string gives ''. Never fails.
QString writeComponentString(QStringView value);

// Parses component text. Accepts what the writer writes plus blanks and line breaks between
// tokens, "+" between string pieces, doubled apostrophes inside quoted runs, "#$hex" escapes
// and letter case ignored in keywords and Boolean values. Throws ProjectError naming the line
// and what was expected on any other input; never reads past the text.
ComponentObject readComponentText(QStringView text);

// Decodes the bytes of a component-text file (by its byte-order mark; without one UTF-8 when
// valid, else Windows-1252) and parses them as readComponentText does, with the same errors.
ComponentObject readComponentBytes(QByteArrayView bytes);

} // namespace zentavo
