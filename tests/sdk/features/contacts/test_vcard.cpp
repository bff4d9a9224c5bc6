// The vCard 2.1 codec of the contacts object: what it writes, what it reads back,
// and what a line break inside a field can no longer do.
#include "class_bl_contact_diag_base.h"

#include <gtest/gtest.h>

namespace {

using map = QMultiMap<QString, QString>;

// Frames the given property lines the way the writer is expected to: BEGIN and VERSION before
// them, END after, CRLF between lines and after the last one.
QByteArray vcard(const QStringList& lines)
{
    return (QStringList{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:2.1")} + lines +
            QStringList{QStringLiteral("END:VCARD")})
               .join(QStringLiteral("\r\n"))
               .toUtf8() +
           "\r\n";
}

QMultiMap<QString, QString> address(const char* street, const char* city, const char* province,
                                    const char* postcode, const char* country)
{
    map a;
    a.insert(QStringLiteral("STREET"), QString::fromUtf8(street));
    a.insert(QStringLiteral("CITY"), QString::fromUtf8(city));
    a.insert(QStringLiteral("PROVINCE"), QString::fromUtf8(province));
    a.insert(QStringLiteral("POSTCODE"), QString::fromUtf8(postcode));
    a.insert(QStringLiteral("COUNTRY"), QString::fromUtf8(country));
    return a;
}

} // namespace

// Whole cards are compared, so order, separators and line ends all count. The same out is passed
// each time, so the encoder has to replace its contents and not add to them.
TEST(vcard, writing)
{
    const class_bl_contact_diag_base codec;
    QByteArray out;

    class_contact empty;
    ASSERT_EQ(codec.encode_contact_vcard_file(empty, out), 0);
    EXPECT_EQ(out, QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nEND:VCARD\r\n"));

    class_contact given;
    given.names.insert(QStringLiteral("GIVENNAME"), QStringLiteral("given"));
    codec.encode_contact_vcard_file(given, out);
    EXPECT_EQ(out, vcard({QStringLiteral("N;CHARSET=UTF-8:;given")}));

    class_contact full;
    full.names.insert(QStringLiteral("FAMILYNAME"), QString::fromUtf8("山田"));
    full.names.insert(QStringLiteral("GIVENNAME"), QString::fromUtf8("花子"));
    full.phones.insert(QStringLiteral("TEL;HOME;VOICE"), QStringLiteral("0311112222"));
    // QMultiMap returns the last inserted value of a key first, so 09000000002 is written before
    // 09000000001. An encoder that looked the value up by key would write the newest number twice.
    full.phones.insert(QStringLiteral("TEL;CELL"), QStringLiteral("09000000001"));
    full.phones.insert(QStringLiteral("TEL;CELL"), QStringLiteral("09000000002"));
    full.emails.insert(QStringLiteral("EMAIL;HOME;INTERNET"), QStringLiteral("h@example.jp"));
    full.addresses.insert(QStringLiteral("ADR;HOME"),
                          address("丸の内1-1", "千代田区", "東京都", "100-0005", "日本"));
    // An address with one part still takes its full seven places: two unused, an empty street,
    // Osaka, then empty province, postcode and country, which gives ;;;Osaka;;; on the line.
    map partial;
    partial.insert(QStringLiteral("CITY"), QStringLiteral("Osaka"));
    full.addresses.insert(QStringLiteral("ADR"), partial);
    codec.encode_contact_vcard_file(full, out);
    // Keys in ascending order; both numbers under one key are written, each its own.
    EXPECT_EQ(QString::fromUtf8(out),
              QString::fromUtf8(vcard(
                  {QString::fromUtf8("N;CHARSET=UTF-8:山田;花子"), QStringLiteral("TEL;CELL:09000000002"),
                   QStringLiteral("TEL;CELL:09000000001"), QStringLiteral("TEL;HOME;VOICE:0311112222"),
                   QStringLiteral("EMAIL;HOME;INTERNET:h@example.jp"),
                   QStringLiteral("ADR;CHARSET=UTF-8:;;;Osaka;;;"),
                   QString::fromUtf8("ADR;HOME;CHARSET=UTF-8:;;丸の内1-1;千代田区;東京都;100-0005;日本")})));
    EXPECT_FALSE(out.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
}

// A line break inside a value or key would end the line and start a property of its own.
TEST(vcard, a_line_break_inside_a_field_cannot_add_a_property)
{
    const class_bl_contact_diag_base codec;
    class_contact c;
    c.location = MEMORY_LOCATION_ME;
    // Breaks of each kind go into the fields: CRLF, LF and CR in the names, CRLF in the phone
    // number and the street, LF in the email key.
    c.names.insert(QStringLiteral("FAMILYNAME"), QStringLiteral("Evil\r\nTEL;CELL:0990000000"));
    c.names.insert(QStringLiteral("GIVENNAME"), QStringLiteral("A\nB\rC"));
    c.phones.insert(QStringLiteral("TEL;CELL"), QStringLiteral("123\r\nEMAIL;WORK;INTERNET:x@evil"));
    c.emails.insert(QStringLiteral("EMAIL;WORK;INTERNET\nTEL;FAX"), QStringLiteral("w@example.jp"));
    map adr = address("1\r\nEND:VCARD", "c", "p", "z", "n");
    c.addresses.insert(QStringLiteral("ADR;WORK"), adr);
    QByteArray out;
    codec.encode_contact_vcard_file(c, out);

    const QList<QByteArray> lines = out.split('\n');
    // BEGIN, VERSION, N, TEL, EMAIL, ADR and END are the seven lines. One more would mean that a
    // break got through.
    ASSERT_EQ(lines.size(), 8) << out.constData(); // 7 lines and the empty rest after the last
    for (const QByteArray& line : lines.mid(0, 7)) {
        EXPECT_TRUE(line.endsWith('\r'));
        EXPECT_FALSE(line.chopped(1).contains('\r'));
    }
    EXPECT_EQ(out.count("END:VCARD"), 2) << "the injected text stays inside its value";
    EXPECT_TRUE(out.endsWith("\r\nEND:VCARD\r\n"));

    class_contact back;
    back.location = MEMORY_LOCATION_ME;
    codec.decode_contact_vcard_file(back, out);
    EXPECT_EQ(back.phones.size(), 1) << "no phone smuggled in through the name";
    // The CRLF pair turns into one space, and the rest stays in the phone number as plain text.
    EXPECT_EQ(back.phones.value(QStringLiteral("TEL;CELL")),
              QStringLiteral("123 EMAIL;WORK;INTERNET:x@evil"));
    // The address injected through the phone must not appear as an email. The value is checked
    // along with the key, because the contact's own email line may be stored under this same key.
    EXPECT_FALSE(back.emails.contains(QStringLiteral("EMAIL;WORK;INTERNET")) &&
                 back.emails.value(QStringLiteral("EMAIL;WORK;INTERNET")) == QStringLiteral("x@evil"));
}

// Feeds the reader one line at a time into a fresh contact. The memory matters as well as the
// text, so each row names a location number.
TEST(vcard, reading_lines)
{
    const class_bl_contact_diag_base codec;
    struct row
    {
        const char* line;
        int location;
        const char* field; // names, phones, emails
        const char* key;
        const char* value; // nullptr: nothing stored in that field
    };
    // For family;given, locations 2 and 4 store an empty family name. Location 1 turns the word
    // null into an empty one, location 0 keeps it. A name without a semicolon fills both fields.
    // Some keys are normalised: TEL;WORK becomes TEL;WORK;VOICE, and EMAIL;INTERNET;X becomes
    // EMAIL;INTERNET;INTERNET. Matching is case-sensitive, and TEL;CELL;VOICE, a plain TEL or an
    // email with a single parameter stores nothing.
    const row rows[] = {
        {"N;CHARSET=UTF-8:family;given", 2, "names", "FAMILYNAME", ""},
        {"N;CHARSET=UTF-8:family;given", 2, "names", "GIVENNAME", "given"},
        {"N;CHARSET=UTF-8:family;given", 4, "names", "FAMILYNAME", ""},
        {"N;CHARSET=UTF-8:null;given", 1, "names", "FAMILYNAME", ""},
        {"N;CHARSET=UTF-8:null;given", 0, "names", "FAMILYNAME", "null"},
        {"N;CHARSET=UTF-8:solo", 1, "names", "FAMILYNAME", "solo"},
        {"N;CHARSET=UTF-8:solo", 1, "names", "GIVENNAME", "solo"},
        {"N;CHARSET=UTF-8:田中;一郎;;;", 1, "names", "GIVENNAME", "一郎"},
        {"TEL;CELL;HOME:0901", 1, "phones", "TEL;CELL;HOME", "0901"},
        {"TEL;CELL;WORK:0902", 1, "phones", "TEL;CELL;WORK", "0902"},
        {"TEL;CELL:0903", 1, "phones", "TEL;CELL", "0903"},
        {"TEL;FAX;HOME:0904", 1, "phones", "TEL;FAX;HOME", "0904"},
        {"TEL;FAX:0905", 1, "phones", "TEL;FAX", "0905"},
        {"TEL;HOME;ANYTHING:0906", 1, "phones", "TEL;HOME;VOICE", "0906"},
        {"TEL;WORK:0907", 1, "phones", "TEL;WORK;VOICE", "0907"},
        {"TEL;PAGER:0908", 1, "phones", nullptr, nullptr},
        {"TEL:0909", 1, "phones", nullptr, nullptr},
        {"TEL;CELL;VOICE:0910", 1, "phones", nullptr, nullptr},
        {"tel;CELL:0911", 1, "phones", nullptr, nullptr},
        {"EMAIL;WORK;INTERNET:w@example.jp", 1, "emails", "EMAIL;WORK;INTERNET", "w@example.jp"},
        {"EMAIL;CELL;INTERNET:c@example.jp", 1, "emails", "EMAIL;CELL;INTERNET", "c@example.jp"},
        {"EMAIL;INTERNET;X:i@example.jp", 1, "emails", "EMAIL;INTERNET;INTERNET", "i@example.jp"},
        {"EMAIL;INTERNET:one@example.jp", 1, "emails", nullptr, nullptr},
        {"BEGIN:VCARD", 1, "names", nullptr, nullptr},
        {"NOTE;CHARSET=UTF-8:a note", 1, "names", nullptr, nullptr},
    };
    for (const row& r : rows) {
        class_contact c;
        c.location = MEMORY_LOCATION(r.location);
        codec.get_contact_infor_from_str(c, QString::fromUtf8(r.line));
        const map& m = QByteArray(r.field) == "names"    ? c.names
                       : QByteArray(r.field) == "phones" ? c.phones
                                                         : c.emails;
        // A rejected line must leave names, phones and emails all empty, so a number filed under
        // another field is caught too.
        if (!r.value) {
            EXPECT_TRUE(c.names.isEmpty() && c.phones.isEmpty() && c.emails.isEmpty()) << r.line;
            continue;
        }
        // value() returns an empty string for an absent key as well, so the rows that expect an
        // empty family name need this check to prove that the key was stored.
        EXPECT_TRUE(m.contains(QString::fromUtf8(r.key))) << r.line;
        EXPECT_EQ(m.value(QString::fromUtf8(r.key)), QString::fromUtf8(r.value)) << r.line;
    }
}

// An address value of seven pieces is stored, one of four or eight is not. The contact is shared
// by all the lines, so each size below counts what has been stored so far.
TEST(vcard, reading_addresses)
{
    const class_bl_contact_diag_base codec;
    class_contact c;
    codec.get_contact_infor_from_str(
        c, QStringLiteral("ADR;WORK;CHARSET=UTF-8:;;street;city;province;postcode;country"));
    ASSERT_EQ(c.addresses.size(), 1);
    EXPECT_EQ(c.addresses.value(QStringLiteral("ADR;WORK")),
              address("street", "city", "province", "postcode", "country"));

    codec.get_contact_infor_from_str(
        c, QStringLiteral("ADR;WORK;CHARSET=UTF-8:;;street;city;province;postcode;country;"));
    EXPECT_EQ(c.addresses.size(), 1) << "eight pieces store nothing";
    codec.get_contact_infor_from_str(c, QStringLiteral("ADR;WORK;CHARSET=UTF-8:;;street;city"));
    EXPECT_EQ(c.addresses.size(), 1) << "four pieces store nothing";
    // The value has its seven pieces, but HOME is followed by the colon and no further parameter,
    // so the address lands under plain ADR. With CHARSET after it, as further down, the same type
    // gives ADR;HOME.
    codec.get_contact_infor_from_str(c, QStringLiteral("ADR;HOME:po;ext;s;c;p;z;n"));
    EXPECT_TRUE(c.addresses.contains(QStringLiteral("ADR"))) << "a type without a further parameter";
    codec.get_contact_infor_from_str(c, QStringLiteral("ADR;PARCEL;CHARSET=UTF-8:;;s;c;p;z;n"));
    EXPECT_EQ(c.addresses.size(), 2) << "an unknown type stores nothing";
    codec.get_contact_infor_from_str(c, QStringLiteral("ADR;HOME;CHARSET=UTF-8:;;s;c;p;z;n"));
    EXPECT_TRUE(c.addresses.contains(QStringLiteral("ADR;HOME")));

    // The separators of ;a;;b; stand at 0, 2, 3 and 5. They are numbered from zero, so number 2 is
    // at 3, and number 4 does not exist and gives -1.
    EXPECT_EQ(class_bl_contact_diag_base::find_comma_total(QStringLiteral(";a;;b;"), QStringLiteral(";")), 4);
    EXPECT_EQ(
        class_bl_contact_diag_base::find_comma_position(QStringLiteral(";a;;b;"), 2, QStringLiteral(";")), 3);
    EXPECT_EQ(
        class_bl_contact_diag_base::find_comma_position(QStringLiteral(";a;;b;"), 4, QStringLiteral(";")),
        -1);
    // The result is everything before the numbered separator, earlier ones included: number 1 in
    // a;b;c stands at 3, which leaves a;b. There is no number 2, so the second call gives an empty
    // string.
    EXPECT_EQ(
        class_bl_contact_diag_base::find_str_before_comma(QStringLiteral("a;b;c"), 1, QStringLiteral(";")),
        QStringLiteral("a;b"));
    EXPECT_EQ(
        class_bl_contact_diag_base::find_str_before_comma(QStringLiteral("a;b;c"), 2, QStringLiteral(";")),
        QString());
}

// What the codec writes it reads back, non-ASCII text included, whatever the locale.
TEST(vcard, round_trip)
{
    const class_bl_contact_diag_base codec;
    class_contact c;
    c.location = MEMORY_LOCATION_ME;
    c.names.insert(QStringLiteral("FAMILYNAME"), QString::fromUtf8("Müller-山田"));
    c.names.insert(QStringLiteral("GIVENNAME"), QString::fromUtf8("Zoë 花子 😀"));
    // Each key here is a form the reader must give back unchanged. One that it rewrites, such as
    // TEL;WORK, would not compare equal after the trip.
    const char* tel_keys[] = {"TEL;CELL",     "TEL;CELL;HOME", "TEL;CELL;WORK",  "TEL;FAX",
                              "TEL;FAX;HOME", "TEL;FAX;WORK",  "TEL;HOME;VOICE", "TEL;WORK;VOICE"};
    // One counter runs through phones and mails, 0 to 7 and then 8 to 11, so each value is
    // different and two swapped entries would show.
    int n = 0;
    for (const char* k : tel_keys)
        c.phones.insert(QString::fromLatin1(k), QStringLiteral("0900000%1").arg(n++));
    const char* mail_keys[] = {"EMAIL;CELL;INTERNET", "EMAIL;HOME;INTERNET", "EMAIL;WORK;INTERNET",
                               "EMAIL;INTERNET;INTERNET"};
    for (const char* k : mail_keys)
        c.emails.insert(QString::fromLatin1(k), QStringLiteral("user%1@example.jp").arg(n++));
    c.addresses.insert(QStringLiteral("ADR"), address("s0", "c0", "p0", "z0", "n0"));
    c.addresses.insert(QStringLiteral("ADR;HOME"),
                       address("梅田4-5-6", "北区", "大阪府", "530-0001", "日本"));
    c.addresses.insert(QStringLiteral("ADR;WORK"), address("s2", "c2", "p2", "z2", "n2"));

    QByteArray text;
    codec.encode_contact_vcard_file(c, text);
    class_contact back;
    // The location has to be set before decoding, because the reader treats the family name by
    // memory; with location 2 it would come back empty and the names would differ.
    back.location = MEMORY_LOCATION_ME;
    codec.decode_contact_vcard_file(back, text);
    EXPECT_EQ(back.names, c.names);
    EXPECT_EQ(back.phones, c.phones);
    EXPECT_EQ(back.emails, c.emails);
    EXPECT_EQ(back.addresses, c.addresses);

    // Lines ended by LF alone read the same.
    class_contact lf;
    lf.location = MEMORY_LOCATION_ME;
    codec.decode_contact_vcard_file(lf, QByteArray(text).replace("\r\n", "\n"));
    EXPECT_EQ(lf.phones, c.phones);
}
