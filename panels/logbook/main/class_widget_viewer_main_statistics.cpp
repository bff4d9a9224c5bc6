// The viewer's statistics line under the map (distance, time, speed and calories of
// the focused command log, with the transport they are computed for) and the posting
// text made from it.
#include "class_widget_viewer_main.h"

#include "class_config_xml.h"
#include "class_message_box_fade.h"
#include "class_text_wrap.h"
#include "class_user_dir.h"
#include "facebook_model.h"
#include "log_list_style.h"
#include "td_log.h"
#include "twitter_model.h"
#include "ui_class_widget_viewer_main.h"

namespace {

// The position in this table is the combo box index, and that index is what _map_transport stores
// and what is compared with the TRANSPORT_ constants. Reordering the names would change the
// meaning of choices already saved. The strings are only marked here; tr() looks them up at each
// use, so retranslate_statistics() can do it again.
const char* const transport_names[] = {QT_TRANSLATE_NOOP("class_widget_viewer_main", "Walking"),
                                       QT_TRANSLATE_NOOP("class_widget_viewer_main", "Jogging"),
                                       QT_TRANSLATE_NOOP("class_widget_viewer_main", "Cycling"),
                                       QT_TRANSLATE_NOOP("class_widget_viewer_main", "Not display")};

const QString transport_file = QStringLiteral("config/calories_transport.txt");

// Two decimals even for whole numbers: 5 gives "5.00" and 3.14159 gives "3.14". The decimal sign
// is a point in every locale.
QString figure(double value)
{
    return QString::number(round_to_decimals(value, 2), 'f', 2);
}

// hh:mm:ss, the hours as wide as they need.
QString duration_text(qint32 seconds)
{
    // 3725 s gives 1 hour, (3725 - 3600) / 60 = 2 minutes and 3725 % 60 = 5 seconds: "01:02:05".
    // 360000 s gives "100:00:00".
    const qint64 s = seconds;
    const qint64 hours = s / 3600;
    const qint64 minutes = (s - hours * 3600) / 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The key of a log in _map_transport. A device path gets the IMEI appended, so the same path on
// another device has its own choice; any other path is the key by itself.
QString log_key(const QString& path, const QString& imei)
{
    return is_device_path(path) ? path + imei : path;
}

} // namespace

// Read from the configuration on each call, so a new weight counts from the next calculation. Text
// that is not a number gives 0.
double class_widget_viewer_main::body_weight()
{
    return class_config_xml(QStringLiteral("app_config.xml"))
        .get_value(QStringLiteral("host_weight"))
        .toDouble();
}

void class_widget_viewer_main::init_statistics_panel()
{
    transport_by_user = true;
    ui->distance->setText(class_text_wrap::keep_words(tr("Distance:") + QStringLiteral("0.0") + tr("km")));
    ui->calories->setText(
        class_text_wrap::keep_words(tr("Calories burned:") + QStringLiteral("0.0") + tr("kcal")));
    for (const char* name : transport_names)
        ui->transport->addItem(QIcon(), tr(name));
    // While this flag is false, on_transport_currentIndexChanged() treats a change of index as the
    // program's own and does not record it as the user's choice.
    transport_by_user = false;
    ui->transport->setCurrentIndex(0);
    transport_by_user = true;
    clear_track_statistics();
    load_calories_transport(_map_transport, class_user_dir::read_path(transport_file));
}

QString class_widget_viewer_main::calories_text(bool translated_unit) const
{
    // The dash replaces the figure only in the text; distance, time and speed are still shown.
    if (ui->transport->currentIndex() == TRANSPORT_NOT_DISPLAYED)
        return tr("Calories burned:") + QLatin1Char('-') + tr("kcal");
    return tr("Calories burned:") + figure(shown_statistics.calories) +
           (translated_unit ? tr("kcal") : QStringLiteral("kcal"));
}

// Only formats what shown_statistics holds and calculates nothing, so a new calculation has to
// come before the call.
void class_widget_viewer_main::set_statistics_texts(bool translated_units)
{
    // Each figure wraps between words only, never inside its unit ("km/" | "h").
    ui->distance->setText(class_text_wrap::keep_words(tr("Distance:") + figure(shown_statistics.distance) +
                                                      QStringLiteral("km")));
    ui->speed->setText(class_text_wrap::keep_words(
        tr("Average speed:") + figure(shown_statistics.average_speed) + QStringLiteral("km/h")));
    ui->time->setText(class_text_wrap::keep_words(tr("Time:") + duration_text(shown_statistics.duration)));
    ui->calories->setText(class_text_wrap::keep_words(calories_text(translated_units)));
}

void class_widget_viewer_main::calculate_calories(const QList<QVariant>& markers, const QString& path,
                                                  const QString& imei)
{
    // The first marker's type stands for the whole list. Mode 2 means no usable figures: posting
    // is refused and a weight change is ignored, while shown_statistics and _calories_path keep
    // their earlier values.
    if (markers.size() < 2 ||
        !is_command_log(markers.first().toMap().value(QStringLiteral("type")).toString())) {
        statistics_mode = 2;
        return;
    }
    // Has to run before the calculation: it selects the log's transport in the combo box, whose
    // index is read below.
    const double weight = start_statistics(path, imei);
    // The calculation gets its own copy, so the caller's list stays as it is.
    QList<QVariant> sorted = markers;
    calc_track_statistics(sorted, ui->transport->currentIndex(), weight, shown_statistics);
    set_statistics_texts(false);
}

void class_widget_viewer_main::calculate_calories(const track_points& points, const QString& type,
                                                  const QString& path, const QString& imei)
{
    if (points.size() < 2 || !is_command_log(type)) {
        statistics_mode = 2;
        return;
    }
    const double weight = start_statistics(path, imei);
    calc_track_statistics(points, ui->transport->currentIndex(), weight, shown_statistics);
    set_statistics_texts(false);
}

// The steps shared by both calculate_calories() overloads. Selecting the transport can run the
// index slot while shown_statistics still holds the previous log's figures; the caller's
// calculation and set_statistics_texts() then replace that interim text.
double class_widget_viewer_main::start_statistics(const QString& path, const QString& imei)
{
    statistics_mode = 1;
    _calories_path = log_key(path, imei);
    qCDebug(TD_LOG) << "class_widget_viewer_main::calculate_calories" << _calories_path;
    show_track_statistics();
    const double weight = body_weight();
    transport_by_user = false;
    // A log without an entry is a walk, since walking is never stored.
    ui->transport->setCurrentIndex(_map_transport.value(_calories_path, TRANSPORT_WALKING));
    transport_by_user = true;
    qCDebug(TD_LOG) << "class_widget_viewer_main::calculate_calories transports" << _map_transport;
    return weight;
}

void class_widget_viewer_main::statistics_of(const position_item& item)
{
    // From the points read from the log's file when it was drawn: a log that is not on
    // the map has no figures, as it has no markers.
    const QString path = field_text(item.path);
    const track_points* points = shown_points_of(path);
    // A log that is not drawn passes an empty list, which fails the two-point minimum and so sets
    // mode 2.
    calculate_calories(points ? *points : track_points(), field_text(item.type), path, field_text(item.imei));
}

void class_widget_viewer_main::on_transport_currentIndexChanged(int index)
{
    // No points are needed here: the calories are worked out again from the figures already in
    // shown_statistics.
    compute_calories(index, body_weight(), shown_statistics);
    ui->calories->setText(class_text_wrap::keep_words(calories_text(true)));
    if (!_calories_path.isEmpty() && transport_by_user) {
        const QMap<QString, int> before = _map_transport;
        // Walking is what a missing entry means, so choosing it removes the entry. Choosing
        // cycling stores 2; going back to walking deletes it, and both changes are written to the
        // file.
        if (index == TRANSPORT_WALKING)
            _map_transport.remove(_calories_path);
        else
            _map_transport.insert(_calories_path, index);
        // Kept at once: a session logout (SIGTERM) or a crash never reaches the close dialog.
        if (_map_transport != before)
            slot_write_transport();
    }
    qCDebug(TD_LOG) << "class_widget_viewer_main::on_transport_currentIndexChanged" << index
                    << _calories_path;
    qCDebug(TD_LOG) << "class_widget_viewer_main::on_transport_currentIndexChanged transports"
                    << _map_transport;
}

void class_widget_viewer_main::slot_host_weight_change()
{
    // The index is unchanged, so the slot recalculates the calories with the new weight, finds the
    // map as it was and writes no file.
    if (statistics_mode == 1)
        on_transport_currentIndexChanged(ui->transport->currentIndex());
}

void class_widget_viewer_main::slot_remove_transport(QModelIndex, position_item item)
{
    // Must be built exactly as in start_statistics(), or the entry would not be found. The file is
    // written only if an entry was removed.
    const QString key = log_key(field_text(item.path), field_text(item.imei));
    qCDebug(TD_LOG) << "class_widget_viewer_main::slot_remove_transport" << key;
    if (_map_transport.remove(key) > 0)
        slot_write_transport();
}

void class_widget_viewer_main::slot_write_transport()
{
    // The user's copy; the shipped file in the program folder is never written.
    const QString path = class_user_dir::user_file(transport_file);
    // After a failure the choices stay in memory, and the next write tries the whole map again.
    if (path.isEmpty() || !save_calories_transport(_map_transport, path))
        qCWarning(TD_LOG) << "class_widget_viewer_main: the transport choices could not be saved to" << path;
}

void class_widget_viewer_main::retranslate_statistics()
{
    set_statistics_texts(false);
    // Entries are renamed in place, which keeps the selected index. Before init_statistics_panel()
    // has filled the box there is nothing to rename.
    if (ui->transport->count() == 4)
        for (int i = 0; i < 4; ++i)
            ui->transport->setItemText(i, tr(transport_names[i]));
}

QString class_widget_viewer_main::build_post_text(const QString& network)
{
    Q_UNUSED(network)
    QString text;
    // With 3.2 km and 150 kcal the untranslated text is "Distance:3.20km", "Calories
    // burned:150.00kcal" and the pet name, each on its own line. With "Not display" the calories
    // line is left out.
    if (statistics_mode == 1) {
        text += tr("Distance:") + figure(shown_statistics.distance) + QStringLiteral("km\n");
        if (ui->transport->currentIndex() != TRANSPORT_NOT_DISPLAYED)
            text += tr("Calories burned:") + figure(shown_statistics.calories) + QStringLiteral("kcal\n");
    }
    return text + tr("pet name:Roamlet");
}

void class_widget_viewer_main::say_nothing_to_post()
{
    // Only a walk's or a run's figures are posted: the user hears what to choose.
    auto* notice =
        new class_message_box_fade(tr("To post, first choose a walk or a run in the log list."), true, this);
    // open() returns at once, so the notice lives on the heap and deletes itself when closed.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}

void class_widget_viewer_main::slot_js_open_fb()
{
    if (statistics_mode != 1) {
        say_nothing_to_post();
        return;
    }
    // The message is set first because the click handler is given no text of its own.
    facebook->set_message(build_post_text(QStringLiteral("facebook")));
    facebook->on_pushButton_clicked();
}

void class_widget_viewer_main::slot_js_open_twitter()
{
    if (statistics_mode != 1) {
        say_nothing_to_post();
        return;
    }
    twitter->set_message(build_post_text(QStringLiteral("twitter")));
    twitter->on_pushButton_clicked();
}
