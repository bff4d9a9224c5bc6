// Pictures read for the screen's scale (class_picture): run at a scale of 1
// and, as its own test, of 2 (QT_SCALE_FACTOR).
#include "class_picture.h"
#include "test_paths.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// As a pixmap holds it (16-bit files lose their low bits there).
QImage argb(const QImage& image)
{
    // QImage's comparison needs equal formats, so both sides of a check go through here.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(pictures, the_lists_pictures_are_read_at_the_screens_scale_in_their_1x_size)
{
    // As the program runs (startup::set_application_attributes).
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The scale factor the process was started with; it decides which of the two files is expected
    // below.
    const qreal ratio = qApp->devicePixelRatio();
    for (const char* name : {"common/button_check_on", "common/button_check_off", "mail/mail_read",
                             "mail/mail_unread", "viewer/drop_down_off"}) {
        const QString base = td_test::dist_dir() + "/resource/pic/default/" + name;
        const QImage one(base + ".png"), two(base + "@2x.png");
        ASSERT_FALSE(one.isNull()) << name;
        // Checks the shipped files themselves: the @2x picture must have exactly twice the width
        // and height.
        ASSERT_EQ(two.size(), one.size() * 2) << name;
        const QPixmap picture = class_picture::pixmap(base + ".png");
        EXPECT_EQ(picture.devicePixelRatio(), ratio) << name;
        // Size over ratio is the laid-out size: 32x32 pixels at ratio 2 take the room of 16x16.
        EXPECT_EQ(picture.size() / picture.devicePixelRatio(), one.size()) << name << ": laid out as before";
        EXPECT_EQ(argb(picture.toImage()), argb(ratio >= 2 ? two : one)) << name;
    }
}

TEST(pictures, a_picture_without_a_2x_file_keeps_its_size_and_an_unreadable_one_is_null)
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage plain(10, 6, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::red);
    ASSERT_TRUE(plain.save(dir.filePath("plain.png")));
    const QPixmap picture = class_picture::pixmap(dir.filePath("plain.png"));
    // Holds both for 10x6 pixels at ratio 1 and for 20x12 at ratio 2; only the laid-out size is
    // fixed.
    EXPECT_EQ(picture.size() / picture.devicePixelRatio(), QSize(10, 6));

    EXPECT_TRUE(class_picture::pixmap(dir.filePath("missing.png")).isNull());
    // A .png name with other contents: the file exists, so this fails in decoding and not in
    // opening.
    QFile text(dir.filePath("text.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closed first so that the text is on disk when the picture is read.
    text.close();
    EXPECT_TRUE(class_picture::pixmap(text.fileName()).isNull());
}

} // namespace
