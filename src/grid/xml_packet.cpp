// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xml_packet.h"

#include "platform/xml_text.h"

#include "grid/export_error.h"
#include "grid/markup_escape.h"
#include "grid/number_text.h"

#include <QSaveFile>

namespace zentavo {

namespace {

// Only integers, floats and date-times get their own packet types; every other field type is
// declared as "string".
QString fieldTypeName(TFieldType type) {
    switch (type) {
    case ftInteger:
        return QStringLiteral("i4");
    case ftFloat:
        return QStringLiteral("r8");
    case ftDateTime:
        return QStringLiteral("dateTime");
    default:
        return QStringLiteral("string");
    }
}

// Only the string branch is escaped: the integer, float and date-time texts are built from digits
// and separators.
QString valueText(const QVariant& value, TFieldType type) {
    switch (type) {
    case ftInteger:
        return QString::number(value.toInt());
    case ftFloat:
        return formatGeneralFloat(value.toDouble());
    case ftDateTime:
        return xmlPacketDateTime(value.toDateTime());
    default:
        return xmlPacketEscape(value.toString());
    }
}

// Writes through a bounded buffer so that a long table never sits in memory twice.
class PacketWriter {
public:
    // QSaveFile writes to a temporary beside the target; if the writer is destroyed without
    // commit, as when an exception leaves saveTableAsXmlPacket, the temporary is discarded and the
    // old file remains.
    explicit PacketWriter(const QString& fileName) : m_file(fileName) {
        if (!m_file.open(QIODevice::WriteOnly))
            fail(QStringLiteral("create"));
    }
    void write(const QString& text) {
        m_buffer += text.toUtf8();
        if (m_buffer.size() >= 8000)
            flush();
    }
    void commit() {
        flush();
        // commit replaces the target with the finished temporary; a failure here is reported with
        // the save file's reason.
        if (!m_file.commit())
            fail(QStringLiteral("write"));
    }

private:
    void flush() {
        if (m_file.write(m_buffer) != m_buffer.size())
            fail(QStringLiteral("write"));
        m_buffer.clear();
    }
    [[noreturn]] void fail(const QString& action) {
        throw EktExportError(QStringLiteral("Cannot %1 file \"%2\". %3")
                                 .arg(action, m_file.fileName(), m_file.errorString()));
    }

    QSaveFile m_file;
    QByteArray m_buffer;
};

} // namespace

QString xmlPacketEscape(const QString& text) {
    static constexpr TMarkupEntity kEntities[] = {
        {u'<', QLatin1String("&lt;")},    {u'>', QLatin1String("&gt;")},
        {u'&', QLatin1String("&amp;")},   {u'\'', QLatin1String("&apos;")},
        {u'"', QLatin1String("&quot;")},  {u'\r', QLatin1String("&#013;")},
        {u'\n', QLatin1String("&#010;")}, {u'\t', QLatin1String("&#009;")},
        {u'\\', QLatin1String("&#092;")}};
    return replaceEntities(platform::xmlCharacters(text), kEntities);
}

QString xmlPacketDateTime(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Seconds and milliseconds form one five-digit count: 09:05:07.030 gives 7 * 1000 + 30 = 7030,
    // printed "07030", so the time part is "09:05:07030".
    return QString::asprintf("%04d%02d%02dT%02d:%02d:%05d", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second() * 1000 + time.msec());
}

void saveTableAsXmlPacket(const TExportTable& table, const QString& fileName) {
    PacketWriter out(fileName);
    out.write(QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>\r\n"
                             "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"));
    for (const TExportField& field : table.Fields()) {
        QString element = u"<FIELD attrname=\"" + xmlPacketEscape(field.Name) + u"\" fieldtype=\"" +
                          fieldTypeName(field.DataType) + u'"';
        // Only string fields carry a WIDTH, taken from the field's Size.
        if (field.DataType == ftString)
            element += u" WIDTH=\"" + QString::number(field.Size) + u'"';
        out.write(element + u"/>");
    }
    out.write(QStringLiteral("</FIELDS><PARAMS/></METADATA><ROWDATA>"));
    for (int record = 0; record < table.RecordCount(); ++record) {
        QString row = QStringLiteral("<ROW");
        for (int field = 0; field < table.FieldCount(); ++field) {
            const QVariant value = table.Value(record, field);
            // An invalid value writes no attribute at all, so an empty value is told from an empty
            // string by absence.
            if (!value.isValid())
                continue;
            const TExportField& column = table.Fields()[field];
            // The column name becomes the attribute name after escaping; the value text comes from
            // valueText for the field's type.
            row += u' ' + xmlPacketEscape(column.Name) + u"=\"" +
                   valueText(value, column.DataType) + u'"';
        }
        // Each record is one self-closing ROW element written through the bounded buffer, so the
        // whole table is never held as text.
        out.write(row + u"/>");
    }
    out.write(QStringLiteral("</ROWDATA></DATAPACKET>"));
    // Committed only after the closing tags; any earlier exception leaves the target untouched.
    out.commit();
}

} // namespace zentavo
