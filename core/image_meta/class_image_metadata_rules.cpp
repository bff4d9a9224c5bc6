// Entry checks: the expected type and count of every tag the reader stores
// (TIFF 6.0 baseline and extensions, Exif 2.2, GPS), and the GPS position check.
#include "class_image_metadata.h"

#include <algorithm>
#include <iterator>

namespace {

// Checks metadata entries by looking each tag up in a constant table of expected types and counts,
// and separately checks the GPS position already held in the record. The lookup is a binary
// search, so the table must stay in strict tag order, which is proved at compile time. A tag
// without a row passes with any type and count. Both checks answer with a bool, but an entry check
// sets an error only for the tags listed in the size table, while a failed position check sets one
// in each case.
constexpr quint16 k_integer = 0; // BYTE, SHORT or LONG
constexpr quint16 k_ascii = class_image_metadata::type_ascii;
constexpr quint16 k_rational = class_image_metadata::type_rational;
constexpr quint16 k_undefined = class_image_metadata::type_undefined;
constexpr quint16 k_srational = class_image_metadata::type_srational;
// GPS coordinates: RATIONAL as the standard says, or SRATIONAL as some phones
// write them.
constexpr quint16 k_coordinate = 0xFFFF;
// With this count a rule sets no exact number, and only the upper limits in validate_entry apply.
constexpr quint32 k_any = 0;

// The type is either a real TIFF type number, compared as it stands, or one of the markers
// k_integer and k_coordinate, which stand for a group of types.
struct entry_rule
{
    quint16 tag;
    quint16 type;
    // For text the count includes the closing NUL, as TIFF counts it, so a one-letter reference
    // has 2 and a date such as 2020:01:31 has 11.
    quint32 count;
};

// One number space for every IFD, sorted by tag.
constexpr entry_rule k_rules[] = {
    // GPS IFD (27 and 28 have no rule)
    {0, k_integer, 4},
    {1, k_ascii, 2},
    {2, k_coordinate, 3},
    {3, k_ascii, 2},
    {4, k_coordinate, 3},
    {5, k_integer, 1},
    {6, k_rational, 1},
    {7, k_rational, 3},
    {8, k_ascii, k_any},
    {9, k_ascii, 2},
    {10, k_ascii, 2},
    {11, k_rational, 1},
    {12, k_ascii, 2},
    {13, k_rational, 1},
    {14, k_ascii, 2},
    {15, k_rational, 1},
    {16, k_ascii, 2},
    {17, k_rational, 1},
    {18, k_ascii, k_any},
    {19, k_ascii, 2},
    {20, k_coordinate, 3},
    {21, k_ascii, 2},
    {22, k_coordinate, 3},
    {23, k_ascii, 2},
    {24, k_rational, 1},
    {25, k_ascii, 2},
    {26, k_rational, 1},
    {29, k_ascii, 11},
    {30, k_integer, 1},
    // TIFF
    {256, k_integer, 1},
    {257, k_integer, 1},
    {258, k_integer, k_any},
    {259, k_integer, 1},
    {262, k_integer, 1},
    {263, k_integer, 1},
    {264, k_integer, 1},
    {265, k_integer, 1},
    {266, k_integer, 1},
    {269, k_ascii, k_any},
    {270, k_ascii, k_any},
    {271, k_ascii, k_any},
    {272, k_ascii, k_any},
    {273, k_integer, k_any},
    {274, k_integer, 1},
    {277, k_integer, 1},
    {278, k_integer, 1},
    {279, k_integer, k_any},
    {280, k_integer, k_any},
    {281, k_integer, k_any},
    {282, k_rational, 1},
    {283, k_rational, 1},
    {284, k_integer, 1},
    {285, k_ascii, k_any},
    {286, k_rational, 1},
    {287, k_rational, 1},
    {288, k_integer, k_any},
    {289, k_integer, k_any},
    {290, k_integer, 1},
    {291, k_integer, k_any},
    {292, k_integer, 1},
    {293, k_integer, 1},
    {296, k_integer, 1},
    {297, k_integer, 2},
    {301, k_integer, k_any},
    {305, k_ascii, k_any},
    {306, k_ascii, k_any},
    {315, k_ascii, k_any},
    {316, k_ascii, k_any},
    {317, k_integer, 1},
    {318, k_rational, 2},
    {319, k_rational, 6},
    {320, k_integer, k_any},
    {321, k_integer, 2},
    {322, k_integer, 1},
    {323, k_integer, 1},
    {324, k_integer, k_any},
    {325, k_integer, k_any},
    {332, k_integer, 1},
    {333, k_ascii, k_any},
    {334, k_integer, 1},
    {336, k_integer, k_any},
    {337, k_ascii, k_any},
    {338, k_integer, k_any},
    {339, k_integer, k_any},
    {342, k_integer, 6},
    {529, k_rational, 3},
    {530, k_integer, 2},
    {531, k_integer, 1},
    {532, k_rational, k_any},
    {33432, k_ascii, k_any},
    // Exif IFD
    {33434, k_rational, 1},
    {33437, k_rational, 1},
    {34850, k_integer, 1},
    {34852, k_ascii, k_any},
    {34855, k_integer, k_any},
    {36864, k_undefined, 4},
    {36867, k_ascii, k_any},
    {36868, k_ascii, k_any},
    {37121, k_undefined, 4},
    {37122, k_rational, 1},
    {37377, k_srational, 1},
    {37378, k_rational, 1},
    {37379, k_srational, 1},
    {37380, k_srational, 1},
    {37381, k_rational, 1},
    {37382, k_rational, 1},
    {37383, k_integer, 1},
    {37384, k_integer, 1},
    {37385, k_integer, 1},
    {37386, k_rational, 1},
    {37396, k_integer, k_any},
    {37520, k_ascii, k_any},
    {37521, k_ascii, k_any},
    {37522, k_ascii, k_any},
    {40960, k_undefined, 4},
    {40961, k_integer, 1},
    {40962, k_integer, 1},
    {40963, k_integer, 1},
    {40964, k_ascii, 13},
    {41483, k_rational, 1},
    {41486, k_rational, 1},
    {41487, k_rational, 1},
    {41488, k_integer, 1},
    {41492, k_integer, 2},
    {41493, k_rational, 1},
    {41495, k_integer, 1},
    {41985, k_integer, 1},
    {41986, k_integer, 1},
    {41987, k_integer, 1},
    {41988, k_rational, 1},
    {41989, k_integer, 1},
    {41990, k_integer, 1},
    {41991, k_integer, 1},
    {41992, k_integer, 1},
    {41993, k_integer, 1},
    {41994, k_integer, 1},
    {41996, k_integer, 1},
    {42016, k_ascii, 33},
};

// Adding or removing a row means changing this number too. A row lost by accident would otherwise
// go unnoticed, because its tag would then pass validate_entry unchecked.
static_assert(std::size(k_rules) == 138, "one rule for every stored tag");

// Equal neighbours fail as well as descending ones, so a tag cannot have two rules, of which the
// lookup would find just the first.
constexpr bool rules_sorted()
{
    for (size_t i = 1; i < std::size(k_rules); ++i)
        if (k_rules[i - 1].tag >= k_rules[i].tag)
            return false;
    return true;
}
static_assert(rules_sorted(), "the lookup is a binary search");

const entry_rule* rule_for(quint16 tag)
{
    const entry_rule* end = std::end(k_rules);
    // Finds the first row whose tag is not below the one asked for. Tag 27 lands on the row for
    // 29, and a tag above 42016 lands on the end.
    const entry_rule* it = std::lower_bound(std::begin(k_rules), end, tag,
                                            [](const entry_rule& r, quint16 t) { return r.tag < t; });
    // The end must be ruled out before the row is read. The second test turns a near miss, such as
    // 29 for 27, into no rule.
    return it != end && it->tag == tag ? it : nullptr;
}

struct size_tag
{
    quint16 tag;
    int code;
    const char* text;
};

// Scanned from start to end, so these rows need no order.
const size_tag k_size_tags[] = {
    {256, class_image_metadata::error_image_width, "The image width is invalid."},
    {257, class_image_metadata::error_image_length, "The image length is invalid."},
    {40962, class_image_metadata::error_pixel_x_dimension, "The pixel X dimension is invalid."},
    {40963, class_image_metadata::error_pixel_y_dimension, "The pixel Y dimension is invalid."},
    {264, class_image_metadata::error_cell_width, "The cell width is invalid."},
    {265, class_image_metadata::error_cell_length, "The cell length is invalid."},
    {322, class_image_metadata::error_tile_width, "The tile width is invalid."},
    {323, class_image_metadata::error_tile_length, "The tile length is invalid."},
};

} // namespace

// The value matters only for tags in k_size_tags; for the others the verdict rests on type and
// count alone.
bool class_image_metadata::validate_entry(quint16 tag, quint16 type, quint32 count, quint32 value)
{
    bool ok = true;
    if (const entry_rule* rule = rule_for(tag)) {
        // One mismatch test for each kind of rule: any integer type, either rational type, or
        // exactly the named type. For tag 2 both RATIONAL and SRATIONAL pass, while for tag 6 only
        // RATIONAL does.
        if (rule->type == k_integer      ? !is_integer_type(type)
            : rule->type == k_coordinate ? type != k_rational && type != k_srational
                                         : type != rule->type)
            ok = false;
        if (rule->count != k_any && count != rule->count)
            ok = false;
        // Where the rule has k_any this is the only limit on the count, and text has its own
        // maximum.
        if (count > (rule->type == k_ascii ? max_ascii_count : max_value_count))
            ok = false;
    }
    for (const size_tag& s : k_size_tags) {
        // A size of 0 is refused even when type and count fit: tag 256 as one SHORT with value 0
        // fails here. A wrong type or count gives the same error.
        if (s.tag == tag && (value == 0 || !ok)) {
            set_error(s.code, QString::fromLatin1(s.text));
            // Needed for the zero value, where the rule itself had passed.
            ok = false;
        }
    }
    return ok;
}

// Stops at the first problem, so one call reports one error. Both references are tested before
// either coordinate.
bool class_image_metadata::validate_gps_position()
{
    if (gps_latitude_ref != 1 && gps_latitude_ref != 2) {
        set_error(error_gps_latitude_ref, QStringLiteral("The GPS latitude reference is invalid."));
        return false;
    }
    if (gps_longitude_ref != 1 && gps_longitude_ref != 2) {
        set_error(error_gps_longitude_ref, QStringLiteral("The GPS longitude reference is invalid."));
        return false;
    }
    struct axis
    {
        // A reference to the record's own list, so nothing is copied; the axis lives no longer
        // than this call.
        const QVector<metadata_rational>& dms;
        int code;
        const char* name;
    };
    const axis axes[] = {{gps_latitude, error_gps_latitude, "latitude"},
                         {gps_longitude, error_gps_longitude, "longitude"}};
    static const char* const parts[] = {"degrees", "minutes", "seconds"};
    for (const axis& a : axes) {
        // Must come before the loop, which indexes three elements without a further test.
        if (a.dms.size() != 3) {
            set_error(a.code, QStringLiteral("The GPS %1 is invalid.").arg(QLatin1String(a.name)));
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            // A zero denominator has no value to divide out. A zero numerator is fine: 0/1 seconds
            // passes, 0/0 does not.
            if (a.dms[i].denominator == 0) {
                // Names the axis and the part, for example "The GPS latitude minutes is invalid."
                set_error(a.code, QStringLiteral("The GPS %1 %2 is invalid.")
                                      .arg(QLatin1String(a.name), QLatin1String(parts[i])));
                return false;
            }
        }
    }
    return true;
}
