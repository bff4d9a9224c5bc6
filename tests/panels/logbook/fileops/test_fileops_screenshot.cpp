// On a real X display (Xvfb): the log browser copying three logs from the simulated
// device at 115200 baud, with a picture of the progress dialog in the middle of the
// copy kept as an artefact (build/artifacts/fileops_progress_mid_copy.png).
#include "fileops_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

using namespace fileops_test;

namespace {

class screenshot : public device_fixture
{
protected:
    screenshot() : device_fixture(true) {}

    void SetUp() override
    {
        device_fixture::SetUp();
        // The viewer's dialog skin, as the panel installs it.
        const QDir skin(td_test::source_dir() + QStringLiteral("/panels/logbook/skin/default"));
        for (const QString& f : skin.entryList({QStringLiteral("*.qss")}, QDir::Files))
            write(QStringLiteral("resource/skin/default/viewer/") + f, [&] {
                QFile in(skin.filePath(f));
                return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
            }());
    }
};

// How far a pixel is from a colour, the largest of its three differences.
int distance(QRgb pixel, QColor colour)
{
    return qMax(qAbs(qRed(pixel) - colour.red()),
                qMax(qAbs(qGreen(pixel) - colour.green()), qAbs(qBlue(pixel) - colour.blue())));
}

} // namespace

TEST_F(screenshot, the_progress_dialog_in_the_middle_of_a_paced_copy)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QStringList logs{QStringLiteral("DurIdo2014030508210020140305084940.nmea"),
                           QStringLiteral("DurIdo2014030107320020140301080630.gpx"),
                           QStringLiteral("DurIdo2014022708210020140227085520.nmea")};
    modal_answers dialogs;
    QImage picture;
    QRect bar_rect, title_rect, cancel_rect;
    int bar_value = -1;
    auto since = std::make_shared<QElapsedTimer>();
    dialogs.on_progress = [&](class_process_dlg* p) {
        auto* bar = p->findChild<QProgressBar*>("progressBar");
        if (!picture.isNull() || bar->value() < 33)
            return;
        if (!since->isValid())
            since->start();
        if (since->elapsed() < 400)
            return; // the next log on the line, the dialog painted
        bar_value = bar->value();
        picture = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        bar_rect = QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        QWidget* title = p->findChild<QWidget*>("widget_process_title");
        title_rect = QRect(title->mapToGlobal(QPoint(0, 0)), title->size());
        QWidget* cancel = p->findChild<QWidget*>("button_cancel");
        cancel_rect = QRect(cancel->mapToGlobal(QPoint(0, 0)), cancel->size());
    };
    auto browser = open_browser(false);
    browser->move(200, 120);
    tick(*browser, logs);
    EXPECT_EQ(run(*browser, "btn_copy"), int(QDialog::Accepted));

    ASSERT_FALSE(picture.isNull());
    const QString folder = QStringLiteral(TD_ARTIFACT_DIR);
    QDir().mkpath(folder);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/fileops_progress_mid_copy.png")));
    // A third of the bar filled with the skin's colour, the rest empty; the title row and
    // the button blue (the skin holds under the browser's own style sheet).
    const int y = bar_rect.center().y();
    EXPECT_EQ(bar_value, 33);
    EXPECT_LT(distance(picture.pixel(bar_rect.left() + bar_rect.width() / 6, y), QColor(0x10, 0xAB, 0xDE)),
              40);
    EXPECT_GT(
        distance(picture.pixel(bar_rect.left() + bar_rect.width() * 5 / 6, y), QColor(0x10, 0xAB, 0xDE)), 60);
    EXPECT_LT(
        distance(picture.pixel(title_rect.right() - 10, title_rect.center().y()), QColor(0x1b, 0x6a, 0xa5)),
        40);
    EXPECT_LT(
        distance(picture.pixel(cancel_rect.left() + 5, cancel_rect.center().y()), QColor(0x1b, 0x6a, 0xa5)),
        40);
    // It closed at the end.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<class_process_dlg*>(w) && w->isVisible());
    EXPECT_EQ(dialogs.notices, QStringList{"Copied successfully."});
}
