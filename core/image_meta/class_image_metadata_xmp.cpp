// XMP packets: the key-name table, the packet walk that fills the record by
// element name, and the value readers for each kind of property.
#include "class_image_metadata.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Reads an XMP packet as a stream of XML tokens and fills the metadata record from the elements it
// knows. The walk turns each element name into a tag number through two hash tables, then the tag
// decides which member is filled and which value reader runs. All of these share one stream
// reader, so a value reader moves the walk forward by the tokens it takes. Fields are assigned
// only after their text has been read and, where needed, converted, so an unreadable number keeps
// the earlier value. A GPS coordinate may come as a list of fractions or as one text, and the text
// form also sets the hemisphere reference.
struct name_tag
{
    const char* name;
    int tag;
};

// Lower-case key names of TIFF, Exif and GPS tags, and the reader's own two.
const name_tag k_keys[] = {
    // TIFF
    {"artist", 315},
    {"bitspersample", 258},
    {"compression", 259},
    {"copyright", 33432},
    {"datetime", 306},
    {"imagedescription", 270},
    {"imagewidth", 256},
    {"imagelength", 257},
    {"make", 271},
    {"model", 272},
    {"orientation", 274},
    {"photometricinterpretation", 262},
    {"planarconfiguration", 284},
    {"primarychromaticities", 319},
    {"referenceblackwhite", 532},
    {"resolutionunit", 296},
    {"samplesperpixel", 277},
    {"software", 305},
    {"transferfunction", 301},
    {"whitepoint", 318},
    {"xresolution", 282},
    {"yresolution", 283},
    {"ycbcrcoefficients", 529},
    {"ycbcrpositioning", 531},
    {"ycbcrsubsampling", 530},
    // Exif
    {"aperturevalue", 37378},
    {"brightness", 37379},
    {"colorspace", 40961},
    {"componentsconfiguration", 37121},
    {"compressedbitsperpixel", 37122},
    {"contrast", 41992},
    {"customrendered", 41985},
    {"datetimeoriginal", 36867},
    {"datetimedigitized", 36868},
    {"digitalzoomratio", 41988},
    {"exifversion", 36864},
    {"exposurebiasvalue", 37380},
    {"exposureindex", 41493},
    {"exposuremode", 41986},
    {"exposureprogram", 34850},
    {"exposuretime", 33434},
    {"flash", 37385},
    {"flashenergy", 41483},
    {"flashpixversion", 40960},
    {"fnumber", 33437},
    {"focallength", 37386},
    {"focallengthin35mmfilm", 41989},
    {"focalplaneresolutionunit", 41488},
    {"focalplanexresolution", 41486},
    {"focalplaneyresolution", 41487},
    {"gaincontrol", 41991},
    {"imageuniqueid", 42016},
    {"isospeedratings", 34855},
    {"lightsource", 37384},
    {"maxaperturevalue", 37381},
    {"meteringmode", 37383},
    {"pixelxdimension", 40962},
    {"pixelydimension", 40963},
    {"relatedsoundfile", 40964},
    {"saturation", 41993},
    {"scenecapturetype", 41990},
    {"sensingmethod", 41495},
    {"sharpness", 41994},
    {"shutterspeedvalue", 37377},
    {"spectralsensitivity", 34852},
    {"subjectdistance", 37382},
    {"subjectdistancerange", 41996},
    {"subjectlocation", 41492},
    {"whitebalance", 41987},
    // GPS
    {"gpsaltitude", 6},
    {"gpsaltituderef", 5},
    {"gpsdestbearing", 24},
    {"gpsdestbearingref", 23},
    {"gpsdestdistance", 26},
    {"gpsdestdistanceref", 25},
    {"gpsdestlatitude", 20},
    {"gpsdestlongitude", 22},
    {"gpsdifferential", 30},
    {"gpsdop", 11},
    {"gpsimgdirection", 17},
    {"gpsimgdirectionref", 16},
    {"gpslatituderef", 1},
    {"gpslatitude", 2},
    {"gpslongituderef", 3},
    {"gpslongitude", 4},
    {"gpsmapdatum", 18},
    {"gpsmeasuremode", 10},
    {"gpssatellites", 8},
    {"gpsspeed", 13},
    {"gpsspeedref", 12},
    {"gpsstatus", 9},
    {"gpstimestamp", 7},
    {"gpstrack", 15},
    {"gpstrackref", 14},
    // the reader's own
    {"lens", 50000},
    {"serialnumber", 50001},
};

// Exif, GPS and auxiliary properties read by element name.
const name_tag k_xmp_properties[] = {
    // text
    {"DateTimeOriginal", 36867},
    {"DateTimeDigitized", 36868},
    {"ExifVersion", 36864},
    {"FlashPixVersion", 40960},
    {"ImageUniqueID", 42016},
    {"RelatedSoundFile", 40964},
    {"SpectralSensitivity", 34852},
    {"GPSMapDatum", 18},
    {"GPSSatellites", 8},
    {"Lens", 50000},
    {"SerialNumber", 50001},
    // integer
    {"Flash", 37385},
    {"FocalLengthIn35mmFilm", 41989},
    {"PixelXDimension", 40962},
    {"PixelYDimension", 40963},
    // enumerated
    {"ColorSpace", 40961},
    {"Contrast", 41992},
    {"CustomRendered", 41985},
    {"ExposureMode", 41986},
    {"ExposureProgram", 34850},
    {"FocalPlaneResolutionUnit", 41488},
    {"GainControl", 41991},
    {"LightSource", 37384},
    {"MeteringMode", 37383},
    {"Saturation", 41993},
    {"SceneCaptureType", 41990},
    {"SensingMethod", 41495},
    {"Sharpness", 41994},
    {"SubjectDistanceRange", 41996},
    {"WhiteBalance", 41987},
    {"GPSAltitudeRef", 5},
    {"GPSDifferential", 30},
    // rational
    {"ApertureValue", 37378},
    {"CompressedBitsPerPixel", 37122},
    {"DigitalZoomRatio", 41988},
    {"ExposureIndex", 41493},
    {"ExposureTime", 33434},
    {"FlashEnergy", 41483},
    {"FNumber", 33437},
    {"FocalLength", 37386},
    {"FocalPlaneXResolution", 41486},
    {"FocalPlaneYResolution", 41487},
    {"MaxApertureValue", 37381},
    {"ShutterSpeedValue", 37377},
    {"SubjectDistance", 37382},
    {"GPSAltitude", 6},
    {"GPSDestBearing", 24},
    {"GPSDestDistance", 26},
    {"GPSDOP", 11},
    {"GPSImgDirection", 17},
    {"GPSSpeed", 13},
    {"GPSTrack", 15},
    // signed rational
    {"Brightness", 37379},
    {"ExposureBiasValue", 37380},
    // rational list
    {"GPSDestLatitude", 20},
    {"GPSDestLongitude", 22},
    {"GPSLatitude", 2},
    {"GPSLongitude", 4},
    {"GPSTimeStamp", 7},
    // integer list
    {"ComponentsConfiguration", 37121},
    {"ISOSpeedRatings", 34855},
    {"SubjectLocation", 41492},
    // reference
    {"GPSDestBearingRef", 23},
    {"GPSDestDistanceRef", 25},
    {"GPSImgDirectionRef", 16},
    {"GPSLatitudeRef", 1},
    {"GPSLongitudeRef", 3},
    {"GPSMeasureMode", 10},
    {"GPSSpeedRef", 12},
    {"GPSStatus", 9},
    {"GPSTrackRef", 14},
};

// A row lost from either table would make its name look unknown, with no other sign, so both sizes
// are fixed here and change with the rows.
static_assert(sizeof(k_keys) / sizeof(k_keys[0]) == 96, "96 key names");
static_assert(sizeof(k_xmp_properties) / sizeof(k_xmp_properties[0]) == 71, "71 XMP property names");

// Both lookups lower-case the name they are given, so the stored names must be lower case too. The
// key rows already are; the property rows keep their mixed spelling and need lower set. If a name
// came twice, the later row would win.
QHash<QString, int> build_table(const name_tag* rows, size_t n, bool lower)
{
    QHash<QString, int> table;
    for (size_t i = 0; i < n; ++i) {
        const QString name = QString::fromLatin1(rows[i].name);
        table.insert(lower ? name.toLower() : name, rows[i].tag);
    }
    return table;
}

const QHash<QString, int>& key_table()
{
    // Built on the first call and then shared, so each later lookup costs one hash search.
    static const QHash<QString, int> table = build_table(k_keys, sizeof(k_keys) / sizeof(k_keys[0]), false);
    return table;
}

// Returns 0 for an unknown name. That is unambiguous because no row maps to tag 0, though GPS has
// a tag with that number.
int xmp_property_tag(const QString& name)
{
    static const QHash<QString, int> table =
        build_table(k_xmp_properties, sizeof(k_xmp_properties) / sizeof(k_xmp_properties[0]), true);
    return table.value(name.toLower(), 0);
}

// The TIFF numbers that XMP reaches through the key table.
bool is_tiff_xmp_tag(int tag)
{
    // Any other number, including the 0 of an unknown name, gives false and sends walk_xmp to the
    // property table.
    switch (tag) {
    case 256:
    case 257:
    case 277: // integer
    case 258:
    case 301:
    case 530: // integer list
    case 259:
    case 262:
    case 274:
    case 284:
    case 296:
    case 531: // enumerated
    case 270:
    case 271:
    case 272:
    case 305:
    case 306:
    case 315:
    case 33432: // text
    case 282:
    case 283: // rational
    case 318:
    case 319:
    case 529:
    case 532: // rational list
        return true;
    default:
        return false;
    }
}

// Decimal only, and out is written only on success. A sign as in "-1" or a number above 4294967295
// fails, and the caller's value stays.
bool to_uint(const QString& text, quint32& out)
{
    bool ok = false;
    const uint v = text.toUInt(&ok, 10);
    if (ok)
        out = v;
    return ok;
}

// The signed counterpart, needed for values such as an exposure bias of "-1/3".
bool to_int(const QString& text, qint32& out)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok)
        out = v;
    return ok;
}

// "n/d" gives n over d; a text with one part, or with more than two, gives
// its first part over 1.
template <typename R, typename T, typename Convert>
bool parse_rational(const QString& text, R& out, Convert convert)
{
    // Splitting an empty text still gives one empty part, so parts[0] exists in every case and the
    // conversion then rejects it.
    const QStringList parts = text.split(QLatin1Char('/'));
    T num{}, den{};
    if (parts.size() == 2) {
        // Both parts are converted before out is touched, so a bad denominator cannot leave half a
        // fraction behind. A denominator of 0 is accepted: "1/0" is stored as it stands, and
        // whoever divides must test for it.
        if (!convert(parts[0], num) || !convert(parts[1], den))
            return false;
        out.numerator = num;
        out.denominator = den;
        return true;
    }
    // A whole number such as "8" becomes 8/1.
    if (!convert(parts[0], num))
        return false;
    out.numerator = num;
    out.denominator = 1;
    return true;
}

} // namespace

// Ignores case and returns 0 for a name that is not in the key table.
int class_image_metadata::tag_from_key(const QString& name)
{
    return key_table().value(name.toLower(), 0);
}

void class_image_metadata::read_xmp_packet(const QString& packet)
{
    QXmlStreamReader xml(packet);
    walk_xmp(xml);
}

void class_image_metadata::read_xmp_packet(QIODevice* packet)
{
    // The reader pulls the packet in small pieces and detects its encoding
    // (UTF-8 unless a byte-order mark says otherwise).
    QXmlStreamReader xml(packet);
    walk_xmp(xml);
}

void class_image_metadata::walk_xmp(QXmlStreamReader& xml)
{
    // Namespace processing is on, so names are local names without prefix.
    // Qt bounds entity expansion, so a packet cannot blow up in memory.
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndDocument)
            return;
        if (token == QXmlStreamReader::EndElement) {
            // The end of the wrapper ends the walk, so whatever follows it in the packet is not
            // read.
            if (xml.name() == QLatin1String("xmpmeta"))
                return;
            continue;
        }
        if (token != QXmlStreamReader::StartElement || xml.name() == QLatin1String("xmpmeta"))
            continue;
        // A copy is needed: the reader's name changes with the next token, and the value readers
        // compare the closing element with this one.
        const QString name = xml.name().toString();
        const int key = tag_from_key(name);
        // TIFF numbers come from the key table, the rest from the property table. "ImageWidth"
        // gives 256 by the first, "FNumber" gives 33437 by the second.
        const int tag = is_tiff_xmp_tag(key) ? key : xmp_property_tag(name);
        // Structural elements such as RDF or Description give 0. Nothing is consumed for them, so
        // the loop simply goes on to their children.
        if (tag != 0)
            read_xmp_property(xml, name, tag);
    }
}

// Each lookup gives a null member pointer when the tag is not of its kind, so the chain tries one
// kind after another and the first match reads the element. If none matches, the stream stays
// where it is.
void class_image_metadata::read_xmp_property(QXmlStreamReader& xml, const QString& name, int tag)
{
    if (number_member f = number_field(tag)) {
        xmp_read_uint_or_keep(xml, name, this->*f);
        // This runs even when the text was not a number, since the reader does not report failure;
        // the flash field then still holds its earlier value.
        if (tag == 37385)
            apply_flash_split();
        return;
    }
    // Filled in by code_field together with the member: it maps the raw number to what the field
    // stores.
    convert_fn convert = nullptr;
    if (code_member f = code_field(tag, convert)) {
        quint32 raw = 0;
        if (xmp_read_uint(xml, name, raw))
            this->*f = convert(int(raw));
        return;
    }
    if (text_member f = text_field(tag)) {
        const int date_bit = directory_date_bit(tag);
        // With the tag's bit set in directory_dates, the packet's text replaces the field only if
        // it passes is_exif_date_form. Without the bit, any text is taken.
        if (date_bit && (directory_dates & date_bit)) {
            QString text;
            if (xmp_read_text_checked(xml, name, text) && is_exif_date_form(text))
                this->*f = text;
            return;
        }
        xmp_read_text(xml, name, this->*f);
        return;
    }
    decode_fn decode = nullptr;
    if (code_member f = reference_field(tag, decode)) {
        QString text;
        // The text goes through a local first because the field holds a decoded number, not the
        // text itself.
        if (xmp_read_text_checked(xml, name, text))
            this->*f = decode(text);
        return;
    }
    if (rational_member f = rational_field(tag)) {
        xmp_read_rational(xml, name, this->*f);
        return;
    }
    if (srational_member f = srational_field(tag)) {
        xmp_read_signed_rational(xml, name, this->*f);
        return;
    }
    if (rational_list_member f = rational_list_field(tag)) {
        // Each coordinate's reference is the tag just below it, for example 1 for latitude 2.
        // Other lists, such as the time stamp with tag 7, get 0 and are read as plain fractions.
        const int reference_tag = tag == 2 ? 1 : tag == 4 ? 3 : tag == 20 ? 19 : tag == 22 ? 21 : 0;
        if (reference_tag)
            xmp_read_gps_coordinate(xml, name, this->*f, reference_tag);
        else
            xmp_read_rational_list(xml, name, this->*f);
        return;
    }
    if (list_member f = list_field(tag))
        xmp_read_uint_list(xml, name, this->*f);
}

// ---- value readers -----------------------------------------------------------

bool class_image_metadata::xmp_read_element_text(QXmlStreamReader& xml, const QString& name, QString& text)
{
    // The stream must stand on the element's start. An empty element has no characters and fails
    // here, so its field is kept. The token taken is not given back; the walk continues after it.
    if (xml.readNext() != QXmlStreamReader::Characters)
        return false;
    // Copied before the next readNext, which replaces the reader's current text.
    const QString value = xml.text().toString();
    // The text must be followed directly by the element's own end. A child element or a comment
    // after it makes the read fail.
    if (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != name)
        return false;
    text = value;
    return true;
}

// The result is dropped on purpose: on failure the helper has not touched the field.
void class_image_metadata::xmp_read_text(QXmlStreamReader& xml, const QString& name, QString& field)
{
    xmp_read_element_text(xml, name, field);
}

// The same read with its result passed on, for callers that test or decode the text before storing
// it.
bool class_image_metadata::xmp_read_text_checked(QXmlStreamReader& xml, const QString& name, QString& text)
{
    return xmp_read_element_text(xml, name, text);
}

bool class_image_metadata::xmp_read_uint(QXmlStreamReader& xml, const QString& name, quint32& out)
{
    QString text;
    return xmp_read_element_text(xml, name, text) && to_uint(text, out);
}

void class_image_metadata::xmp_read_uint_or_keep(QXmlStreamReader& xml, const QString& name, quint32& field)
{
    xmp_read_uint(xml, name, field);
}

void class_image_metadata::xmp_read_rational(QXmlStreamReader& xml, const QString& name,
                                             metadata_rational& field)
{
    QString text;
    metadata_rational r;
    if (xmp_read_element_text(xml, name, text) &&
        parse_rational<metadata_rational, quint32>(text, r, to_uint))
        field = r;
}

// Differs from the unsigned reader in its conversion, so "-1/3" gives -1 over 3.
void class_image_metadata::xmp_read_signed_rational(QXmlStreamReader& xml, const QString& name,
                                                    metadata_srational& field)
{
    QString text;
    metadata_srational r;
    if (xmp_read_element_text(xml, name, text) && parse_rational<metadata_srational, qint32>(text, r, to_int))
        field = r;
}

// Collects the item texts of one Seq. It returns true at the end of the Seq and leaves the
// property's own end element for the caller's walk, which ignores it.
bool class_image_metadata::xmp_read_sequence(QXmlStreamReader& xml, const QString& name, QStringList& items,
                                             QString* plain)
{
    items.clear();
    bool in_seq = false;
    QString text;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Appended, since the text may arrive in several pieces. White space before a Seq lands
        // here too but is never handed out, because plain is set only when there was no Seq.
        if (token == QXmlStreamReader::Characters && !in_seq) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name().compare(QLatin1String("seq"), Qt::CaseInsensitive) == 0) {
                in_seq = true;
                continue;
            }
            const QString item = xml.name().toString();
            // Hides the outer text, which gathers the property's own characters, so an item cannot
            // mix with them.
            QString text;
            // Items may have any element name. Another container, such as a Bag with children, is
            // also tried as an item and fails, because its text is not followed by its own end.
            if (!xmp_read_element_text(xml, item, text))
                return false;
            items.append(text);
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name().compare(QLatin1String("seq"), Qt::CaseInsensitive) == 0)
                return true;
            // The property closes without a sequence (a plain text value):
            // not a list, and the rest of the packet stays for the walk.
            if (!in_seq && xml.name() == name) {
                if (plain)
                    *plain = text;
                return false;
            }
        }
    }
    return true;
}

void class_image_metadata::xmp_read_uint_list(QXmlStreamReader& xml, const QString& name,
                                              QVector<quint32>& field)
{
    QStringList items;
    if (!xmp_read_sequence(xml, name, items))
        return;
    // Built aside so that the list is taken whole or not at all: "100" and "200" replace the
    // field, "100" and "x" leave it alone.
    QVector<quint32> list;
    list.reserve(items.size());
    for (const QString& item : items) {
        quint32 v = 0;
        if (!to_uint(item, v))
            return;
        list.append(v);
    }
    field = list;
}

void class_image_metadata::xmp_read_rational_list(QXmlStreamReader& xml, const QString& name,
                                                  QVector<metadata_rational>& field, QString* plain)
{
    QStringList items;
    if (!xmp_read_sequence(xml, name, items, plain))
        return;
    QVector<metadata_rational> list;
    for (const QString& item : items) {
        const QStringList parts = item.split(QLatin1Char('/'));
        // An item without exactly one slash is left out and reading goes on, whereas a part that
        // is not a number gives up the whole list and keeps the field.
        if (parts.size() != 2)
            continue;
        metadata_rational r;
        if (!to_uint(parts[0], r.numerator) || !to_uint(parts[1], r.denominator))
            return;
        list.append(r);
    }
    field = list;
}

void class_image_metadata::xmp_read_gps_coordinate(QXmlStreamReader& xml, const QString& name,
                                                   QVector<metadata_rational>& field, int reference_tag)
{
    QString plain;
    // Tries the list form first. A Seq is stored by this call and leaves plain empty, so the
    // function ends below; a plain text leaves the field alone and comes back in plain.
    xmp_read_rational_list(xml, name, field, &plain);
    QVector<metadata_rational> list;
    QString letter;
    if (plain.isEmpty() || !parse_gps_coordinate_text(plain, list, letter))
        return;
    field = list;
    decode_fn decode = nullptr;
    // Value and reference are set from the same text, so "51,30.5N" also replaces an earlier
    // reference with the decoded N.
    if (code_member ref = reference_field(reference_tag, decode))
        this->*ref = decode(letter);
}

namespace {

// A decimal number as a rational: as many fraction digits as the 32-bit
// numerator holds.
bool decimal_to_rational(const QString& text, metadata_rational& r)
{
    // Without a dot the fraction is empty, the loop below does not run, and "51" becomes 51/1.
    const int dot = text.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? text : text.left(dot);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    bool ok = false;
    quint64 numerator = whole.toULongLong(&ok);
    if (!ok || numerator > 0xFFFFFFFFu)
        return false;
    quint64 denominator = 1;
    for (const QChar c : fraction) {
        // Expects digits only, which the pattern in parse_gps_coordinate_text ensures; digitValue
        // gives -1 for anything else.
        const quint64 n = numerator * 10 + quint64(c.digitValue());
        // Digits that no longer fit are cut off, not rounded. "30.5" gives 305/10, while
        // "59.123456789" stops at 591234567/10000000, because one more digit would pass
        // 4294967295.
        if (n > 0xFFFFFFFFu || denominator * 10 > 0xFFFFFFFFu)
            break;
        numerator = n;
        denominator *= 10;
    }
    r.numerator = quint32(numerator);
    r.denominator = quint32(denominator);
    return true;
}

} // namespace

bool class_image_metadata::parse_gps_coordinate_text(const QString& text, QVector<metadata_rational>& list,
                                                     QString& letter)
{
    // Degrees and minutes are required, seconds are optional, and one hemisphere letter closes the
    // text. Only minutes and seconds may have a fraction.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,3}),(\\d{1,2}(?:\\.\\d+)?)(?:,(\\d{1,2}(?:\\.\\d+)?))?([NSEW])\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    // Seconds start as 0/1, so the short form still gives a valid third part: "51,30.5N" becomes
    // 51/1, 305/10, 0/1.
    metadata_rational degrees, minutes, seconds{0, 1};
    if (!decimal_to_rational(m.captured(1), degrees) || !decimal_to_rational(m.captured(2), minutes))
        return false;
    // The empty test is what detects missing seconds: the letter is group 4, so the last captured
    // index is 4 in both forms.
    if (m.lastCapturedIndex() >= 3 && !m.captured(3).isEmpty() &&
        !decimal_to_rational(m.captured(3), seconds))
        return false;
    // Three parts in each case, the size validate_gps_position asks for. The outputs are written
    // only once every part has converted.
    list = {degrees, minutes, seconds};
    letter = m.captured(4);
    return true;
}
