// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/zentavo_project.h"

#include "platform/xml_text.h"

// The settings report of a project, in text or XML form.
namespace zentavo {

namespace {

// In text form this gives "name: value", or the value alone when the name is empty. In XML the
// trimmed name is the tag: an empty tag gives a comment, and an empty value gives a self-closing
// element. Example: name "  Action1" with value "x" gives "<Action1>x</Action1>".
QString settingLine(bool isXml, const QString& name, const QString& value) {
    if (!isXml) {
        return name.isEmpty() ? value : name + QStringLiteral(": ") + value;
    }
    const QString tag = name.trimmed();
    if (tag.isEmpty()) {
        // A comment may hold no "--" and must not end in "-".
        QString comment = platform::xmlCharacters(value);
        comment.replace(QLatin1String("--"), QLatin1String("- -"));
        return QStringLiteral("<!-- ") + comment + QStringLiteral(" -->");
    }
    if (value.isEmpty()) {
        return QLatin1Char('<') + tag + QStringLiteral(" />");
    }
    return QLatin1Char('<') + tag + QLatin1Char('>') + platform::xmlText(value) +
           QStringLiteral("</") + tag + QLatin1Char('>');
}

// Used for every boolean setting in the report.
QString yesNo(bool value) {
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

// Writes a header, "section:" in text or an opening tag in XML, then one numbered item per entry
// counted from 1. A closing tag follows only in XML. An empty list yields only the header, plus
// the closing tag in XML. Example: actions [p,q] in text give "FilenameActions:", "  Action1: p",
// "  Action2: q".
void appendList(QStringList& out, bool isXml, const QString& section, const QString& itemName,
                const QStringList& entries) {
    out.append(isXml ? QString(QLatin1Char('<') + section + QLatin1Char('>'))
                     : QString(section + QLatin1Char(':')));
    for (qsizetype k = 0; k < entries.size(); ++k) {
        out.append(settingLine(isXml, itemName + QString::number(k + 1), entries[k]));
    }
    if (isXml) {
        out.append(QStringLiteral("</") + section + QLatin1Char('>'));
    }
}

} // namespace

// Appends to SettingList without clearing it, in a fixed order. The action lists and the file list
// come from the split lists, not their stored text. Each is added only when its flag asks for it.
void TZentavoProject::GetSettings(bool IsXML, bool IncludeFiles, bool IncludeActions,
                                  QStringList& SettingList) const {
    const auto line = [&](const char* name, const QString& value) {
        SettingList.append(settingLine(IsXML, QLatin1StringView(name), value));
    };
    if (IsXML) {
        SettingList.append(QStringLiteral("<ProjectSettings>"));
    }
    line("Project", FFileName);
    line("Description", FDescription);
    line("TargetLocation", FTargetDir);
    line("LogFile", FLogFile);
    line("LogType", QString::number(FLogType));
    line("AppendLog", yesNo(FAppendLog));
    line("ExtendedLogFile", FExtendedLogFile);
    line("AppendExtendedLog", yesNo(FAppendExtendedLog));
    line("ExtendedLogScript", FExtendedLogScript);
    // Renaming reports as MOVE, otherwise COPY.
    line("MainAction", FRenaming ? QStringLiteral("MOVE") : QStringLiteral("COPY"));
    line("OverwriteExisting", yesNo(FOverwriteExisting));
    line("OverwritePrompt", yesNo(FOverwritePrompt));
    line("BreakOnError", yesNo(FBreakOnError));
    if (IncludeActions) {
        appendList(SettingList, IsXML, QStringLiteral("FilenameActions"),
                   QStringLiteral("  Action"), FFilenameActionList);
        appendList(SettingList, IsXML, QStringLiteral("ExtensionActions"),
                   QStringLiteral("  Action"), FExtensionActionList);
    }
    if (IncludeFiles) {
        appendList(SettingList, IsXML, QStringLiteral("Files"), QStringLiteral("  File"),
                   FFileList);
    }
    if (IsXML) {
        SettingList.append(QStringLiteral("</ProjectSettings>"));
    }
}

// Same report, built into a fresh list.
QStringList TZentavoProject::GetSettings(bool IsXML, bool IncludeFiles, bool IncludeActions) const {
    QStringList list;
    GetSettings(IsXML, IncludeFiles, IncludeActions, list);
    return list;
}

} // namespace zentavo
