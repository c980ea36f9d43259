// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/audio_metadata.h"

#include "tags/metadata_values.h"

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mp4file.h>
#include <taglib/mpcfile.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/speexfile.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>
#include <taglib/trueaudiofile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>

#include <memory>

namespace zentavo {

namespace {

enum class Format {
    None,
    Mpeg,
    Flac,
    Vorbis,
    Opus,
    Speex,
    Mp4,
    Asf,
    Aiff,
    Wav,
    WavPack,
    Mpc,
    Ape,
    Tta
};

// Takes the text after the last dot and lower-cases it before the lookup, so "Song.Final.MP3"
// gives "mp3" and then Mpeg. A name with no dot gives None. A name ending in a dot gives an empty
// extension, which no entry matches.
Format formatOfName(QStringView fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return Format::None;
    const QString ext = fileName.sliced(dot + 1).toString().toLower();
    // The table is built once, on the first call; C++ makes that first build of a function-local
    // static safe across threads. Keys are lower-case only, because the extension is lower-cased
    // first.
    static const QHash<QString, Format> formats{
        {QStringLiteral("mp3"), Format::Mpeg},   {QStringLiteral("mp2"), Format::Mpeg},
        {QStringLiteral("flac"), Format::Flac},  {QStringLiteral("ogg"), Format::Vorbis},
        {QStringLiteral("oga"), Format::Vorbis}, {QStringLiteral("opus"), Format::Opus},
        {QStringLiteral("spx"), Format::Speex},  {QStringLiteral("m4a"), Format::Mp4},
        {QStringLiteral("m4b"), Format::Mp4},    {QStringLiteral("m4p"), Format::Mp4},
        {QStringLiteral("m4r"), Format::Mp4},    {QStringLiteral("m4v"), Format::Mp4},
        {QStringLiteral("mp4"), Format::Mp4},    {QStringLiteral("mov"), Format::Mp4},
        {QStringLiteral("3gp"), Format::Mp4},    {QStringLiteral("wma"), Format::Asf},
        {QStringLiteral("wmv"), Format::Asf},    {QStringLiteral("asf"), Format::Asf},
        {QStringLiteral("aif"), Format::Aiff},   {QStringLiteral("aiff"), Format::Aiff},
        {QStringLiteral("aifc"), Format::Aiff},  {QStringLiteral("wav"), Format::Wav},
        {QStringLiteral("wv"), Format::WavPack}, {QStringLiteral("mpc"), Format::Mpc},
        {QStringLiteral("ape"), Format::Ape},    {QStringLiteral("tta"), Format::Tta},
    };
    return formats.value(ext, Format::None);
}

// TagLib reports damaged files on stderr in some builds; the program reports them itself.
class SilentListener : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

// Points TagLib at the silent listener once per process: the lambda runs only while the static
// bool is initialised. The listener is static so the pointer handed to TagLib stays valid for the
// whole run.
void setUpLibrary() {
    static SilentListener listener;
    static const bool ready = [] {
        TagLib::setDebugListener(&listener);
        return true;
    }();
    (void)ready;
}

// Builds the TagLib file class that reads the format through the given stream; the stream must
// outlive the returned file. Only the MPEG, FLAC and TrueAudio readers get the ID3v2 frame
// factory.
std::unique_ptr<TagLib::File> openFile(Format format, TagLib::IOStream* stream) {
    auto* frames = TagLib::ID3v2::FrameFactory::instance();
    switch (format) {
    case Format::Mpeg:
        return std::make_unique<TagLib::MPEG::File>(stream, frames);
    case Format::Flac:
        return std::make_unique<TagLib::FLAC::File>(stream, frames);
    case Format::Vorbis:
        return std::make_unique<TagLib::Ogg::Vorbis::File>(stream);
    case Format::Opus:
        return std::make_unique<TagLib::Ogg::Opus::File>(stream);
    case Format::Speex:
        return std::make_unique<TagLib::Ogg::Speex::File>(stream);
    case Format::Mp4:
        return std::make_unique<TagLib::MP4::File>(stream);
    case Format::Asf:
        return std::make_unique<TagLib::ASF::File>(stream);
    case Format::Aiff:
        return std::make_unique<TagLib::RIFF::AIFF::File>(stream);
    case Format::Wav:
        return std::make_unique<TagLib::RIFF::WAV::File>(stream);
    case Format::WavPack:
        return std::make_unique<TagLib::WavPack::File>(stream);
    case Format::Mpc:
        return std::make_unique<TagLib::MPC::File>(stream);
    case Format::Ape:
        return std::make_unique<TagLib::APE::File>(stream);
    case Format::Tta:
        return std::make_unique<TagLib::TrueAudio::File>(stream, frames);
    case Format::None:
        break;
    }
    // None, and any value the switch does not list, gives null, which readStream treats as an
    // unreadable file.
    return nullptr;
}

// Gives the first of the key's values, converted from UTF-8 and trimmed. A missing key or an empty
// value list gives an empty string.
QString firstValue(const TagLib::PropertyMap& properties, const char* key) {
    const auto it = properties.find(key);
    if (it == properties.end() || it->second.isEmpty())
        return {};
    return QString::fromStdString(it->second.front().to8Bit(true)).trimmed();
}

// Reads the format-neutral property map, so the same keys work for every format. Returns no tag
// when the map is empty or when every field read stays empty, so a file with only unrelated
// properties gets no tag rather than a blank one.
std::optional<TAudioTagFields> tagOf(const TagLib::File& file) {
    const TagLib::PropertyMap properties = file.properties();
    if (properties.isEmpty())
        return std::nullopt;
    TAudioTagFields tag;
    tag[0] = firstValue(properties, "ARTIST");
    tag[1] = firstValue(properties, "TITLE");
    tag[2] = firstValue(properties, "ALBUM");
    tag[3] = firstValue(properties, "TRACKNUMBER");
    tag[4] = firstValue(properties, "GENRE");
    tag[5] = firstValue(properties, "COMMENT");
    // A year tag gives the year, as the other formats' year fields do, from a full date.
    const QString date = firstValue(properties, "DATE");
    // "2019-05-04" is longer than four characters and starts with 2019, so it gives "2019". "2019"
    // is kept as it is. "May 2019" starts with "May ", which reads as 0, so the whole text is
    // kept.
    tag[6] = date.size() > 4 && date.left(4).toInt() > 0 ? date.left(4) : date;
    tag[7] = firstValue(properties, "COMPOSER");
    tag[8] = firstValue(properties, "ENCODEDBY");
    // ENCODEDBY wins; ENCODER is read only when ENCODEDBY is missing or blank.
    if (tag[8].isEmpty())
        tag[8] = firstValue(properties, "ENCODER");
    tag[9] = firstValue(properties, "COPYRIGHT");
    tag[10] = firstValue(properties, "URL");
    if (std::all_of(tag.begin(), tag.end(), [](const QString& v) { return v.isEmpty(); }))
        return std::nullopt;
    return tag;
}

// Opens the file, reads length and bit rate, then the tag. Any exception ends the read, but the
// fields already written stay in out.
void readStream(Format format, TagLib::IOStream* stream, TMediaMetadata& out) {
    setUpLibrary();
    try {
        const std::unique_ptr<TagLib::File> file = openFile(format, stream);
        if (!file || !file->isValid())
            return;
        if (const TagLib::AudioProperties* audio = file->audioProperties()) {
            const int milliseconds = audio->lengthInMilliseconds();
            // A duration already in out is kept. 183456 ms becomes 183.456 seconds, handed on with
            // 3 as the decimal count.
            if (milliseconds > 0 && out.Fields[mfDuration].isEmpty())
                out.Fields[mfDuration] = decimalText(milliseconds / 1000.0, 3);
            // TagLib gives the bit rate in kb/s; a zero or negative value leaves the field as it
            // was.
            if (audio->bitrate() > 0)
                out.Fields[mfBitrate] = QString::number(audio->bitrate());
        }
        // Replaces any earlier tag, with an empty optional when tagOf finds none.
        out.AudioTag = tagOf(*file);
    } catch (...) {
        // A damaged file gives what was read before the fault.
    }
}

} // namespace

bool audioLibraryReadsName(QStringView fileName) {
    return formatOfName(fileName) != Format::None;
}

// The path bytes go to TagLib unchanged, and the stream is opened read-only. A file that cannot be
// opened, or a name whose format is None, leaves out untouched.
void readAudioMetadata(const QByteArray& localPath, QStringView fileName, TMediaMetadata& out) {
    const Format format = formatOfName(fileName);
    if (format == Format::None)
        return;
    TagLib::FileStream stream(localPath.constData(), true);
    if (stream.isOpen())
        readStream(format, &stream, out);
}

void readAudioMetadataFromBytes(const QByteArray& bytes, QStringView fileName,
                                TMediaMetadata& out) {
    const Format format = formatOfName(fileName);
    if (format == Format::None)
        return;
    TagLib::ByteVectorStream stream(TagLib::ByteVector(bytes.constData(), unsigned(bytes.size())));
    readStream(format, &stream, out);
}

} // namespace zentavo
