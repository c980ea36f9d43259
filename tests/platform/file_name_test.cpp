// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ascii_run.h"
#include "platform/dir_reader.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "platform/safe_write.h"

#include "common/raw_tree.h"
#include "common/temp_dir.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QUrl>

#include <vector>

namespace zentavo::platform {
namespace {

QString units(std::initializer_list<char16_t> list) {
    QString s;
    for (char16_t c : list)
        s.append(QChar(c));
    return s;
}

TEST(FileName, BytesThatAreNotUtf8AreEscapedOneByOne) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain.txt", "plain.txt"},
        {"caf\xC3\xA9", QString::fromUtf8("caf\xC3\xA9")},
        {"\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"caf\xE9", units({u'c', u'a', u'f', 0xDCE9})},
        {"\xC0\xAF", units({0xDCC0, 0xDCAF})},                         // overlong "/"
        {"\xED\xA0\x80", units({0xDCED, 0xDCA0, 0xDC80})},             // an encoded surrogate
        {"\xF4\x90\x80\x80", units({0xDCF4, 0xDC90, 0xDC80, 0xDC80})}, // beyond U+10FFFF
        {"\xE2\x82", units({0xDCE2, 0xDC82})},                         // cut short
        {"\xE2\x82x", units({0xDCE2, 0xDC82, u'x'})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeFileName(c.bytes), c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(encodeFileName(c.text), c.bytes) << c.bytes.toHex().constData();
    }
}

TEST(FileName, AnyBytesComeBackUnchanged) {
    QRandomGenerator random(11);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        for (int n = random.bounded(1, 12); n > 0; --n)
            bytes.append(char(random.bounded(1, 256)));
        ASSERT_EQ(encodeFileName(decodeFileName(bytes)), bytes) << bytes.toHex().constData();
    }
}

TEST(FileName, TextThatNamesNoFileGivesNoBytes) {
    EXPECT_TRUE(encodeFileName(units({u'a', 0xD800, u'b'})).isEmpty());
    EXPECT_TRUE(encodeFileName(units({u'a', 0xDC41})).isEmpty()); // no escape: ASCII is never one
    EXPECT_TRUE(encodeFileName(units({u'a', 0, u'b'})).isEmpty());
    EXPECT_FALSE(isEncodableFileName(units({0xDFFF})));
    EXPECT_TRUE(isEncodableFileName(units({0xDCFF})));
    EXPECT_TRUE(hasEscapedBytes(units({u'x', 0xDCFF})));
    EXPECT_FALSE(hasEscapedBytes(QString::fromUtf8("\xF0\x9F\x98\x80")));
}

// ASCII runs are copied four units at a time: what follows a run, wherever it starts, is still
// encoded, escaped or refused as on its own.
TEST(FileName, EveryUnitAfterAnAsciiRunIsSeen) {
    for (int at = 0; at < 10; ++at) {
        QString name(10, u'a');
        name[at] = QChar(0x00E9);
        EXPECT_EQ(encodeFileName(name), name.toUtf8()) << at;
        name[at] = QChar(0xDCFF);
        EXPECT_EQ(encodeFileName(name), QByteArray(10, 'a').replace(at, 1, "\xFF")) << at;
        EXPECT_TRUE(hasEscapedBytes(name)) << at;
        name[at] = QChar(0);
        EXPECT_TRUE(encodeFileName(name).isEmpty()) << at;
    }
    const auto holds = [](const QString& text) {
        return holdsTabNulOrSurrogate(QStringView(text).utf16(), text.size());
    };
    EXPECT_FALSE(holds(QString(19, u'a') + QChar(0xE9) + QChar(0xD7FF) + QChar(0xE000)));
    for (const char16_t unit : {char16_t(0), char16_t(u'\t'), char16_t(0xD800), char16_t(0xDFFF)}) {
        for (int at = 0; at < 19; ++at) {
            QString text(19, u'a');
            text[at] = QChar(unit);
            EXPECT_TRUE(holds(text)) << at;
        }
    }
}

// The search for any of three units goes eight at a time: a unit found at any place, from any
// start, is the first one found.
TEST(FileName, AnyOfThreeUnitsIsFoundAnywhere) {
    for (int length = 0; length <= 20; ++length) {
        const QString none(length, u'a');
        EXPECT_EQ(findAnyOfUnits(QStringView(none).utf16(), 0, length, u'\'', u'\r', u'\n'),
                  length);
        for (int at = 0; at < length; ++at) {
            for (const char16_t unit : {u'\'', u'\r', u'\n'}) {
                QString text = none;
                text[at] = QChar(unit);
                if (at + 1 < length)
                    text[length - 1] = u'\n';
                for (int from = 0; from <= at; ++from)
                    EXPECT_EQ(findAnyOfUnits(QStringView(text).utf16(), from, length, u'\'', u'\r',
                                             u'\n'),
                              at)
                        << length << ' ' << at << ' ' << from;
            }
        }
    }
}

// Names are read sixteen ASCII bytes at a time: a byte that is not UTF-8, at any place, still
// comes back as itself.
TEST(FileName, EveryByteAfterAnAsciiRunIsSeen) {
    for (int length = 1; length <= 40; ++length) {
        for (int at = 0; at < length; ++at) {
            QByteArray bytes(length, 'a');
            bytes[at] = char(0xE9);
            const QString name = decodeFileName(bytes);
            ASSERT_EQ(name.size(), length);
            EXPECT_TRUE(hasEscapedBytes(name)) << length << ' ' << at;
            EXPECT_EQ(encodeFileName(name), bytes) << length << ' ' << at;
        }
    }
    EXPECT_TRUE(decodeFileName(QByteArray()).isNull());
}

// Tabs and line breaks are blanked sixteen bytes at a time, the rest with an overlapping last
// step: every length and every position of the break is covered.
TEST(FileName, TabsAndBreaksAreBlankedAnywhere) {
    for (int length = 1; length <= 40; ++length) {
        for (int at = 0; at < length; ++at) {
            for (const char byte : {'\t', '\r', '\n'}) {
                QByteArray text(length, 'a');
                text[at] = byte;
                text[length - 1] = at == length - 1 ? byte : '\xC3';
                QByteArray expected = text;
                expected.replace(byte, ' ');
                blankTabsAndBreaks(text.data(), text.data() + text.size());
                EXPECT_EQ(text, expected) << length << ' ' << at;
            }
        }
    }
}

// Cells are narrowed and blanked eight units at a time, the last eight taken again from the end:
// a tab, a break or a unit that is not ASCII at every position of every length is seen, and no
// unit is read past the text.
TEST(FileName, AsciiRunsAreNarrowedWithBreaksBlankedAnywhere) {
    for (int length = 0; length <= 40; ++length) {
        for (int at = -1; at < length; ++at) {
            for (const char16_t unit : {u'\t', u'\r', u'\n', u'\x7f', u'\xe9', u'\x100'}) {
                // Its own allocation of exactly the text, so that reading past it shows under
                // the sanitizers.
                std::vector<char16_t> text(size_t(length), u'a');
                if (at >= 0)
                    text[size_t(at)] = unit;
                const bool ascii = unit < 0x80;
                const qsizetype run = ascii || at < 0 ? length : at;
                QByteArray out(length, '?');
                ASSERT_EQ(narrowAsciiBlankingBreaks(out.data(), text.data(), length), run)
                    << length << ' ' << at;
                QByteArray expected(run, 'a');
                if (at >= 0 && at < run)
                    expected[at] = unit == u'\x7f' ? '\x7f' : ' ';
                EXPECT_EQ(out.left(run), expected) << length << ' ' << at;
            }
        }
    }
}

TEST(FileName, ListEntriesRefuseLineBreaksTabsAndWhatNamesNoFile) {
    EXPECT_EQ(listEntryRefusal(u"/d/caf\u00e9 <a> * ?.txt"), "");
    EXPECT_EQ(listEntryRefusal(units({u'/', 0xDCE9})), "");
    EXPECT_EQ(listEntryRefusal(u"/d/a\nb"),
              "The name '/d/a\\nb' holds a line break or a tab, which a file list cannot keep.");
    EXPECT_NE(listEntryRefusal(u"/d/a\rb"), "");
    EXPECT_NE(listEntryRefusal(u"/d/a\tb"), "");
    EXPECT_EQ(listEntryRefusal(units({u'/', 0xD800})),
              "The name '/\\uD800' holds characters that no file name can have.");
    EXPECT_EQ(visibleFileName(units({u'a', u'\\', u'\t', 0x01, 0xDCE9})), "a\\\\\\t\\x01\\xE9");
}

TEST(FileName, FileAddressesKeepTheirBytes) {
    EXPECT_EQ(localFileOfUrl(QUrl("file:///d/caf%E9%20x")),
              units({u'/', u'd', u'/', u'c', u'a', u'f', 0xDCE9, u' ', u'x'}));
    EXPECT_EQ(localFileOfUrl(QUrl("file:///d/caf%C3%A9")), QString::fromUtf8("/d/caf\xC3\xA9"));
    EXPECT_EQ(localFileOfUrl(QUrl("https://example.org/a")), "");
}

// A folder holding a name that is not UTF-8 beside the name Qt would read it as: the reader
// lists it under a name that the file operations take back to exactly its bytes.
TEST(FileName, ANameThatIsNotUtf8NamesItsOwnFile) {
    TestDir dir;
    ASSERT_TRUE(test::writeRaw(dir.path(), "caf\xE9", "latin-1"));
    ASSERT_TRUE(test::writeRaw(dir.path(), "caf\xEF\xBF\xBD", "replacement character"));
    DirReader reader(dir.path());
    QString listed;
    while (reader.next())
        if (reader.name().startsWith(QLatin1String("caf")) && hasEscapedBytes(reader.name()))
            listed = reader.name();
    ASSERT_FALSE(listed.isEmpty());
    const QString path = dir.path() + u'/' + listed;
    EXPECT_TRUE(pathExists(path));
    EXPECT_EQ(moveFile(path, path + ".bak", false), FileOpResult::Done);
    EXPECT_EQ(test::rawTree(dir.path()),
              (std::map<QByteArray, QByteArray>{{"caf\xE9.bak", "latin-1"},
                                                {"caf\xEF\xBF\xBD", "replacement character"}}));
    EXPECT_EQ(copyFile(path + ".bak", path, false), FileOpResult::Done);
    EXPECT_TRUE(deleteFile(path + ".bak"));
    EXPECT_EQ(test::rawTree(dir.path()).count("caf\xE9"), 1u);

    // A file written in place of another lands under the name's own bytes too.
    QString error;
    EXPECT_TRUE(safeWriteFile(path + ".zvp", "project", &error)) << error.toStdString();
    EXPECT_EQ(test::rawTree(dir.path()).count("caf\xE9.zvp"), 1u);
    EXPECT_EQ(test::rawTree(dir.path()).size(), 3u);
}

} // namespace
} // namespace zentavo::platform
