// Every text of trail_desk fits its room, in every language: the main window
// with every panel the build made (ui_plugins/ of the program folder, as the
// program loads them), each page and each page of every tab and stack on it,
// the title bar in each of its states with each tab checked, every dialog the
// window and its panels hold, and the shell's own dialogs. Run at the font DPI
// ctest gives (QT_FONT_DPI), with the program's own high-DPI settings. A
// picture of each page and dialog in each language is kept as an artefact
// (artifacts/text_fit/<language>_<dpi>dpi/).
#include "class_hub_tab_bar.h"
#include "class_language_map.h"
#include "class_message_box.h"
#include "class_process_dlg.h"
#include "class_user_dir.h"
#include "class_widget_about.h"
#include "class_widget_close_switch.h"
#include "class_widget_main.h"
#include "class_widget_plugin.h"
#include "file_alert_dlg.h"
#include "program_fixture.h"
#include "startup.h"
#include "td_modal.h"
#include "test_events.h"
#include "test_paths.h"
#include "test_process.h"
#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWebFrame>
#include <QWebView>
#include <functional>
#include <gtest/gtest.h>

namespace {

class text_fit : public td_test::program_fixture
{
public:
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        // Every panel of the program folder, the hubs' tabs among them.
        const QDir plugins(td_test::dist_dir() + "/ui_plugins");
        for (const QString& file : plugins.entryList({"lib*.so"}, QDir::Files)) {
            const QString name = file.mid(3, file.size() - 6);
            install_panel(name, plugins.path());
        }
    }

    // Texts, fonts and layouts change over several turns of the event loop
    // (each layout asks the one above it again).
    static void settle()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    }

    static void add(QStringList& all, const QString& where, const QStringList& found)
    {
        for (const QString& f : found)
            all << where + ": " + f;
    }
};

// The PC copies of one device's logs of today (so the viewer's list shows them
// too), of three kinds and formats, one of them converted before: its
// conversion to the first format offered meets a file of that name. The
// KML log's path.
QString write_todays_pc_logs()
{
    const QByteArray imei = "356938035643809";
    const QString folder =
        class_user_dir::data_path() + QStringLiteral("/position_logs/") + QLatin1String(imei);
    QDir().mkpath(folder);
    QByteArray header(179, '\0');
    header.replace(4, 5 + imei.size(), "IMEI:" + imei);
    header.replace(54, 14, "Taro's Roamlet");
    QFile ctrl(folder + QStringLiteral("/__position_log_ctrl.ctrl"));
    ctrl.open(QIODevice::WriteOnly);
    ctrl.write(header);
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QByteArray kml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
        "<Document><Placemark><LineString><coordinates>139.7600000,35.6800000,12\n"
        "139.7606000,35.6804000,12\n</coordinates><KTQPositioningTime>" +
        day.toLatin1() + "T08:21:33+09:00,\n" + day.toLatin1() +
        "T08:21:43+09:00,\n</KTQPositioningTime></LineString></Placemark></Document></kml>\n";
    QString kml_path;
    for (const char* name : {"DurIdo|082133|084900.kml", "DurIdo|082133|084900.nmea",
                             "SipMan|123000|123000.csv", "CopCmd|150210|161544.gpx"}) {
        QFile log(folder + QLatin1Char('/') + QString::fromLatin1(name).replace(QLatin1Char('|'), day));
        log.open(QIODevice::WriteOnly);
        log.write(kml);
        if (log.fileName().endsWith(QLatin1String(".kml")))
            kml_path = log.fileName();
    }
    return kml_path;
}

// The title bar's status line in each of its texts, with each tab checked.
QStringList title_bar_problems(class_widget_main& w)
{
    auto* bar = w.findChild<class_widget_plugin*>("widget_plugin");
    QStringList out;
    class_device_property device;
    device.device_state = 0;
    bar->slot_device_status_changed(true, device, false, QStringLiteral("09012345678"));
    for (int sim : {0, 1, 2, 3, 6}) {
        bar->slot_usim_status(USIM_STATUS(sim));
        QApplication::processEvents();
        out << td_test::text_fit_problems(bar);
    }
    bar->slot_login_state_changed(true);
    for (int page = 0; page <= 5; ++page) {
        bar->slot_plugin_changed(UI_PLUGIN_ID(page));
        QApplication::processEvents();
        out << td_test::text_fit_problems(bar);
    }
    bar->slot_device_status_changed(false, class_device_property(), false, QString());
    bar->slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    out.removeDuplicates();
    return out;
}

// The dialogs of a device's first use, pictured in the languages named.
const char* const first_use_dialogs[] = {"class_license_agreement", "class_init_device_name",
                                         "class_user_login_main", "class_init_time"};

bool is_first_use_dialog(const QDialog* dialog)
{
    for (const char* d : first_use_dialogs)
        if (qstrcmp(dialog->metaObject()->className(), d) == 0)
            return true;
    return false;
}

// A picture of the dialog as it is laid out now, kept as a test artefact.
void keep_picture(QDialog* dialog, const QString& language)
{
    const QString dpi = qEnvironmentVariable("QT_FONT_DPI", QStringLiteral("96"));
    const QString file = QStringLiteral("%1/first_use_%2_%3_%4dpi.png")
                             .arg(QStringLiteral(TD_ARTIFACT_DIR),
                                  QString::fromLatin1(dialog->metaObject()->className()), language, dpi);
    QDir().mkpath(QStringLiteral(TD_ARTIFACT_DIR));
    const QImage picture = dialog->grab().toImage();
    EXPECT_EQ(picture.size(), dialog->size() * dialog->devicePixelRatioF()) << file.toStdString();
    // A drawn dialog has its title bar, its texts and its buttons: many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20) << file.toStdString() << " looks empty";
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

QStringList dialog_problems(QDialog* dialog, const QString& picture_language = QString())
{
    const bool was_visible = dialog->isVisible();
    if (!was_visible)
        dialog->show();
    QApplication::processEvents();
    QStringList out = td_test::text_fit_problems_on_all_pages(dialog);
    if (!picture_language.isEmpty() && is_first_use_dialog(dialog))
        keep_picture(dialog, picture_language);
    if (!was_visible)
        dialog->hide();
    return out;
}

// The dialog that open runs with exec(), measured as it first shows, then closed.
QStringList opened_dialog_problems(const QString& what, const std::function<void()>& open)
{
    QStringList out;
    bool met = false;
    td_test::when_modal([&](QWidget* d) {
        met = true;
        text_fit::settle();
        out << td_test::text_fit_problems_on_all_pages(d);
        static_cast<QDialog*>(d)->reject();
    });
    open();
    if (!met)
        out << what + QStringLiteral(": no dialog opened");
    return out;
}

// The overwrite question's line, however long the file's name, keeps the margin
// of the title above it on either side instead of running to the frame.
QStringList overwrite_margin_problems(QDialog& question)
{
    question.show();
    text_fit::settle();
    auto* title = question.findChild<QLabel*>(QStringLiteral("label_title"));
    auto* line = question.findChild<QLabel*>(QStringLiteral("label_content"));
    if (!title || !line)
        return {QStringLiteral("the overwrite question has no title or line")};
    const auto text_left = [](const QLabel* l) {
        return l->mapTo(l->window(), l->contentsRect().topLeft()).x() + l->margin() + qMax(0, l->indent());
    };
    const int margin = text_left(title);
    const int left = text_left(line);
    const int right = question.width() - left - QFontMetrics(line->font()).horizontalAdvance(line->text());
    question.hide();
    if (left >= margin && right >= margin)
        return {};
    return {
        QStringLiteral("the overwrite question's line lies %1 px and %2 px from the sides, its title %3 px")
            .arg(left)
            .arg(right)
            .arg(margin)};
}

// The dialogs the viewer makes as they are asked for, in the texts they show.
QStringList viewer_dialog_problems(class_widget_main& w, const QString& pictures, const QString& kml_log)
{
    QStringList out;
    QWidget* viewer = w.plugin_widget(UI_PLUGIN_LOGBOOK);
    if (!viewer)
        return {QStringLiteral("no viewer")};
    for (const char* slot : {"slot_show_search_dlg", "slot_show_delete_dlg"}) {
        td_test::keep_pictures(pictures + QStringLiteral("/viewer_") + QString::fromLatin1(slot));
        out << opened_dialog_problems(QString::fromLatin1(slot),
                                      [viewer, slot] { QMetaObject::invokeMethod(viewer, slot); });
    }
    // The conversion of a log, and its OK on a log converted before: the question
    // whether to replace the file.
    bool asked = false;
    td_test::when_modal([&](QWidget* convert) {
        text_fit::settle();
        td_test::keep_pictures(pictures + QStringLiteral("/viewer_convert"));
        out << td_test::text_fit_problems_on_all_pages(convert);
        auto* ok = convert->findChild<QAbstractButton*>(QStringLiteral("btnOK"));
        if (!ok) {
            static_cast<QDialog*>(convert)->reject();
            return;
        }
        // Once this step has returned; the question shows before its loop runs.
        QTimer::singleShot(0, ok, [&, ok] {
            td_test::when_modal([&](QWidget* question) {
                asked = question->inherits("class_message_box");
                text_fit::settle();
                td_test::keep_pictures(pictures + QStringLiteral("/viewer_convert_overwrite"));
                out << td_test::text_fit_problems_on_all_pages(question);
                static_cast<QDialog*>(question)->reject();
            });
            ok->click();
        });
    });
    QMetaObject::invokeMethod(viewer, "slot_js_convert_file", Q_ARG(QString, kml_log));
    if (!asked)
        out << QStringLiteral("the conversion of %1 did not ask to replace the file converted before")
                   .arg(kml_log);
    // A read, a copy and a move of a device log, each with the log's name in its tips.
    for (const char* tips :
         {"Reading from the device, please wait.", "Copying,please wait.", "Moving,please wait."}) {
        class_process_dlg progress(QCoreApplication::translate("class_widget_viewer_main", "Reading..."),
                                   QStringLiteral("%1 ") +
                                       QCoreApplication::translate("class_widget_viewer_main", tips),
                                   viewer, true, false, true);
        progress.slot_data_loading(1, 3, QStringLiteral("20261227082133.gpx"));
        td_test::keep_pictures(
            pictures + QStringLiteral("/viewer_progress_") +
            QString::fromLatin1(tips).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(',')));
        out << dialog_problems(&progress);
    }
    return out;
}

// The viewer's log list spans its column, as the calendar above it does, and
// each device's group spans the list.
QStringList log_list_problems(class_widget_main& w)
{
    QWidget* viewer = w.plugin_widget(UI_PLUGIN_LOGBOOK);
    auto* list = viewer ? viewer->findChild<QScrollArea*>(QStringLiteral("scrollArea")) : nullptr;
    auto* calendar = viewer ? viewer->findChild<QWidget*>(QStringLiteral("widget_calendar")) : nullptr;
    if (!list || !calendar)
        return {QStringLiteral("no log list or calendar")};
    QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, int(UI_PLUGIN_LOGBOOK)));
    text_fit::settle();
    const auto in_window = [](const QWidget* x) { return QRect(x->mapTo(x->window(), QPoint()), x->size()); };
    // On a busy machine the page's last layout pass (the listing's groups, a
    // panel fitted late) can come after the settling turns: wait for the list to
    // span its column, and say how it stands if it never does.
    td_test::pump_until([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect l = in_window(list), c = in_window(calendar);
        return l.left() == c.left() && l.right() == c.right();
    });
    const QRect l = in_window(list), c = in_window(calendar);
    QStringList out;
    if (l.left() != c.left() || l.right() != c.right())
        out << QStringLiteral("the log list spans x %1 to %2, its column (the calendar) %3 to %4")
                   .arg(l.left())
                   .arg(l.right())
                   .arg(c.left())
                   .arg(c.right());
    int groups = 0;
    for (QWidget* group : list->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!group->isVisible() || !group->inherits("gps_log_list_widget"))
            continue;
        ++groups;
        if (group->width() != list->viewport()->width())
            out << QStringLiteral("the log list's group %1 is %2 px wide in a list of %3")
                       .arg(td_test::widget_path(group))
                       .arg(group->width())
                       .arg(list->viewport()->width());
    }
    if (groups == 0)
        out << QStringLiteral("the log list shows no logs");
    return out;
}

// Shows the page that holds w, through every stack above it; the pages shown
// before, to be set back.
QList<QPair<QStackedWidget*, int>> show_page_of(QWidget* w)
{
    QList<QPair<QStackedWidget*, int>> before;
    for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget())) {
            before << qMakePair(stack, stack->currentIndex());
            stack->setCurrentWidget(child);
        }
    return before;
}

// The geo-fence page's hint, which it shows once the device has told it of no
// fence: measured as shown there.
QStringList geo_fence_hint_problems(class_widget_main& w, const QString& pictures)
{
    auto* fences = w.findChild<QWidget*>(QStringLiteral("class_geo_fencing_main"));
    auto* hint = fences ? fences->findChild<QLabel*>(QStringLiteral("label_6")) : nullptr;
    if (!hint)
        return {QStringLiteral("no geo-fence page or hint")};
    QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, int(UI_PLUGIN_FIX_HUB)));
    w.findChild<class_widget_plugin*>("widget_plugin")->slot_plugin_changed(UI_PLUGIN_FIX_HUB);
    const auto shown_before = show_page_of(fences);
    // Its tab drawn chosen, as a click on it draws it, for the picture.
    QList<QPair<QAbstractButton*, bool>> tabs_before;
    for (const auto& page : shown_before) {
        for (QWidget* bar :
             page.first->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!bar->inherits("class_hub_tab_bar"))
                continue;
            auto* tabs = static_cast<class_hub_tab_bar*>(bar);
            for (int id = 0; id < page.first->count(); ++id)
                if (QAbstractButton* b = tabs->button(id)) {
                    tabs_before << qMakePair(b, b->isChecked());
                    b->setChecked(id == page.first->currentIndex());
                }
        }
    }
    const bool was_hidden = hint->isHidden();
    hint->show();
    text_fit::settle();
    td_test::keep_pictures(pictures + QStringLiteral("/geo_fence_hint"));
    const QStringList out = td_test::text_fit_problems_on_all_pages(fences);
    hint->setHidden(was_hidden);
    for (const auto& page : shown_before)
        page.first->setCurrentIndex(page.second);
    for (const auto& tab : tabs_before)
        tab.first->setChecked(tab.second);
    text_fit::settle();
    return out;
}

// The language list as it drops down: its entries only, each whole, and no
// room for a row more below the last.
QStringList language_list_problems(class_widget_main& w, const QString& pictures)
{
    auto* combo = w.findChild<QComboBox*>(QStringLiteral("combo_box_language"));
    if (!combo)
        return {QStringLiteral("no language list")};
    QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, 5));
    const auto shown_before = show_page_of(combo);
    text_fit::settle();
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QStringList out;
    if (!td_test::pump_until([view] { return view->isVisible(); }))
        out << QStringLiteral("the language list did not drop down");
    text_fit::settle();
    view->window()->grab().save(pictures + QStringLiteral("/language_list.png"));
    out << td_test::text_fit_problems(view->window());
    int rows = 0;
    for (int r = 0; r < combo->count(); ++r) {
        if (combo->itemText(r).trimmed().isEmpty())
            out << QStringLiteral("the language list's row %1 is empty").arg(r);
        rows += view->visualRect(view->model()->index(r, combo->modelColumn())).height();
    }
    const int spare = view->viewport()->height() - rows;
    const int row = combo->count() > 0 ? rows / combo->count() : 0;
    if (row > 0 && spare >= row / 2)
        out << QStringLiteral("the language list shows %1 rows in %2 px: room for a row more below them")
                   .arg(combo->count())
                   .arg(view->viewport()->height());
    combo->hidePopup();
    for (const auto& page : shown_before)
        page.first->setCurrentIndex(page.second);
    text_fit::settle();
    return out;
}

TEST_F(text_fit, every_page_tab_and_dialog_fits_its_texts_in_every_language)
{
    const QString kml_log = write_todays_pc_logs();
    class_widget_main w(static_cast<QApplication*>(qApp));
    w.show();
    settle();
    // The viewer lists the logs (its first load reads them on a thread of its own).
    QWidget* viewer = w.plugin_widget(UI_PLUGIN_LOGBOOK);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(td_test::pump_until([viewer] {
        for (QWidget* g : viewer->findChildren<QWidget*>())
            if (g->inherits("gps_log_list_widget") && g->isVisible())
                return true;
        return false;
    })) << "the viewer lists no logs";
    settle();
    auto* pages = w.findChild<QStackedWidget*>("stacket_widget_plugin");
    ASSERT_NE(pages, nullptr);

    // Every first-use dialog is there to be measured.
    QStringList dialogs;
    for (QDialog* d : w.findChildren<QDialog*>())
        dialogs << QString::fromLatin1(d->metaObject()->className());
    for (const char* d : first_use_dialogs)
        EXPECT_TRUE(dialogs.contains(d)) << d;
    for (const char* d : {"class_login_entry", "class_logout"})
        EXPECT_TRUE(dialogs.contains(d)) << d;
    const QMap<int, skin_entry> languages = class_language_map().language_map;
    ASSERT_EQ(languages.size(), 4);
    for (auto it = languages.begin(); it != languages.end(); ++it) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slot_change_language", Q_ARG(int, it.key())));
        settle();
        QStringList all;
        const QString pictures = QStringLiteral("%1/text_fit/%2_%3dpi")
                                     .arg(QStringLiteral(TD_ARTIFACT_DIR), it->name,
                                          qEnvironmentVariable("QT_FONT_DPI", QStringLiteral("96")));
        QDir(pictures).removeRecursively();
        add(all, "title bar", title_bar_problems(w));
        for (int page = 0; page <= 5; ++page) {
            QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, page));
            w.findChild<class_widget_plugin*>("widget_plugin")->slot_plugin_changed(UI_PLUGIN_ID(page));
            settle();
            td_test::keep_pictures(QStringLiteral("%1/page%2").arg(pictures).arg(page));
            add(all, QStringLiteral("page %1").arg(page),
                td_test::text_fit_problems_on_all_pages(pages->widget(page)));
        }
        td_test::keep_pictures(pictures + QStringLiteral("/dialog"));
        const bool pictured = it->name == "english" || it->name == "japanese";
        int first_use_pictured = 0;
        for (QDialog* dialog : w.findChildren<QDialog*>()) {
            add(all, "dialog", dialog_problems(dialog, pictured ? it->name : QString()));
            first_use_pictured += is_first_use_dialog(dialog) ? 1 : 0;
        }
        EXPECT_EQ(first_use_pictured, 4) << "each first-use dialog is measured (and pictured)";
        {
            class_widget_close_switch close_choice(&w);
            add(all, "dialog", dialog_problems(&close_choice));
            class_widget_about about(&w);
            add(all, "dialog", dialog_problems(&about));
            class_message_box question(
                QCoreApplication::translate("class_widget_plugin", "Confirmation"),
                QCoreApplication::translate("class_widget_plugin", "Do you want to quit without saving?"),
                QMessageBox::Ok | QMessageBox::Cancel);
            add(all, "dialog", dialog_problems(&question));
            // The question a copy or move asks before it replaces a PC log, as the viewer words it.
            file_alert_dlg overwrite;
            overwrite.set_text(
                QCoreApplication::translate("class_widget_viewer_main", "The file ") +
                QStringLiteral("DurIdo2014022008210020140220085220.kml") +
                QCoreApplication::translate("class_widget_viewer_main",
                                            " is already existing, do you want to overwrite it?"));
            td_test::keep_pictures(pictures + QStringLiteral("/overwrite_question"));
            add(all, "dialog", dialog_problems(&overwrite));
            add(all, "dialog", overwrite_margin_problems(overwrite));
            td_test::keep_pictures(QString());
        }
        add(all, "viewer's dialog", viewer_dialog_problems(w, pictures, kml_log));
        add(all, "page 1", log_list_problems(w));
        add(all, "page 2", geo_fence_hint_problems(w, pictures));
        add(all, "page 5", language_list_problems(w, pictures));
        td_test::keep_pictures(QString());
        all.removeDuplicates();
        EXPECT_GT(td_test::texts_measured(), 100);
        EXPECT_TRUE(all.isEmpty()) << it->name.toStdString() << " at "
                                   << qEnvironmentVariable("QT_FONT_DPI").toStdString() << " dpi, "
                                   << all.size() << " texts cut:\n  " << all.join("\n  ").toStdString();
    }
}

// The window changes its size only when the user does: the viewer's
// statistics line, as it appears and widens, wraps inside it, and a switch of
// language never moves it.
TEST_F(text_fit, the_window_keeps_its_place_and_size_as_texts_change)
{
    class_widget_main w(static_cast<QApplication*>(qApp));
    w.move(40, 30);
    w.show();
    settle();
    QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, 1));
    settle();
    const QRect placed = w.frameGeometry();
    const auto where = [&w] {
        const QRect g = w.frameGeometry();
        return QStringLiteral("%1,%2 %3x%4")
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .toStdString();
    };

    QStringList statistics{"distance", "time", "speed", "calories"};
    for (const QString& long_text :
         {QStringLiteral("12.3 km"), QStringLiteral("Distance: 12345.6 km, climbed 2345 m, descended 2345 m"),
          QStringLiteral("Time: 123 hours 45 minutes 12 seconds of moving time, 3 hours resting")}) {
        for (const QString& name : statistics) {
            auto* label = w.findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr) << name.toStdString();
            label->setText(long_text);
            label->show();
        }
        settle();
        EXPECT_EQ(w.frameGeometry(), placed) << long_text.toStdString() << ": " << where();
    }

    const QMap<int, skin_entry> languages = class_language_map().language_map;
    for (auto it = languages.begin(); it != languages.end(); ++it) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slot_change_language", Q_ARG(int, it.key())));
        settle();
        // It takes more only where the least size of its layout asks for it
        // (a taller line of Chinese at 144 dpi), and stays where it is.
        EXPECT_EQ(w.frameGeometry().topLeft(), placed.topLeft()) << it->name.toStdString() << ": " << where();
        EXPECT_EQ(w.size(), placed.size().expandedTo(w.minimumSize()))
            << it->name.toStdString() << ": " << where();
    }
}

// The window is sized for its widest page and tab before it first shows, at
// either font DPI and whether the hidden pages' panels load before or after
// the first paint: showing each page and each tab for the first time never
// changes its size.
TEST_F(text_fit, the_window_is_sized_for_its_widest_page_before_the_first_show)
{
    for (bool after_paint : {false, true}) {
        class_widget_main w(static_cast<QApplication*>(qApp), nullptr, after_paint);
        w.show();
        settle();
        w.load_later_panels();
        settle();
        const QSize shown = w.size();
        auto* pages = w.findChild<QStackedWidget*>("stacket_widget_plugin");
        ASSERT_NE(pages, nullptr);
        QStringList changed;
        for (int page = 0; page <= 5; ++page) {
            QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, page));
            settle();
            // Each tab and inner page in turn, as a user's first visit shows them.
            td_test::text_fit_problems_on_all_pages(pages->widget(page));
            settle();
            // (Its height may take a pixel more where a page's wrapped line is first
            // measured at the width it is drawn at.)
            if (w.width() != shown.width() || w.height() > shown.height() + 1)
                changed << QStringLiteral("page %1: %2x%3").arg(page).arg(w.width()).arg(w.height());
        }
        EXPECT_TRUE(changed.isEmpty())
            << (after_paint ? "late panels" : "panels first") << ", shown at " << shown.width() << "x"
            << shown.height() << ", then " << changed.join(", ").toStdString();
    }
}

// The checkable buttons of a tab row that are drawn checked.
QStringList checked_tabs(const QWidget* row)
{
    QStringList out;
    for (const QAbstractButton* b : row->findChildren<QAbstractButton*>())
        if (b->isCheckable() && b->isChecked())
            out << b->objectName();
    out.sort();
    return out;
}

// A click on another tab while the page shown holds unsaved edits asks first; until
// it is answered the tab row shows the page that is still shown as the chosen one,
// and after a Cancel too.
TEST_F(text_fit, one_tab_is_drawn_chosen_while_the_question_to_leave_is_open)
{
    class_widget_main w(static_cast<QApplication*>(qApp));
    w.show();
    settle();
    const QString pictures = QStringLiteral(TD_ARTIFACT_DIR "/text_fit/leave_question");
    QDir().mkpath(pictures);
    const auto click_and_cancel = [&](QWidget* row, QAbstractButton* other, const QString& name) {
        const QStringList before = checked_tabs(row);
        ASSERT_EQ(before.size(), 1) << name.toStdString();
        QStringList while_asked;
        bool asked = false;
        td_test::when_modal([&](QWidget* question) {
            asked = true;
            while_asked = checked_tabs(row);
            row->window()->grab().save(pictures + "/" + name + ".png");
            static_cast<QDialog*>(question)->reject();
        });
        other->click();
        EXPECT_TRUE(asked) << name.toStdString();
        EXPECT_EQ(while_asked, before) << name.toStdString() << ": drawn chosen while asked";
        EXPECT_EQ(checked_tabs(row), before) << name.toStdString() << ": after Cancel";
    };

    auto* bar = w.findChild<class_widget_plugin*>("widget_plugin");
    QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, UI_PLUGIN_LOGBOOK));
    bar->slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    settle();
    bar->slot_content_changed(true);
    click_and_cancel(bar, bar->findChild<QPushButton*>("button_help"), "title_bar");
    bar->slot_content_changed(false);

    int hubs = 0;
    for (QWidget* hub_bar : w.findChildren<QWidget*>()) {
        if (!hub_bar->inherits("class_hub_tab_bar"))
            continue;
        auto* tabs = static_cast<class_hub_tab_bar*>(hub_bar);
        QAbstractButton* other = tabs->button(tabs->current_tab() == 0 ? 1 : 0);
        if (!other)
            continue;
        ++hubs;
        ASSERT_TRUE(QMetaObject::invokeMethod(tabs, "slot_content_changed", Q_ARG(bool, true)));
        click_and_cancel(tabs, other, td_test::widget_path(tabs).section('/', -2).replace('/', '_'));
        QMetaObject::invokeMethod(tabs, "slot_content_changed", Q_ARG(bool, false));
    }
    EXPECT_EQ(hubs, 2) << "the device settings' and the position settings' tab rows";
}

// Two pictures of one window, pixel for pixel, but for the few levels of a glyph's
// edge: the text rasteriser's shared cache renders a glyph's edge a little
// differently depending on what was drawn first (here the map page's text),
// while a moved or resized widget or text changes pixels by far more.
bool same_but_for_antialiasing(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size())
        return false;
    const int most = 8;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qRed(pa[x]) - qRed(pb[x])) > most || qAbs(qGreen(pa[x]) - qGreen(pb[x])) > most ||
                qAbs(qBlue(pa[x]) - qBlue(pb[x])) > most || qAbs(qAlpha(pa[x]) - qAlpha(pb[x])) > most)
                return false;
    }
    return true;
}

// A start that loads the hidden pages' panels late ends with the window a start
// loading them all before it shows has: each page and each page of its tabs and
// stacks, title bar included, draws the same, pixel for pixel.
TEST_F(text_fit, panels_loaded_after_the_first_paint_draw_as_those_loaded_before_it)
{
    // As trail_desk starts: the language's translation is in force before the
    // window is made, so panels loaded before the first paint are made in it too.
    QTranslator start_translator;
    startup::install_start_translator(*static_cast<QApplication*>(qApp), start_translator);
    const auto walk = [](bool after_paint, const QString& folder) {
        QDir(folder).removeRecursively();
        class_widget_main w(static_cast<QApplication*>(qApp), nullptr, after_paint);
        w.show();
        settle();
        // Here no map page draws, so the program would load them 2 s after the show;
        // they are loaded as it would, once the window has been painted and settled.
        EXPECT_EQ(w.has_later_panels(), after_paint);
        w.load_later_panels();
        EXPECT_FALSE(w.has_later_panels());
        settle();
        auto* pages = w.findChild<QStackedWidget*>("stacket_widget_plugin");
        ASSERT_NE(pages, nullptr);
        // Each page shown once first: the window takes the room the widest asks for
        // as its sizes are first reckoned, which the order of a start may bring
        // about sooner or later.
        for (int page = 0; page <= 5; ++page) {
            QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, page));
            settle();
        }
        for (int page = 0; page <= 5; ++page) {
            QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, page));
            w.findChild<class_widget_plugin*>("widget_plugin")->slot_plugin_changed(UI_PLUGIN_ID(page));
            settle();
            td_test::keep_pictures(QStringLiteral("%1/page%2").arg(folder).arg(page));
            td_test::text_fit_problems_on_all_pages(pages->widget(page));
        }
        td_test::keep_pictures(QString());
    };
    const QString before = QStringLiteral(TD_ARTIFACT_DIR "/late_panels/before_paint");
    const QString after = QStringLiteral(TD_ARTIFACT_DIR "/late_panels/after_paint");
    // The first window of the process is the only one whose calendar comes
    // up with the focus: neither walk is the first.
    {
        class_widget_main first(static_cast<QApplication*>(qApp));
        first.show();
        settle();
    }
    walk(false, before);
    walk(true, after);

    const QStringList files = QDir(before).entryList({"*.png"}, QDir::Files, QDir::Name);
    EXPECT_GT(files.size(), 20);
    EXPECT_EQ(QDir(after).entryList({"*.png"}, QDir::Files, QDir::Name), files);
    QStringList differ;
    for (const QString& file : files) {
        const QImage a(before + "/" + file), b(after + "/" + file);
        if (a.isNull() || !same_but_for_antialiasing(a, b))
            differ << file;
    }
    EXPECT_TRUE(differ.isEmpty()) << "drawn otherwise: " << differ.join(", ").toStdString();
    QCoreApplication::removeTranslator(&start_translator);
}

namespace {
// Sees the start page's notice that it has drawn, as it is sent and once more
// after the window's own queued handling of it.
class drawn_notice : public QObject
{
    Q_OBJECT

public:
    explicit drawn_notice(class_widget_main& w) : w(w) {}
    class_widget_main& w;
    int notices = 0;
    bool panels_still_to_come = false;
    bool handled_once = false;
    bool panels_loaded_after_it = false;

public slots:
    void sent()
    {
        if (notices++ == 0)
            panels_still_to_come = w.has_later_panels();
    }
    void handled()
    {
        if (!handled_once)
            panels_loaded_after_it = !w.has_later_panels();
        handled_once = true;
    }
};
} // namespace

// The other panels wait for the start page: they load once its map has drawn the
// base map and the logs the start checked, not at the first paint (where their
// making kept the map from drawing), and on its notice, not at the 2 s that a page
// that never draws leaves them.
TEST_F(text_fit, the_hidden_pages_panels_load_once_the_start_page_has_drawn)
{
    copy_tree(td_test::dist_dir() + "/js_gps", path("js_gps"));
    class_widget_main w(static_cast<QApplication*>(qApp), nullptr, true);
    QWidget* viewer = w.plugin_widget(UI_PLUGIN_LOGBOOK);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(w.plugin_widget(UI_PLUGIN_DEVICE_HUB), nullptr);
    auto* map = viewer->findChild<QWebView*>();
    ASSERT_NE(map, nullptr);
    const auto base_map_drawn = [map] {
        return map->page()
            ->mainFrame()
            ->evaluateJavaScript(QStringLiteral("td_map_state().base_map"))
            .toBool();
    };
    drawn_notice notice(w);
    QObject::connect(viewer, SIGNAL(signal_start_view_drawn()), &notice, SLOT(sent()), Qt::DirectConnection);
    // Queued after the window's queued slot, so handled after it.
    QObject::connect(viewer, SIGNAL(signal_start_view_drawn()), &notice, SLOT(handled()),
                     Qt::QueuedConnection);
    w.show();
    bool painted_with_panels_to_come = false;
    ASSERT_TRUE(td_test::pump_until(
        [&] {
            if (w.has_later_panels()) {
                painted_with_panels_to_come = painted_with_panels_to_come || w.isVisible();
                return false;
            }
            return true;
        },
        td_test::wait_ms));
    EXPECT_TRUE(painted_with_panels_to_come);
    EXPECT_TRUE(base_map_drawn());
    ASSERT_TRUE(td_test::pump_until([&] { return notice.notices > 0; }));
    EXPECT_TRUE(notice.panels_still_to_come) << "loaded before the start page had drawn";
    ASSERT_TRUE(td_test::pump_until([&] { return notice.handled_once; }));
    EXPECT_TRUE(notice.panels_loaded_after_it) << "the notice did not load them";
    EXPECT_NE(w.plugin_widget(UI_PLUGIN_DEVICE_HUB), nullptr);
}

// A page chosen before the other panels are loaded does not show empty: they load
// at once, and the page shows its panel.
TEST_F(text_fit, a_page_chosen_before_its_panel_loaded_shows_it)
{
    class_widget_main w(static_cast<QApplication*>(qApp), nullptr, true);
    ASSERT_TRUE(w.has_later_panels());
    QMetaObject::invokeMethod(&w, "slot_select_panel", Q_ARG(int, UI_PLUGIN_DEVICE_HUB));
    EXPECT_FALSE(w.has_later_panels());
    auto* pages = w.findChild<QStackedWidget*>("stacket_widget_plugin");
    ASSERT_NE(pages, nullptr);
    QWidget* hub = w.plugin_widget(UI_PLUGIN_DEVICE_HUB);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(pages->currentIndex(), int(UI_PLUGIN_DEVICE_HUB));
    EXPECT_TRUE(pages->currentWidget()->isAncestorOf(hub));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto user_folders = td_test::private_user_folders();
    if (!td_test::is_test_process())
        return td_test::run_each_test_in_own_process(argc, argv);
    startup::set_application_attributes();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_text_fit.moc"
