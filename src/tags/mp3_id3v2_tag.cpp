// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/mp3_id3v2_tag.h"

#include "tags/id3v2_frame_text.h"
#include "tags/id3v2_header.h"
#include "tags/mpeg_audio.h"
#include "tags/tag_result.h"
#include "tags/unsynchronisation.h"

#include <QFileInfo>

namespace zentavo {

namespace {

// Four bytes are the MPEG frame header read behind the tag. IDs are four characters in versions
// 2.3 and 2.4 and three in version 2.2.
constexpr int kMpegHeaderBytes = 4;
constexpr int kFrameIdLength = 4;
constexpr int kFrameIdLength22 = 3;

} // namespace

// Assigning a fresh object would reset the audio attribute switch to true, so it is saved and
// restored around the reset.
void TktMp3ID3v2Tag::Clear() {
    const bool parseAudioAttrs = FParseAudioAttrs;
    *this = TktMp3ID3v2Tag();
    FParseAudioAttrs = parseAudioAttrs;
}

void TktMp3ID3v2Tag::Assign(const TktMp3ID3v2Tag& source) {
    *this = source;
}

// Goes through the public accessors, so an APE or ID3v1 source counts too. Year and Genre are not
// checked, so a tag holding only those is empty here.
bool TktMp3ID3v2Tag::IsEmpty() const {
    return Title().isEmpty() && Artist().isEmpty() && Album().isEmpty() && Comment().isEmpty() &&
           Track().isEmpty();
}

int TktMp3ID3v2Tag::LoadFromFile(const QString& fileName) {
    Clear();
    if (!QFileInfo::exists(fileName)) {
        return kTagResultFileMissing;
    }
    // For ".ape" files no ID3v2 parsing runs at all. An exception from the APE reader drops it and
    // reports 4, the same code as a missing file.
    if (fileName.endsWith(QLatin1String(".ape"), Qt::CaseInsensitive)) {
        FApeTag.emplace();
        try {
            FApeTag->LoadFromFile(fileName);
        } catch (const std::exception&) {
            FApeTag.reset();
            FMusicFileType = mftUnknown;
            return kTagResultFileMissing;
        }
        FLoaded = true;
        FMusicFileType = mftAPE;
        FFileName = fileName;
        return kTagResultOk;
    }
    TagSource source;
    if (!source.openFile(fileName)) {
        return kTagResultFileMissing;
    }
    const int result = LoadFromStream(source);
    // Only codes 0 and 1 are below 4, so the name is kept for a read tag or for no tag, but not
    // for 7 or 65535.
    if (result < kTagResultFileMissing) {
        FFileName = fileName;
    }
    // FLoaded is only true after an ID3v2 tag was read, so a file without one gets no ID3v1
    // fallback. The source is reused from the earlier load, and the ID3v1 reader is kept only when
    // its marker was found.
    if (FLoaded && IsEmpty()) {
        TktMp3ID3v1Tag id3v1;
        if (id3v1.LoadFromStream(source) == kTagResultOk) {
            id3v1.FileName = fileName;
            FID3v1Tag = std::move(id3v1);
        }
    }
    return result;
}

int TktMp3ID3v2Tag::LoadFromStream(TagSource& tagStream) {
    Clear();
    return ReadTag(tagStream);
}

int TktMp3ID3v2Tag::ReadTag(TagSource& source) {
    qint64 start = 0;
    // The tag is first looked for at offset 0. If it is not there, the container scan supplies
    // another offset.
    QByteArray head = source.read(start, kId3v2HeaderSize);
    if (source.failed()) {
        return kTagResultReadError;
    }
    if (!startsWithId3v2Marker(ByteView(head))) {
        // The container type is stored even when the scan finds no tag, so MusicFileType still
        // reports it along with 1.
        const TContainerScan scan = scanAudioContainer(source, FParseAudioAttrs);
        FMusicFileType = scan.Type;
        TakeContainerAttrs(scan);
        if (scan.TagOffset < 0) {
            return kTagResultNoTag;
        }
        start = scan.TagOffset;
        head = source.read(start, kId3v2HeaderSize);
    }
    TId3v2Header header;
    // Any failure from the header reader, such as code 7, is returned as it is, and FLoaded stays
    // false.
    const int result = readId3v2Header(ByteView(head), header);
    if (result != kTagResultOk) {
        return result;
    }
    FMajorVersion = header.MajorVersion;
    FMinorVersion = header.MinorVersion;
    FFlags = header.Flags;
    FUnsynchronised = header.Unsynchronised;
    FCompressed = header.Compressed;
    FExtHeader = header.ExtHeader;
    FExperimental = header.Experimental;
    FFooterExists = header.FooterExists;
    // FSize counts the header as well as the declared body, so FPosition plus FSize is the first
    // byte after the tag body.
    FSize = header.DeclaredSize + kId3v2HeaderSize;
    FPosition = start;

    const qint64 framesStart = ReadExtHeader(source, start + kId3v2HeaderSize);
    // Major 2 selects the three-character layout, 3 selects the 2.3 layout, and every other value
    // falls to the 2.4 layout.
    const TFrameLayout layout = FMajorVersion == 2   ? TFrameLayout::v22
                                : FMajorVersion == 3 ? TFrameLayout::v23
                                                     : TFrameLayout::v24;
    ReadFrames(source, framesStart, start + FSize + kId3v2FooterSize, layout);
    FLoaded = true;
    // The MPEG probe runs only when no container type was set, which means the tag was found at
    // offset 0.
    if (FMusicFileType == mftUnknown) {
        ReadMpegAudio(source);
    }
    return kTagResultOk;
}

qint64 TktMp3ID3v2Tag::ReadExtHeader(TagSource& source, qint64 pos) {
    if (!FExtHeader) {
        return pos;
    }
    // Some writers set the flag without writing the header: a frame follows right away.
    if (isValidFrameId(source.read(pos, kFrameIdLength), kFrameIdLength)) {
        FExtHeader = false;
        return pos;
    }
    if (FMajorVersion == 3) {
        // The first four bytes give the span of the version 2.3 extended header. The reader then
        // reports how many bytes it used, and the frames start after them.
        const qint64 span = extHeader3Span(ByteView(source.read(pos, 4)));
        const QByteArray bytes = source.read(pos, span);
        return pos + readExtHeader3(ByteView(bytes), FUnsynchronised, FExtHeader3);
    }
    // Up to the maximum span is read and the parser reports how many bytes it used. Reads past the
    // end of the source come back short instead of failing.
    const QByteArray bytes = source.read(pos, kExtHeader4MaxSpan);
    return pos + readExtHeader4(ByteView(bytes), FExtHeader4);
}

void TktMp3ID3v2Tag::ReadFrames(TagSource& source, qint64 pos, qint64 end, TFrameLayout layout) {
    // Some writers put three-character frames into a version 2.3 or 2.4 tag; the first frame
    // tells which layout the tag really uses.
    if (layout != TFrameLayout::v22) {
        const QByteArray id = source.read(pos, kFrameIdLength);
        if (!isValidFrameId(id, kFrameIdLength) && isValidFrameId(id, kFrameIdLength22)) {
            layout = TFrameLayout::v22;
        }
    }
    // The frame cap bounds the list even when a tag declares a huge size filled with tiny frames.
    while (pos < end && FFrames.size() < kMaxFramesPerTag) {
        const QByteArray headerBytes = source.read(pos, frameHeaderSize(layout));
        TktMp3ID3v2Frame frame;
        if (!readFrameHeader(ByteView(headerBytes), layout, FUnsynchronised, frame)) {
            return;
        }
        // pos moves by the bytes actually read. A short header read near the end is expected to
        // fail in readFrameHeader and end the loop.
        pos += headerBytes.size();
        const int extras = frameExtrasSize(frame, layout);
        // The extras are header fields that come after the frame header and are counted in
        // CodedSize. For example, extras of 4 in a frame coded as 3 bytes cannot fit, so the frame
        // is kept without data and the loop stops.
        if (quint32(extras) > frame.CodedSize) {
            FFrames.append(frame);
            return; // the extras cannot fit in the frame: its size is damaged
        }
        readFrameExtras(ByteView(source.read(pos, extras)), layout, frame);
        pos += extras;
        // With CodedSize 20 and extras 4, the data is 16 bytes.
        frame.Size = frame.CodedSize - quint32(extras);
        if (frame.Size == 0) {
            FFrames.append(frame);
            continue;
        }
        // A size beyond the tag or beyond the end of the file marks a damaged frame: it is
        // listed without data and ends the frames, so no read runs past the end.
        if (frame.Size > FSize || qint64(frame.Size) > source.size() - pos) {
            FFrames.append(frame);
            return;
        }
        QByteArray data = source.read(pos, frame.Size);
        if (data.size() != qsizetype(frame.Size)) {
            FFrames.append(frame);
            return;
        }
        // Unsynchronisation is undone per frame, from the frame's own flag. Frame.Size keeps the
        // coded length, while Stream may be shorter.
        frame.Stream = frame.Unsynchronised ? removeUnsynchronisation(data) : std::move(data);
        pos += frame.Size;
        FFrames.append(std::move(frame));
    }
}

void TktMp3ID3v2Tag::ReadMpegAudio(TagSource& source) {
    // A footer repeats the header after the tag; the audio starts behind it.
    const qint64 audioStart = FPosition + FSize + (FFooterExists ? kId3v2FooterSize : 0);
    TMpegHeader header;
    if (!readMpegHeader(ByteView(source.read(audioStart, kMpegHeaderBytes)), header)) {
        return;
    }
    // The file type is set even when attributes are not parsed, so the type does not depend on the
    // switch.
    FMusicFileType = mftMPEG;
    if (!FParseAudioAttrs) {
        return;
    }
    FMpegHeader = header;
    FBitRate = header.BitRate;
    if (header.BitRate > 0) {
        // Example: a 4,001,034-byte file with audio from 1034 at 128 kbit/s gives 4,000,000 × 8 /
        // 128,000 = 250 seconds.
        FPlayTime = double(source.size() - audioStart) * 8 / (header.BitRate * 1000.0);
    }
}

void TktMp3ID3v2Tag::TakeContainerAttrs(const TContainerScan& scan) {
    if (scan.HasWaveFormat) {
        FWaveFormat = scan.WaveFormat;
        // Example: 176,400 bytes per second × 8 / 1000 gives 1411 after integer division.
        FBitRate = static_cast<int>(quint64(FWaveFormat.BytesPerSecond) * 8 / 1000);
        if (FWaveFormat.BlockAlign > 0) {
            // Example: DataSize 1,764,000 with BlockAlign 4 gives 441,000 samples. A zero
            // BlockAlign or zero rate leaves the value at its default and avoids a division by
            // zero.
            FSampleCount = scan.DataSize / FWaveFormat.BlockAlign;
        }
        if (FWaveFormat.BytesPerSecond > 0) {
            FPlayTime = double(scan.DataSize) / FWaveFormat.BytesPerSecond;
        }
    }
    // DSF values are applied after the wave values, so they win when a scan reports both.
    if (scan.HasDSFInfo) {
        FDSFInfo = scan.DSFInfo;
        FSampleCount = FDSFInfo.SampleCount;
        FBitRate = FDSFInfo.BitRate();
        FPlayTime = FDSFInfo.PlayTime;
    }
}

// The pointer points into FFrames and stays valid only until the next Clear, load or Assign.
const TktMp3ID3v2Frame* TktMp3ID3v2Tag::FindFrame(const TFrameID& id) const {
    for (const TktMp3ID3v2Frame& frame : FFrames) {
        if (frame.ID == id) {
            return &frame;
        }
    }
    return nullptr;
}

QString TktMp3ID3v2Tag::FrameValue(const char* frameId, FrameKind kind) const {
    const TktMp3ID3v2Frame* frame = FindFrame(makeFrameId(frameId));
    // Compressed or encrypted data is kept as stored and is no text.
    if (frame == nullptr || frame->Compressed || frame->Encrypted) {
        return QString();
    }
    switch (kind) {
    case FrameKind::Text:
        return decodeTextFrame(frame->Stream);
    case FrameKind::Comment:
        return decodeCommentFrame(frame->Stream).Text;
    case FrameKind::Url:
        return decodeUserUrlFrame(frame->Stream).URL;
    }
    return QString();
}

// A held APE tag answers every field, so frames and ID3v1 are never consulted. An ID3v1 tag is
// consulted only when the field has a counterpart, passed as a non-null member pointer. Otherwise
// the frames answer even while an ID3v1 tag is held.
QString TktMp3ID3v2Tag::FieldFromSources(const char* apeKey, QString TktMp3ID3v1Tag::*v1Field,
                                         const char* frameId, FrameKind kind) const {
    if (FApeTag) {
        return FApeTag->FieldValue(QString::fromLatin1(apeKey));
    }
    if (FID3v1Tag && v1Field != nullptr) {
        return (*FID3v1Tag).*v1Field;
    }
    return FrameValue(frameId, kind);
}

QString TktMp3ID3v2Tag::Title() const {
    return FieldFromSources("TITLE", &TktMp3ID3v1Tag::Title, "TIT2", FrameKind::Text);
}

QString TktMp3ID3v2Tag::Artist() const {
    return FieldFromSources("ARTIST", &TktMp3ID3v1Tag::Artist, "TPE1", FrameKind::Text);
}

QString TktMp3ID3v2Tag::Album() const {
    return FieldFromSources("ALBUM", &TktMp3ID3v1Tag::Album, "TALB", FrameKind::Text);
}

QString TktMp3ID3v2Tag::Year() const {
    return FieldFromSources("YEAR", &TktMp3ID3v1Tag::Year, "TYER", FrameKind::Text);
}

QString TktMp3ID3v2Tag::Comment() const {
    return FieldFromSources("COMMENT", &TktMp3ID3v1Tag::Comment, "COMM", FrameKind::Comment);
}

QString TktMp3ID3v2Tag::Track() const {
    // From ID3v1 this is TrackAsString, which stays empty unless the record was revision 1.1.
    return FieldFromSources("TRACK", &TktMp3ID3v1Tag::TrackAsString, "TRCK", FrameKind::Text);
}

QString TktMp3ID3v2Tag::Genre() const {
    return FieldFromSources("GENRE", &TktMp3ID3v1Tag::Genre, "TCON", FrameKind::Text);
}

QString TktMp3ID3v2Tag::Composer() const {
    // These fields have no ID3v1 counterpart, so only the APE tag or the frames can answer them.
    return FieldFromSources("COMPOSER", nullptr, "TCOM", FrameKind::Text);
}

QString TktMp3ID3v2Tag::Encoder() const {
    return FieldFromSources("ENCODER", nullptr, "TENC", FrameKind::Text);
}

QString TktMp3ID3v2Tag::Copyright() const {
    return FieldFromSources("COPYRIGHT", nullptr, "TCOP", FrameKind::Text);
}

QString TktMp3ID3v2Tag::WebURL() const {
    return FieldFromSources("URL", nullptr, "WXXX", FrameKind::Url);
}

} // namespace zentavo
