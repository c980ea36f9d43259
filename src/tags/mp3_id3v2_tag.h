// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ape_tag.h"
#include "tags/audio_attributes.h"
#include "tags/audio_containers.h"
#include "tags/id3v2_ext_header.h"
#include "tags/id3v2_frame.h"
#include "tags/mp3_id3v1_tag.h"
#include "tags/tag_source.h"

#include <QList>
#include <QString>

#include <optional>

namespace zentavo {

// Frames kept at most per tag; the frames after them are not read.
inline constexpr int kMaxFramesPerTag = 8192;

// The tag reader the renaming engine talks to: ID3v2 versions 2.2 to 2.4 at the start of a file
// or inside a WAVE, RF64 or DSF container, answering from an APE tag for ".ape" files and from
// an ID3v1 tag when the ID3v2 tag has none of the main fields.
class TktMp3ID3v2Tag {
public:
    // An empty reader that parses audio attributes.
    TktMp3ID3v2Tag() = default;

    // Empties the frames, drops the ID3v1 and APE readers and resets every field (the audio
    // attribute switch stays).
    void Clear();
    // Copies another reader's whole state.
    void Assign(const TktMp3ID3v2Tag& source);
    // True when Title, Artist, Album, Comment and Track are all empty.
    bool IsEmpty() const;

    // Reads the tags of a file: 0 read, 1 no ID3v2 tag, 7 unsupported version, 4 missing or
    // unopenable file, 65535 read error. Never throws.
    int LoadFromFile(const QString& fileName);
    // Reads the ID3v2 tag of the source (no ID3v1 fallback): 0, 1, 7 or 65535 as above; damaged
    // frames end the frame list, the frames before them stay. Never throws.
    int LoadFromStream(TagSource& tagStream);

    // The tag fields, from the APE tag when one is held, else from the ID3v1 tag when one is
    // held, else from the first frame of the ID; empty when missing. Never throw.
    QString Title() const;
    QString Artist() const;
    QString Album() const;
    QString Year() const;
    QString Comment() const;
    QString Track() const;
    QString Genre() const;
    QString Composer() const;
    QString Encoder() const;
    QString Copyright() const;
    QString WebURL() const;

    // The first frame read with the ID, or nullptr.
    const TktMp3ID3v2Frame* FindFrame(const TFrameID& id) const;
    const QList<TktMp3ID3v2Frame>& Frames() const { return FFrames; }
    int FrameCount() const { return static_cast<int>(FFrames.size()); }

    quint8 MajorVersion() const { return FMajorVersion; }
    quint8 MinorVersion() const { return FMinorVersion; }
    quint8 Flags() const { return FFlags; }
    bool Unsynchronised() const { return FUnsynchronised; }
    bool Compressed() const { return FCompressed; }
    bool ExtHeader() const { return FExtHeader; }
    bool Experimental() const { return FExperimental; }
    bool FooterExists() const { return FFooterExists; }
    quint32 Size() const { return FSize; }
    qint64 Position() const { return FPosition; }
    const TID3v2ExtHeader3& ExtHeader3() const { return FExtHeader3; }
    const TID3v2ExtHeader4& ExtHeader4() const { return FExtHeader4; }
    TMusicFileType MusicFileType() const { return FMusicFileType; }
    // The held ID3v1 and APE readers, nullptr when none is held.
    const TktMp3ID3v1Tag* ID3v1Tag() const { return FID3v1Tag ? &*FID3v1Tag : nullptr; }
    const TktApeTag* ApeTag() const { return FApeTag ? &*FApeTag : nullptr; }

    const TMpegHeader& MpegHeader() const { return FMpegHeader; }
    const TWaveFormat& WaveFormat() const { return FWaveFormat; }
    const TDSFInfo& DSFInfo() const { return FDSFInfo; }
    quint64 SampleCount() const { return FSampleCount; }
    int BitRate() const { return FBitRate; }
    double PlayTime() const { return FPlayTime; }
    bool ParseAudioAttrs() const { return FParseAudioAttrs; }
    void SetParseAudioAttrs(bool value) { FParseAudioAttrs = value; }

    const QString& FileName() const { return FFileName; }
    bool Loaded() const { return FLoaded; }

private:
    enum class FrameKind { Text, Comment, Url };
    QString FieldFromSources(const char* apeKey, QString TktMp3ID3v1Tag::*v1Field,
                             const char* frameId, FrameKind kind) const;
    QString FrameValue(const char* frameId, FrameKind kind) const;

    int ReadTag(TagSource& source);
    qint64 ReadExtHeader(TagSource& source, qint64 pos);
    void ReadFrames(TagSource& source, qint64 pos, qint64 end, TFrameLayout layout);
    void ReadMpegAudio(TagSource& source);
    void TakeContainerAttrs(const TContainerScan& scan);

    QList<TktMp3ID3v2Frame> FFrames;
    quint8 FMajorVersion = 0;
    quint8 FMinorVersion = 0;
    quint8 FFlags = 0;
    bool FUnsynchronised = false;
    bool FCompressed = false;
    bool FExtHeader = false;
    bool FExperimental = false;
    bool FFooterExists = false;
    quint32 FSize = 0;
    qint64 FPosition = 0;
    TID3v2ExtHeader3 FExtHeader3;
    TID3v2ExtHeader4 FExtHeader4;
    TMusicFileType FMusicFileType = mftUnknown;
    std::optional<TktMp3ID3v1Tag> FID3v1Tag;
    std::optional<TktApeTag> FApeTag;
    TMpegHeader FMpegHeader;
    TWaveFormat FWaveFormat;
    TDSFInfo FDSFInfo;
    quint64 FSampleCount = 0;
    int FBitRate = 0;
    double FPlayTime = 0;
    bool FParseAudioAttrs = true;
    QString FFileName;
    bool FLoaded = false;
};

} // namespace zentavo
