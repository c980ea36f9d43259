// SPDX-License-Identifier: GPL-3.0-or-later
// The Ukrainian translation of the window: complete for every text of src/, and true to each
// text's placeholders and keyboard mnemonic.
#include "common/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kTsFile = QStringLiteral("/translations/zentavo_uk.ts");

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
};

// The text of the current element; lupdate writes control characters as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == QLatin1String("byte")) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.atEnd())
            break;
    }
    return text;
}

std::vector<Message> readTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = elementText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QString describe(const Message& m) {
    return m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\"");
}

// The %1 ... %99 placeholders of a text, as a set: a translation may reorder them.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// How many keyboard mnemonics a text marks ("&File" one; "&&" is a literal ampersand).
int mnemonics(QString text) {
    text.remove(QStringLiteral("&&"));
    return int(text.count(u'&'));
}

} // namespace

// lupdate run over today's sources must find nothing new to translate: a text added to the window
// without its translation, or one whose English changed, shows up here as unfinished.
TEST(UkrainianTranslation, CoversEveryTextOfTheSources) {
    const QString source = qEnvironmentVariable("ZENTAVO_SOURCE_DIR");
    const TestDir dir;
    const QString ts = dir.file("zentavo_uk.ts");
    ASSERT_TRUE(QFile::copy(source + kTsFile, ts));
    QProcess lupdate;
    lupdate.setWorkingDirectory(source);
    lupdate.start(QStringLiteral(ZENTAVO_LUPDATE),
                  {"-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h",
                   "-source-language", "en", source + QStringLiteral("/src"), "-ts", ts});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    const QString warnings = QString::fromUtf8(lupdate.readAllStandardError());
    ASSERT_EQ(lupdate.exitCode(), 0) << warnings.toStdString();
    // A tr() outside a class that declares its context is filed under a context the program
    // never asks for, so its translation would never show.
    for (const QString& line : warnings.split(u'\n')) {
        EXPECT_FALSE(line.contains(QLatin1String("lacks Q_OBJECT macro"))) << line.toStdString();
    }

    const std::vector<Message> messages = readTs(ts);
    ASSERT_FALSE(messages.empty());
    QStringList missing;
    for (const Message& m : messages) {
        if (!m.type.isEmpty() || m.translation.isEmpty())
            missing.append(describe(m));
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts without a translation, first "
                                   << missing.mid(0, 20).join(u'\n').toStdString();
}

// The help window shows each page's <title> in the window's language.
TEST(UkrainianTranslation, HasEveryHelpPageTitle) {
    const QString source = qEnvironmentVariable("ZENTAVO_SOURCE_DIR");
    QSet<QString> titles;
    for (const Message& m : readTs(source + kTsFile)) {
        if (m.context == QLatin1String("HelpPages") && m.type.isEmpty() && !m.translation.isEmpty())
            titles.insert(m.source);
    }
    const QDir help(source + QStringLiteral("/src/ui/resources/help"));
    const QStringList pages = help.entryList({QStringLiteral("*.html")});
    ASSERT_FALSE(pages.isEmpty());
    static const QRegularExpression titleTag(QStringLiteral("<title>(.*?)</title>"));
    for (const QString& page : pages) {
        QFile file(help.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString title = titleTag.match(QString::fromUtf8(file.readAll())).captured(1);
        EXPECT_TRUE(titles.contains(title)) << page.toStdString() << ": \"" << title.toStdString()
                                            << "\" has no translation in the HelpPages context";
    }
}

TEST(UkrainianTranslation, KeepsPlaceholdersAndMnemonics) {
    const std::vector<Message> messages =
        readTs(qEnvironmentVariable("ZENTAVO_SOURCE_DIR") + kTsFile);
    for (const Message& m : messages) {
        if (m.translation.isEmpty())
            continue; // the coverage test reports it
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source))
            << describe(m).toStdString() << " -> " << m.translation.toStdString();
        EXPECT_EQ(mnemonics(m.translation), mnemonics(m.source))
            << describe(m).toStdString() << " -> " << m.translation.toStdString();
    }
}
