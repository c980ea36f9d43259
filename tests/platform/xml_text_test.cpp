// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xml_text.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace zentavo::platform {
namespace {

TEST(XmlText, EscapesMarkupAndReplacesWhatXmlCannotHold) {
    // Markup characters become entities and quotes stay as they are in element text. Control
    // characters other than tab, a lone low half and U+FFFE each become U+FFFD, while the valid
    // pair is kept whole.
    const QString nasty = QStringLiteral("a<b>&\"c'\x01\t") + QChar(0xDCE9) + QChar(0xFFFE) +
                          QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(xmlText(nasty), QStringLiteral("a&lt;b&gt;&amp;\"c'\uFFFD\t\uFFFD\uFFFD") +
                                  QString::fromUtf8("\xF0\x9F\x98\x80"));
    // The second argument also escapes double quotes, for use inside attributes.
    EXPECT_EQ(xmlText(u"\"q\"", true), "&quot;q&quot;");
    // xmlCharacters only replaces characters; it leaves markup alone.
    EXPECT_EQ(xmlCharacters(u"<\x02>"), "<\uFFFD>");
    // Both forms, in an attribute and in element text, must parse without error.
    QXmlStreamReader reader("<r a=\"" + xmlText(nasty, true) + "\">" + xmlText(nasty) + "</r>");
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
}

} // namespace
} // namespace zentavo::platform
