// SPDX-License-Identifier: GPL-3.0-or-later
// The files that make zentavo a desktop program, checked with the tools desktops and Debian use:
// the desktop entry, the software-centre metadata, the project file type and the manual page.
#include "cli/command_line.h"
#include "common/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QString dataFile(const QString& name) {
    return qEnvironmentVariable("ZENTAVO_SOURCE_DIR") + QStringLiteral("/data/") + name;
}

QString readText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString() << " did not finish";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The value of a key of the [Desktop Entry] group ("Exec", "Comment[uk]").
QString desktopValue(const QString& entry, const QString& key) {
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) +
                                      QStringLiteral("=(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
}

} // namespace

TEST(DesktopEntry, ValidatesAndOpensFilesAndProjects) {
    const Outcome check = run("desktop-file-validate", {dataFile("org.example.zentavo.desktop")});
    EXPECT_EQ(check.exitCode, 0);
    // The validator reports hints and warnings on standard output, with exit code 0.
    EXPECT_EQ(check.out.toStdString() + check.err.toStdString(), "");

    const QString entry = readText(dataFile("org.example.zentavo.desktop"));
    EXPECT_EQ(desktopValue(entry, "GenericName").toStdString(), "File Renamer");
    // Files and folders dropped on the launcher, or opened from a file manager, reach the
    // start-up step as plain arguments.
    EXPECT_EQ(desktopValue(entry, "Exec").toStdString(), "zentavo %F");
    EXPECT_EQ(desktopValue(entry, "Icon").toStdString(), "zentavo");
    EXPECT_TRUE(
        desktopValue(entry, "MimeType").split(u';').contains("application/x-zentavo-project"));
    for (const char* key : {"GenericName[uk]", "Comment[uk]"})
        EXPECT_TRUE(desktopValue(entry, key).contains(QRegularExpression("[\\x{0400}-\\x{04FF}]")))
            << key;
}

// The metadata a software centre reads: valid by the strictest check of Debian's AppStream tools,
// named by the id the desktop entry shares, with a Ukrainian summary and description, and
// pointing at screenshots the project has.
TEST(SoftwareCentre, MetadataValidatesAndMatchesTheDesktopEntry) {
    const QString id = QStringLiteral("org.example.zentavo");
    const QString path = dataFile(id + QStringLiteral(".metainfo.xml"));
    const Outcome check = run("appstreamcli", {"validate", "--pedantic", "--no-net", path});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
    EXPECT_EQ(check.out.trimmed().toStdString(), "✔ Validation was successful.");

    // The texts of the elements that hold one (an xml:lang written as "name@uk").
    const QStringList leaves = {"id",        "project_license", "launchable", "binary",
                                "mediatype", "summary",         "p",          "image"};
    QMultiMap<QString, QString> values;
    QXmlStreamReader xml(readText(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            !leaves.contains(xml.name().toString()))
            continue;
        QString key = xml.name().toString();
        const QString lang = xml.attributes().value("xml:lang").toString();
        if (!lang.isEmpty())
            key += u'@' + lang;
        if (xml.name() == QLatin1String("launchable"))
            key += u'.' + xml.attributes().value("type").toString();
        values.insert(key, xml.readElementText());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(values.value("id"), id);
    EXPECT_EQ(values.value("project_license"), "GPL-3.0-or-later");
    EXPECT_EQ(values.value("launchable.desktop-id"), id + ".desktop");
    EXPECT_TRUE(QFile::exists(dataFile(id + ".desktop")));
    EXPECT_EQ(values.value("binary"), "zentavo");
    EXPECT_EQ(values.value("mediatype"), "application/x-zentavo-project");
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    EXPECT_TRUE(values.value("summary@uk").contains(cyrillic));
    EXPECT_GE(values.values("p@uk").size(), 2);
    const QStringList images = values.values("image");
    ASSERT_FALSE(images.isEmpty());
    for (const QString& image : images) {
        const QString shot = qEnvironmentVariable("ZENTAVO_SOURCE_DIR") +
                             QStringLiteral("/docs/screenshots/") + image.section(u'/', -1);
        EXPECT_TRUE(QFile::exists(shot)) << image.toStdString() << " is no screenshot of docs/";
    }
}

// A file manager knows a project by its extension, and by its first line when the name has none;
// the program writes that line after a UTF-8 byte order mark.
TEST(ProjectFileType, ByExtensionAndByFirstLine) {
    const TestDir dir;
    QDir().mkpath(dir.file("mime/packages"));
    ASSERT_TRUE(QFile::copy(dataFile("zentavo.xml"), dir.file("mime/packages/zentavo.xml")));
    // Before the first use of the MIME database, which reads the folders once.
    qputenv("XDG_DATA_DIRS", (dir.path() + QStringLiteral(":/usr/share")).toUtf8());
    const Outcome update = run("update-mime-database", {dir.file("mime")});
    ASSERT_EQ(update.exitCode, 0);
    EXPECT_EQ(update.err.toStdString(), ""); // it reports a malformed definition on standard error

    const QByteArray firstLine = "object TZentavoProject\r\n  Renaming = True\r\nend\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* type;
    } rows[] = {
        {"job.zvp", firstLine, "application/x-zentavo-project"},
        {"JOB.ZVP", "", "application/x-zentavo-project"},
        {"saved-by-the-window", "\xEF\xBB\xBF" + firstLine, "application/x-zentavo-project"},
        {"written-by-hand", firstLine, "application/x-zentavo-project"},
        {"notes", "object TSomethingElse\r\nend\r\n", "text/plain"},
        // A known extension wins over the first line.
        {"notes.txt", firstLine, "text/plain"},
    };
    const QMimeDatabase db;
    for (const auto& row : rows) {
        const QString path = dir.write(QString::fromLatin1(row.name), row.bytes);
        EXPECT_EQ(db.mimeTypeForFile(path).name().toStdString(), row.type) << row.name;
    }
    const QMimeType project = db.mimeTypeForName("application/x-zentavo-project");
    EXPECT_TRUE(project.inherits("text/plain")); // opens in a text editor as well
    EXPECT_EQ(project.suffixes(), QStringList{"zvp"});
}

TEST(ManualPage, FormatsWithoutWarnings) {
    // -ww: every warning; -z: format without output, so only the warnings are left.
    const Outcome groff = run("groff", {"-ww", "-man", "-z", dataFile("zentavo.1")});
    EXPECT_EQ(groff.exitCode, 0);
    EXPECT_EQ(groff.out.toStdString() + groff.err.toStdString(), "");
}

// The switches the manual gives an entry of their own: the tags of its ".TP" paragraphs
// (".BR /s \", \" /silent" names two, ".BI /addfile= FILE" names "/addfile=").
QStringList manualEntries(QString page) {
    page.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QStringList entries;
    const QStringList lines = page.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i - 1] != QLatin1String(".TP"))
            continue;
        for (const QString& word : lines[i].split(u' ', Qt::SkipEmptyParts)) {
            if (word.startsWith(u'/') || word.startsWith(QLatin1String("--")))
                entries.append(word);
        }
    }
    return entries;
}

// Every switch of the usage text has its entry in the manual, so the two cannot drift apart.
TEST(ManualPage, HasAnEntryForEverySwitchOfTheUsageText) {
    const QStringList entries = manualEntries(readText(dataFile("zentavo.1")));
    const QRegularExpression switchLine(QStringLiteral("^  ((?:/|--)\\S.*?)  "));
    QStringList switches;
    for (const QString& line : zentavo::CommandLineUsage().split(u'\n')) {
        // "  /s, /silent        batch mode: ..." names two; "  /export=FILE  ..." one.
        const QRegularExpressionMatch m = switchLine.match(line);
        for (const QString& name : m.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts))
            switches.append(name.contains(u'=') ? name.section(u'=', 0, 0) + u'=' : name);
    }
    ASSERT_TRUE(switches.contains("/s") && switches.contains("/export=") &&
                switches.contains("--version"))
        << switches.join(u' ').toStdString();
    for (const QString& name : switches)
        EXPECT_TRUE(entries.contains(name)) << name.toStdString() << " has no entry in the manual";
}
