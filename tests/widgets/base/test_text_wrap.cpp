// Wrapped texts break between words at every width: never inside a katakana
// word, a number's unit, a hyphenated word or a sentence's closing word, and
// the joiners that keep them whole take no room and leave the text as read.
#include "class_text_wrap.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The lines a word-wrapped text takes at width, as a wrapped label lays it out.
QStringList lines_at(const QString& text, int width)
{
    QTextLayout layout(text, QFont());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QStringList out;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        out << class_text_wrap::plain(text.mid(line.textStart(), line.textLength())).trimmed();
    }
    layout.endLayout();
    return out;
}

} // namespace

TEST(text_wrap, a_wrapped_text_breaks_only_between_words_at_every_width)
{
    const struct
    {
        const char* text;
        QStringList whole; // each on one line, at any width
    } cases[] = {
        {"平均速度:4.56km/h", {"4.56km/h"}},
        {"消費カロリー:0.00kcal", {"カロリー", "0.00kcal"}},
        {"(Larkspan以外の場合はメールアドレスを設定してください)", {"メールアドレス", "ください"}},
        {"正在從裝置讀取，請稍候。", {"稍候"}},
        {"Press Add to set a geo-fence, or input E-mail.", {"geo-fence", "E-mail"}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString kept = class_text_wrap::keep_words(text);
        EXPECT_EQ(class_text_wrap::plain(kept), text);
        EXPECT_EQ(QFontMetrics(QFont()).horizontalAdvance(kept),
                  QFontMetrics(QFont()).horizontalAdvance(text))
            << c.text << ": the joiners take no room";
        for (int width = 10; width <= 400; width += 3) {
            const QStringList lines = lines_at(kept, width);
            for (const QString& word : c.whole) {
                bool on_one_line = false;
                for (const QString& line : lines)
                    on_one_line = on_one_line || line.contains(word);
                EXPECT_TRUE(on_one_line) << c.text << " at " << width << " px: " << word.toStdString()
                                         << " broken in " << lines.join(" | ").toStdString();
            }
        }
    }
    // Rich text keeps its tags as they are.
    EXPECT_EQ(class_text_wrap::keep_words(QStringLiteral("<p>km/h</p>")), QStringLiteral("<p>km/h</p>"));
}
