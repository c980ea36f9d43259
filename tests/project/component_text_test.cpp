// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/component_text.h"
#include "project/project_error.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// Writes a one-property object and cuts off the fixed "object T" head and "end" tail, leaving just
// the property's line or lines.
QString propertyLine(const QString& value) {
    ComponentObject object{QStringLiteral("T"), 0, {ComponentProperty::ofString("P", value)}};
    const QString text = writeComponentText(object);
    const QString head = QStringLiteral("object T\r\n");
    const QString tail = QStringLiteral("\r\nend\r\n");
    return text.mid(head.size(), text.size() - head.size() - tail.size());
}

QString readString(const QString& text) {
    const ComponentObject object = readComponentText(text);
    EXPECT_EQ(object.properties.size(), 1u);
    // Returns an empty string when no property was read, so the failed size check is reported
    // without indexing an empty vector.
    return object.properties.empty() ? QString() : object.properties[0].text;
}

// Turns a ProjectError into its message, and a read without error into "no error", so expectations
// compare plain strings.
std::string errorOf(const QString& text) {
    try {
        readComponentText(text);
    } catch (const ProjectError& e) {
        return e.message().toStdString();
    }
    return "no error";
}

} // namespace

// Characters from space to DEL stay inside apostrophes, except the apostrophe itself. The
// apostrophe becomes #39, and CR, LF, tab and units above 127 become #decimal. U+1F600 is written
// as its two surrogate units, #55357#56832, and an empty value is written as ''.
TEST(ComponentTextWriter, EscapesEverythingOutsidePrintableAscii) {
    const struct {
        QString value;
        const char* line;
    } cases[] = {
        {QStringLiteral("C:\\a.txt\r\nC:\\b.txt\r\n"), "  P = 'C:\\a.txt'#13#10'C:\\b.txt'#13#10"},
        {QStringLiteral("D:\\Bob's"), "  P = 'D:\\Bob'#39's'"},
        {QString(QChar(0x042F)) + "a", "  P = #1071'a'"},
        {QString::fromUcs4(U"\U0001F600"), "  P = #55357#56832"},
        {QStringLiteral("~\x7f"), "  P = '~\x7f'"},
        {QStringLiteral("\t"), "  P = #9"},
        {QString(), "  P = ''"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(propertyLine(c.value).toStdString(), c.line);
    }
}

TEST(ComponentTextWriter, SplitsAfterSixtyFourUnits) {
    const QString a64(64, QLatin1Char('a'));
    EXPECT_EQ(propertyLine(a64), "  P = '" + a64 + "'");
    // At 65 units the value moves to continuation lines indented by four spaces, each run joined
    // to the next by " +".
    EXPECT_EQ(propertyLine(a64 + "b"), "  P = \r\n    '" + a64 + "' +\r\n    'b'");
    // Escapes count as one unit each; a run never crosses the 64-unit boundary.
    const QString mixed = QString(63, QLatin1Char('x')) + "\r\n" + QString(70, QLatin1Char('y'));
    // Traced: 63 x plus #13 make the first 64 units, #10 and 63 y make the next 64, and the last 7
    // y fill the third line, 135 units in all.
    EXPECT_EQ(propertyLine(mixed), "  P = \r\n    '" + QString(63, QLatin1Char('x')) +
                                       "'#13 +\r\n    #10'" + QString(63, QLatin1Char('y')) +
                                       "' +\r\n    '" + QString(7, QLatin1Char('y')) + "'");
    // Exactly 128 units: the second line ends with the value, no dangling " +".
    EXPECT_EQ(propertyLine(QString(128, QLatin1Char('z'))),
              "  P = \r\n    '" + QString(64, QLatin1Char('z')) + "' +\r\n    '" +
                  QString(64, QLatin1Char('z')) + "'");
}

TEST(ComponentTextWriter, WritesIntegersBooleansAndTheFrame) {
    ComponentObject object{QStringLiteral("TZentavoProject"),
                           0,
                           {ComponentProperty::ofBoolean("OverwritePrompt", false),
                            ComponentProperty::ofInteger("LogType", -12)}};
    // Booleans are written as False or True and integers in decimal with their sign, and every
    // line ends in CRLF.
    EXPECT_EQ(writeComponentText(object),
              "object TZentavoProject\r\n  OverwritePrompt = False\r\n  LogType = -12\r\nend\r\n");
}

// The reader accepts LF, CR or CRLF breaks, a doubled apostrophe, '+' on one line, pieces side by
// side with no '+', hex codes after #$, keywords in any case, a "name: class" header, tab
// indentation and raw UTF-8 inside a string.
TEST(ComponentTextReader, AcceptsTheLenientForms) {
    const struct {
        const char* text;
        QString value;
    } cases[] = {
        {"object T\r\n  P = 'a'#13#10'b'\r\nend\r\n", QStringLiteral("a\r\nb")},
        {"object T\n P='it''s'\nend", QStringLiteral("it's")},
        {"object T P = 'a' + 'b' end", QStringLiteral("ab")},
        {"object T\r  P = \r\n    'a' +\r\n    'b'\rend", QStringLiteral("ab")},
        {"object T\n  P = 'a'\n   'b' #65\nend\n", QStringLiteral("abA")},
        {"object T\n  P = #$41#$4a\nend", QStringLiteral("AJ")},
        {"OBJECT x: T\n\tP = ''''\nEND", QStringLiteral("'")},
        {"object T\n  P = '\xd0\xaf'\nend", QString(QChar(0x042F))},
        {"object T\n  P = ''\nend", QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readString(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

TEST(ComponentTextReader, ReadsIntegersBooleansAndLines) {
    const ComponentObject object = readComponentText(
        QStringLiteral("\r\nobject TZentavoProject\r\n  A = True\r\n  B = false\r\n"
                       "  C = -2147483648\r\n  D = +7\r\nend"));
    EXPECT_EQ(object.className, "TZentavoProject");
    EXPECT_EQ(object.line, 2);
    ASSERT_EQ(object.properties.size(), 4u);
    EXPECT_TRUE(object.properties[0].boolean);
    EXPECT_EQ(object.properties[1].kind, ComponentValueKind::Boolean);
    EXPECT_FALSE(object.properties[1].boolean);
    // The lowest 32-bit integer reads without overflow, and below a leading '+' is accepted.
    EXPECT_EQ(object.properties[2].integer, std::numeric_limits<int>::min());
    EXPECT_EQ(object.properties[3].integer, 7);
    EXPECT_EQ(object.properties[3].line, 6);
}

TEST(ComponentTextReader, NamesTheLineAndWhatWasExpected) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "Line 1: expected 'object' but found the end of the file"},
        {"\x01\x02", "Line 1: expected 'object' but found the character #1"},
        {"object", "Line 1: expected a class name after 'object' but found the end of the file"},
        {"object T\n  P = 'abc\nend", "Line 2: expected the closing apostrophe of a string"},
        {"object T\n  P = 'a'\n", "Line 3: expected a property name or 'end' but found the end "
                                  "of the file"},
        {"object T\n  P 'a'\nend", "Line 2: expected '=' after the property name P but found "
                                   "'''"},
        {"object T\n  P = 'a' +\nend", "Line 3: expected a string after '+' but found 'end'"},
        {"object T\n  P = #\nend", "Line 2: expected a character code after '#' but found the "
                                   "character #10"},
        {"object T\n  P = #65536\nend", "Line 2: character code after '#' is greater than 65535"},
        {"object T\n  P = 99999999999999999999\nend",
         "Line 2: the integer is outside the 32-bit range"},
        {"object T\n  P = -\nend", "Line 2: expected digits but found the character #10"},
        {"object T\n  P = Yes\nend", "Line 2: expected a value for P (a string, an integer, True "
                                     "or False) but found 'Yes'"},
        {"object T\n  P = [a]\nend", "Line 2: expected a value for P (a string, an integer, "
                                     "True or False) but found '['"},
        {"object T\nend\nobject U\nend", "Line 3: expected the end of the file after 'end' but "
                                         "found 'object'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(QString::fromUtf8(c.text)), c.message) << c.text;
    }
}

TEST(ComponentTextReader, DecodesByByteOrderMark) {
    const QString text = QStringLiteral("object T\r\n  P = '\u042F'\r\nend\r\n");
    // Writes the QString's UTF-16 units as raw bytes after an FF FE mark.
    const QByteArray utf16le =
        QByteArray("\xff\xfe") +
        QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(readComponentBytes(utf16le).properties.at(0).text, QString(QChar(0x042F)));
    EXPECT_EQ(
        readComponentBytes("\xef\xbb\xbfobject T\r\n  P = '\xd0\xaf'\r\nend").properties.at(0).text,
        QString(QChar(0x042F)));
    // Without a mark, bytes that are not UTF-8 are Windows-1252.
    EXPECT_EQ(readComponentBytes("object T\r\n  P = '\x80'\r\nend").properties.at(0).text,
              QString(QChar(0x20AC)));
}

TEST(ComponentText, EveryStringSurvivesWriteAndRead) {
    // A fixed seed makes the 300 rounds repeat exactly.
    QRandomGenerator random(42);
    // The alphabet mixes plain letters with characters the writer escapes or the reader treats as
    // syntax: apostrophe, CR, LF, '#', '+', space, DEL, 0x80, a Cyrillic letter, a lone high
    // surrogate, NUL and tab.
    const char16_t alphabet[] = {u'a',    u'\'',   u'\r',     u'\n',     u'#',  u'+',  u' ',
                                 u'\x7f', u'\x80', u'\u042F', u'\xD83D', u'\0', u'\t', u'Z'};
    for (int round = 0; round < 300; ++round) {
        QString value;
        // Lengths run from 0 to 199.
        const int length = random.bounded(200);
        for (int i = 0; i < length; ++i) {
            value += QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
        }
        ComponentObject object{QStringLiteral("T"), 0, {ComponentProperty::ofString("P", value)}};
        const QString text = writeComponentText(object);
        for (QChar c : text) {
            // Whatever the value holds, everything the writer produces must be ASCII.
            ASSERT_LT(c.unicode(), 128);
        }
        ASSERT_EQ(readString(text), value);
    }
}
