// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/undo_captions.h"
#include "project/zentavo_project.h"

#include <QCoreApplication>

namespace zentavo {

namespace {

// The captions are shown in the window's language; "UndoCaptions" is their translation context.
QString translated(const char* text) {
    // The text is looked up in the "UndoCaptions" context; a text with no translation comes back
    // unchanged.
    return QCoreApplication::translate("UndoCaptions", text);
}

// One row per command kind: the Type value looked for in a description and the caption shown for
// it.
struct CommandType {
    QLatin1StringView type;
    QLatin1StringView caption; // empty for the property commands, which name their property
};

// In the order of the command kinds.
const CommandType kCommandTypes[] = {
    {QLatin1StringView("InvertBooleanProperty"), {}},
    {QLatin1StringView("ChangeIntegerProperty"), {}},
    {QLatin1StringView("ChangeStringProperty"), {}},
    {QLatin1StringView("SetFiles"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Specify Files"))},
    {QLatin1StringView("AddFiles"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Add Files"))},
    {QLatin1StringView("RemoveFiles"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Remove Files"))},
    {QLatin1StringView("RemoveAllFiles"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Remove All Files"))},
    {QLatin1StringView("ReplaceAction"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Replace Action"))},
    {QLatin1StringView("SetActions"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Specify Actions"))},
    {QLatin1StringView("AddActions"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Add Actions"))},
    {QLatin1StringView("RemoveActions"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Remove Actions"))},
    {QLatin1StringView("RemoveAllActions"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Remove All Actions"))},
    {QLatin1StringView("ReplaceExtAction"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Replace Extension Action"))},
    {QLatin1StringView("SetExtActions"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Specify Extension Actions"))},
    {QLatin1StringView("AddExtActions"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Add Extension Actions"))},
    {QLatin1StringView("RemoveExtActions"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Remove Extension Actions"))},
    {QLatin1StringView("RemoveAllExtActions"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Remove All Extension Actions"))},
    {QLatin1StringView("ApplyRules"),
     QLatin1StringView(QT_TRANSLATE_NOOP("UndoCaptions", "Apply Preset"))},
};
// The first three rows are the property commands; undoRedoCaption builds "Change <PropertyName>"
// for indexes below this count.
constexpr int kPropertyTypes = 3;
// Keeps the table in step with the enum: row i is TUndoCommandKind(i), and a kind added without a
// row stops compilation.
static_assert(std::size(kCommandTypes) == size_t(TUndoCommandKind::Unknown));

} // namespace

QStringView undoDataValue(QStringView description, QLatin1StringView name) {
    // lastIndexOf returns -1 when there is no '|', so mid(0) takes the whole text. Example:
    // "Type=AddFiles|Type=ChangeStringProperty;PropertyName=TargetDir" with name "PropertyName"
    // reads only the second part and returns "TargetDir".
    const QStringView last = description.mid(description.lastIndexOf(u'|') + 1);
    for (QStringView pair : last.tokenize(u';')) {
        // A pair without '=' is skipped, and the first pair whose name matches wins.
        const qsizetype eq = pair.indexOf(u'=');
        if (eq >= 0 && pair.left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            return pair.mid(eq + 1);
        }
    }
    return {};
}

namespace {

int typeIndex(QStringView description) {
    const QStringView type = undoDataValue(description, QLatin1StringView("Type"));
    // A row's position is its kind number; a missing Type gives an empty value, which matches no
    // row.
    for (int i = 0; i < int(std::size(kCommandTypes)); ++i) {
        if (type.compare(kCommandTypes[i].type, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

QString menuCaption(const QString& verb, QStringView description) {
    const QString caption = undoRedoCaption(description);
    // Without a known type the caption is the bare verb, e.g. "Undo".
    return caption.isEmpty() ? verb : verb + QStringLiteral(" (") + caption + QLatin1Char(')');
}

} // namespace

TUndoCommandKind undoCommandKind(QStringView description) {
    const int index = typeIndex(description);
    return index < 0 ? TUndoCommandKind::Unknown : TUndoCommandKind(index);
}

int commandTypeOf(QStringView description) {
    // Clamping maps an unknown text to 0, the number of InvertBooleanProperty, so callers cannot
    // tell the two apart from this value.
    return std::max(typeIndex(description), 0);
}

QString undoRedoCaption(QStringView description) {
    const int index = typeIndex(description);
    if (index < 0) {
        return {};
    }
    // "Type=ChangeStringProperty;PropertyName=TargetDir" gives "Change TargetDir"; the property
    // name itself is not translated.
    if (index < kPropertyTypes) {
        return translated(QT_TRANSLATE_NOOP("UndoCaptions", "Change %1"))
            .arg(undoDataValue(description, QLatin1StringView("PropertyName")));
    }
    // The table's captions are only marked for extraction; they are translated here, at call time,
    // in the language current then.
    return translated(kCommandTypes[index].caption.data());
}

QString undoCaption(const TZentavoProject& project) {
    // back() is the newest done group, the one Undo would take back; its text joins the members'
    // texts with '|', which is why undoDataValue reads only the last part.
    const auto& list = project.UndoRedoManager().UndoList();
    return menuCaption(translated(QT_TRANSLATE_NOOP("UndoCaptions", "Undo")),
                       list.empty() ? QString() : list.back()->GetData());
}

QString redoCaption(const TZentavoProject& project) {
    // back() is the most recently undone group, the one Redo restores first.
    const auto& list = project.UndoRedoManager().RedoList();
    return menuCaption(translated(QT_TRANSLATE_NOOP("UndoCaptions", "Redo")),
                       list.empty() ? QString() : list.back()->GetData());
}

} // namespace zentavo
