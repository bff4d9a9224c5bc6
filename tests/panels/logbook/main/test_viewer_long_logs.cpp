// Logs far longer than the map can draw, made at run time: one of a million points
// (a 100 MB GPX file) is drawn thinned with its statistics from every point; one past
// the bound on points (a KML file of a third of that size) is said to be too long when
// its day is shown; neither takes the viewer past a gigabyte.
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
    // A GPX log of n points, one a second on a slow spiral, written piece by piece so
    // that the test itself holds little of it.
    QString add_gpx(int n, const QTime& at)
    {
        const QDateTime start(day, at);
        const QString path = add_log(QStringLiteral("CopCmd"), start, 1, QStringLiteral("gpx"), &empty);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray piece =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
            "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><trkseg>\n";
        const qint64 first = QDateTime(day, at, Qt::OffsetFromUTC, 9 * 3600).toSecsSinceEpoch();
        for (int i = 0; i < n; ++i) {
            piece += "   <trkpt lat=\"" + QByteArray::number(35.6 + 1e-5 * i * std::cos(i / 5000.0), 'f', 6) +
                     "\" lon=\"" + QByteArray::number(139.6 + 1e-5 * i * std::sin(i / 7000.0), 'f', 6) +
                     "\"><ele>12.5</ele><time>" +
                     QDateTime::fromSecsSinceEpoch(first + i, Qt::UTC)
                         .toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"))
                         .toLatin1() +
                     "</time></trkpt>\n";
            if (piece.size() > (1 << 20)) {
                f.write(piece);
                piece.clear();
            }
        }
        f.write(piece + "</trkseg></trk></gpx>\n");
        return path;
    }

    // A KML log of n points without times: one LineString of blank-separated tuples.
    QString add_kml_tuples(int n, const QTime& at)
    {
        const QString path =
            add_log(QStringLiteral("CopCmd"), QDateTime(day, at), 1, QStringLiteral("kml"), &empty);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray piece =
            "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Placemark><LineString><coordinates>";
        for (int i = 0; i < n; ++i) {
            piece += QByteArray::number(139.7 + (i % 1000) * 1e-4, 'f', 4) + ',' +
                     QByteArray::number(35.6 + (i / 1000) * 1e-4, 'f', 4) + ",0 ";
            if (piece.size() > (1 << 20)) {
                f.write(piece);
                piece.clear();
            }
        }
        f.write(piece + "</coordinates></LineString></Placemark></kml>\n");
        return path;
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

TEST_F(long_logs,
       a_million_points_are_drawn_thinned_and_a_log_past_the_point_bound_is_said_when_its_day_is_shown)
{
    const QString million = add_gpx(1000000, QTime(1, 0));
    const QString huge = add_kml_tuples(class_widget_viewer_main::largest_shown_points + 1, QTime(20, 0));
    // A log's bytes say little of its points: the million is the larger file.
    ASSERT_GT(QFileInfo(million).size(), 2 * QFileInfo(huge).size());
    open_viewer();
    // The day shown: both ticked by the lists; the long one is said to be too long.
    show_day(day);
    ASSERT_TRUE(td_test::pump_until([&] { return !notices().isEmpty(); }));
    EXPECT_EQ(notices(),
              QStringList{QFileInfo(huge).fileName() + QStringLiteral(" is too long to show on the map.")});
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
