// Logs far longer than the map can draw, made at run time: one of a million points
// (60 MB of NMEA) is drawn thinned with its statistics from every point, one of 3.3
// million (200 MB) is said to be too long to show; neither takes the viewer past a
// gigabyte.
#include "class_message_box_fade.h"
#include "viewer_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <cmath>
#include <cstdio>

using viewer_test::fixture;

namespace {

const QDate day(2024, 5, 1);

// Peak resident memory of this process so far, in MB.
double peak_mb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

class long_logs : public fixture
{
protected:
    // An NMEA log of n points, one $GPRMC a second on a slow spiral, written piece by
    // piece so that the test itself holds little of it.
    QString add_nmea(int n, const QTime& at)
    {
        const QDateTime start(day, at);
        const QString path = add_log(QStringLiteral("CopCmd"), start, 1, QStringLiteral("nmea"), &empty);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray piece;
        const qint64 first = QDateTime(day, at, Qt::OffsetFromUTC, 9 * 3600).toSecsSinceEpoch() - 315964800;
        for (int i = 0; i < n; ++i) {
            gps_loc p;
            p.time = QString::number(first + i);
            p.latitude = QString::number(35.6 + 1e-5 * i * std::cos(i / 5000.0), 'f', 6);
            p.longitude = QString::number(139.6 + 1e-5 * i * std::sin(i / 7000.0), 'f', 6);
            piece += '$' + class_gps_info::make_gprmc(p).toLatin1() + "\r\n";
            if (piece.size() > (1 << 20)) {
                f.write(piece);
                piece.clear();
            }
        }
        f.write(piece);
        return path;
    }

    QModelIndex row_of(const QString& path) const
    {
        viewer_model* model = viewer_model::get_instance();
        for (int r = 0; r < model->rowCount(); ++r)
            if (field_text(model->get_item_at(r).path) == path)
                return model->index(r, 0);
        return QModelIndex();
    }

    QStringList notices() const
    {
        QStringList out;
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<class_message_box_fade*>(w) && w->isVisible())
                for (QLabel* l : w->findChildren<QLabel*>())
                    if (!l->text().isEmpty())
                        out << l->text();
        return out;
    }

    const QByteArray empty;
};

} // namespace

TEST_F(long_logs, a_million_points_are_drawn_thinned_and_three_million_are_too_long_to_show)
{
    const QString million = add_nmea(1000000, QTime(1, 0));
    const QString huge = add_nmea(3300000, QTime(20, 0));
    ASSERT_LE(QFileInfo(million).size(), class_widget_viewer_main::largest_shown_log);
    ASSERT_GT(QFileInfo(huge).size(), class_widget_viewer_main::largest_shown_log);
    open_viewer();
    // The day shown: both ticked by the lists; the long one is said to be too long.
    show_day(day);
    EXPECT_TRUE(notices().join('\n').contains(QStringLiteral("too long to show on the map")))
        << notices().join('\n').toStdString();
    EXPECT_TRUE(notices().join('\n').contains(QFileInfo(huge).fileName()));
    EXPECT_EQ(viewer->shown_points_of(huge), nullptr);

    // The user ticks the million: thinned on the map, its figures from every point.
    ASSERT_NE(viewer->shown_points_of(million), nullptr) << "drawn with the day";
    viewer->slot_item_index_checked(row_of(million), false, 0, QModelIndex(), true);
    EXPECT_EQ(viewer->shown_points_of(million), nullptr);
    QElapsedTimer tick;
    tick.start();
    viewer->slot_item_index_checked(row_of(million), true, 0, QModelIndex(), true);
    std::printf("a million points ticked in %lld ms\n", tick.elapsed());
    const QVariantMap drawn = state();
    EXPECT_LE(drawn.value(QStringLiteral("markers")).toInt(), class_widget_viewer_main::display_limit);
    EXPECT_GE(drawn.value(QStringLiteral("markers")).toInt(), 2);
    EXPECT_EQ(drawn.value(QStringLiteral("lines")).toInt(), 1);
    ASSERT_NE(viewer->shown_points_of(million), nullptr);
    EXPECT_EQ(viewer->shown_points_of(million)->size(), 1000000);
    EXPECT_EQ(viewer->get_statistics_mode(), 1);
    EXPECT_EQ(viewer->findChild<QLabel*>(QStringLiteral("time"))->text(), QStringLiteral("Time:277:46:39"));
    // A click on it: its markers again, focused.
    viewer->slot_item_clicked(row_of(million), QModelIndex());
    EXPECT_EQ(state().value(QStringLiteral("markers")), drawn.value(QStringLiteral("markers")));

    // The user ticks the long one: said again, nothing drawn, the viewer goes on.
    viewer->slot_item_index_checked(row_of(huge), true, 0, QModelIndex(), true);
    EXPECT_EQ(viewer->shown_points_of(huge), nullptr);
    EXPECT_EQ(state().value(QStringLiteral("lines")).toInt(), 1);
    EXPECT_TRUE(viewer->is_page_ready());

    const double peak = peak_mb();
    RecordProperty("peak_mb", int(peak));
    EXPECT_GT(peak, 0);
    EXPECT_LE(peak, 1024) << "peak resident memory " << peak << " MB";
}
