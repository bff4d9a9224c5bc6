// The photo dialog: paging without wrap, the counter and title, fitting a picture
// into the content area, a photo that does not load, full screen and closing.
#include "class_program_dir.h"
#include "class_style_sheet.h"
#include "dialog_photo_show.h"
#include "photo_maker.h"
#include "test_events.h"
#include "test_paths.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder of generated pictures, while the dialog's resources come
// from the build's program folder. The helpers reach the dialog's widgets by object name, so the
// tests see what a user would see.
class photo_dialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        class_program_dir::set_path(td_test::dist_dir());
        // An empty result from run means convert succeeded. A failed assertion here ends SetUp,
        // and gtest then skips the test body.
        for (const auto& p : photos) {
            const QString error = photo_test::run(
                QStringLiteral("convert"),
                {QStringLiteral("-size"), p.second, QStringLiteral("xc:#4070b0"), dir.filePath(p.first)});
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        }
        // The file starts with the JPEG signature FF D8 but holds no image data, so it exists and
        // can be opened, yet cannot be decoded. It is closed, and so written out, when SetUp
        // returns.
        QFile broken(dir.filePath("broken.jpg"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("\xff\xd8 no picture here");
    }
    // The program path is static and outlives the test, so it is cleared for the next one.
    void TearDown() override { class_program_dir::set_path(QString()); }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Gives null when the dialog has no child of that type and object name, so a widget renamed in
    // the dialog must be renamed in these tests too.
    template <typename T>
    T* child(const dialog_photo_show& d, const char* name) const
    {
        return d.findChild<T*>(QLatin1String(name));
    }
    QString tip(const dialog_photo_show& d) const { return child<QLabel>(d, "lb_imageTip")->text(); }
    QString title(const dialog_photo_show& d) const { return child<QLabel>(d, "lb_title")->text(); }
    // Relative to the label's parent, the content area, not to the window: the title bar's 48
    // pixels are not in y.
    QRect picture(const dialog_photo_show& d) const { return child<QLabel>(d, "lb_img")->geometry(); }
    void click(const dialog_photo_show& d, const char* button) const
    {
        QTest::mouseClick(child<QPushButton>(d, button), Qt::LeftButton);
    }

    QTemporaryDir dir;
    // One picture smaller than the area, one limited by its width and one by its height. The
    // second dot in the first name shows where the title is cut.
    const QList<QPair<QString, QString>> photos = {
        {"img_001.final.jpg", "300x200"}, {"wide.jpg", "2520x1000"}, {"tall.tif", "200x1400"}};
};

} // namespace

TEST_F(photo_dialog, pages_through_the_photos_and_fits_each_into_the_area)
{
    dialog_photo_show d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Every rectangle below follows from this size: less the 48 pixel title bar, the content area
    // is 640 x 350, and a margin of 5 on each side leaves 630 x 340 for a picture.
    EXPECT_EQ(d.size(), QSize(640, 398));
    d.set_photo_list({path("img_001.final.jpg"), path("wide.jpg"), path("tall.tif")});
    EXPECT_EQ(tip(d), "1/3");
    EXPECT_EQ(title(d), "img_001");
    // x = (640 - 300) / 2 = 170 and y = (350 - 200) / 2 = 75.
    EXPECT_EQ(picture(d), QRect(170, 75, 300, 200)) << "never enlarged, centred";

    click(d, "btn_pre");
    EXPECT_EQ(d.current_index(), 0) << "no wrap at the first";
    click(d, "btn_next");
    EXPECT_EQ(tip(d), "2/3");
    EXPECT_EQ(title(d), "wide");
    EXPECT_EQ(picture(d), QRect(5, 50, 630, 250)) << "scaled by 0.25";
    click(d, "btn_next");
    EXPECT_EQ(tip(d), "3/3");
    // The width is 200 * 340 / 1400 = 48.57, cut to 48, and x = (640 - 48) / 2 = 296.
    EXPECT_EQ(picture(d), QRect(296, 5, 48, 340)) << "scaled by 340 / 1400";
    click(d, "btn_next");
    EXPECT_EQ(tip(d), "3/3") << "no wrap at the last";

    // A larger window: the area, the buttons and the picture follow.
    d.resize(1000, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QWidget>(d, "wg_content")->geometry(), QRect(0, 48, 1000, 552));
    EXPECT_EQ(child<QWidget>(d, "wg_title")->geometry(), QRect(0, 0, 1000, 48));
    // The buttons are placed in window coordinates, centred on the content area: 48 + (552 - 80) /
    // 2 = 284. Each keeps 20 pixels from its side, so the right one starts at 1000 - 20 - 80 =
    // 900.
    EXPECT_EQ(child<QPushButton>(d, "btn_pre")->geometry(), QRect(20, 284, 80, 80));
    EXPECT_EQ(child<QPushButton>(d, "btn_next")->geometry(), QRect(900, 284, 80, 80));
    // The height is now 552 - 10 = 542, the width 200 * 542 / 1400 = 77.4, cut to 77, and x =
    // (1000 - 77) / 2, cut to 461.
    EXPECT_EQ(picture(d), QRect(461, 5, 77, 542));

    // An empty list changes nothing.
    d.set_photo_list({});
    EXPECT_EQ(tip(d), "3/3");
    EXPECT_EQ(d.current_index(), 2);
}

TEST_F(photo_dialog, a_photo_that_does_not_load_shows_the_placeholder)
{
    dialog_photo_show d;
    d.show();
    // A photo that loads comes first, so a picture left over from it would show up as a wrong
    // size. No file named gone.jpg is ever made.
    d.set_photo_list({path("wide.jpg"), path("broken.jpg"), path("gone.jpg")});
    const QImage placeholder(td_test::dist_dir() +
                             QStringLiteral("/resource/pic/default/viewer/picture.png"));
    ASSERT_FALSE(placeholder.isNull());
    for (const char* name : {"broken", "gone"}) {
        click(d, "btn_next");
        EXPECT_EQ(title(d), QLatin1String(name));
        EXPECT_EQ(d.image_size(), placeholder.size()) << name << ": not the photo before";
        // The pixmap may hold its pixels in another format than the file's image, so it is
        // converted before the two are compared.
        EXPECT_EQ(child<QLabel>(d, "lb_img")
                      ->pixmap(Qt::ReturnByValue)
                      .toImage()
                      .convertToFormat(placeholder.format()),
                  placeholder)
            << name;
    }
}

TEST_F(photo_dialog, one_photo_full_screen_and_closing)
{
    dialog_photo_show d;
    d.show();
    d.set_photo_list({path("img_001.final.jpg")});
    EXPECT_EQ(tip(d), "1/1");
    click(d, "btn_next");
    click(d, "btn_pre");
    EXPECT_EQ(tip(d), "1/1");

    QString max_style, normal_style;
    ASSERT_TRUE(class_style_sheet::read(
        td_test::dist_dir() + QStringLiteral("/resource/skin/default/viewer/button_max_max.qss"), max_style));
    ASSERT_TRUE(class_style_sheet::read(
        td_test::dist_dir() + QStringLiteral("/resource/skin/default/viewer/button_max_normal.qss"),
        normal_style));
    auto* btn_max = child<QPushButton>(d, "btn_max");
    EXPECT_EQ(btn_max->styleSheet(), normal_style);
    click(d, "btn_max");
    EXPECT_TRUE(d.isFullScreen());
    EXPECT_TRUE(d.is_maximised());
    EXPECT_EQ(btn_max->styleSheet(), max_style);
    click(d, "btn_max");
    EXPECT_FALSE(d.isFullScreen());
    EXPECT_FALSE(d.is_maximised());
    EXPECT_EQ(btn_max->styleSheet(), normal_style);

    // Without the style files the flag still follows the window, also when something
    // else changes its state.
    QTemporaryDir bare;
    // From here the dialog finds no style files, as the folder is empty.
    class_program_dir::set_path(bare.path());
    click(d, "btn_max");
    EXPECT_TRUE(d.is_maximised());
    EXPECT_EQ(btn_max->styleSheet(), normal_style) << "kept as it was";
    // Leaves full screen without the button, so the flag can only follow from the window's own
    // state change.
    d.showNormal();
    EXPECT_FALSE(d.is_maximised());
    click(d, "btn_max");
    EXPECT_TRUE(d.is_maximised());

    // The close button closes it, and so does Escape, as the close button.
    int result = -1;
    QObject::connect(&d, &QDialog::finished, [&](int r) { result = r; });
    click(d, "btn_close");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(result, int(QDialog::Rejected));
    EXPECT_FALSE(d.is_maximised());
    d.show();
    // Full screen again, so that Escape too has a flag to reset.
    click(d, "btn_max");
    result = -1;
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(result, int(QDialog::Rejected));
    EXPECT_FALSE(d.is_maximised());
}

namespace {

// A JPEG whose frame header claims width x height, made from a small real one: the
// scan data is that of 16 x 16 pixels.
QByteArray jpeg_claiming(int width, int height)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "JPG");
    // FF C0 marks a baseline frame header. Without one the result is empty, and the size check in
    // the test below fails.
    const int sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0)
        return QByteArray();
    // FF C0, length (2), precision (1), height (2), width (2).
    bytes[sof + 5] = char(height >> 8);
    // Sizes are stored high byte first: 30000 is 0x7530, written as 75 30.
    bytes[sof + 6] = char(height & 0xff);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xff);
    return bytes;
}

} // namespace

TEST_F(photo_dialog, a_photo_is_decoded_no_larger_than_the_screen_and_a_huge_one_not_at_all)
{
    QFile huge(path("huge.jpg"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(jpeg_claiming(30000, 30000));
    huge.close();
    // Reads the size from the header alone, which proves the forged size is seen before the dialog
    // is tried.
    ASSERT_EQ(QImageReader(path("huge.jpg")).size(), QSize(30000, 30000));
    const QString error =
        photo_test::run(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("4000x3000"),
                                                    QStringLiteral("xc:#4070b0"), path("large.jpg")});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    dialog_photo_show d;
    d.show();
    d.set_photo_list({path("large.jpg"), path("huge.jpg")});
    const QSize screen = d.screen()->size() * d.screen()->devicePixelRatio();
    // Laid out by its own size, held at the screen's.
    EXPECT_EQ(d.image_size(), QSize(4000, 3000));
    // On a 1920 x 1080 screen, for example, the pixmap would be 1440 x 1080, while image_size
    // still reports 4000 x 3000.
    const QSize held = child<QLabel>(d, "lb_img")->pixmap(Qt::ReturnByValue).size();
    EXPECT_EQ(held, QSize(4000, 3000).scaled(screen, Qt::KeepAspectRatio));
    // The width is 4000 * 340 / 3000 = 453.3, cut to 453, and x = (640 - 453) / 2, cut to 93.
    EXPECT_EQ(picture(d), QRect(93, 5, 453, 340));

    click(d, "btn_next");
    const QImage placeholder(td_test::dist_dir() +
                             QStringLiteral("/resource/pic/default/viewer/picture.png"));
    EXPECT_EQ(d.image_size(), placeholder.size());
    EXPECT_EQ(child<QLabel>(d, "lb_img")->pixmap(Qt::ReturnByValue).size(), placeholder.size());
}
