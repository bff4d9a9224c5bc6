/*
 * Shows the general settings and stores each choice at once, then announces language, skin, style
 * and font changes by signal. The lists, the font and the closing choice are read anew from
 * storage whenever the page is shown or the language changes, so the stored values rule and the
 * widgets follow. The style list is the exception: it is filled once, in the constructor. Handlers
 * for the lists react to the user's pick and not to a refill, which keeps loading from storing
 * anything.
 */
#include "class_widget_general_setting.h"

#include "class_config_xml.h"
#include "class_font_qss.h"
#include "class_language_map.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "ui_class_widget_general_setting.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QStyleFactory>

namespace {

// Fills combo with the entries' display names, translated in the page's
// context, each item holding its entry's id; the item of selected_id becomes
// current.
void fill_list(QComboBox* combo, const QMap<int, skin_entry>& entries, int selected_id)
{
    combo->clear();
    // QMap runs in ascending key order, so the items are sorted by id, not by name. A row number
    // therefore need not equal an id: ids 1, 2 and 5 fill rows 0, 1 and 2.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        combo->addItem(QCoreApplication::translate("class_widget_general_setting",
                                                   it->display_name.toUtf8().constData()),
                       it.key());
    // A stored id that no entry has shows no entry.
    combo->setCurrentIndex(combo->findData(selected_id));
}

} // namespace

class_widget_general_setting::class_widget_general_setting(QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_general_setting)
{
    ui->setupUi(this);
    load_language_list();
    load_skin_list();
    load_style_list();
    load_font();
    // The display names of language.xml and skin.xml, as the lists translate them.
    tr("English");
    // The results are not used. lupdate collects such literals for translation, which it cannot do
    // for the names fill_list() passes at run time.
    tr("Japanese");
    tr("Simplified Chinese");
    tr("Traditional Chinese");
    tr("Default");
}

class_widget_general_setting::~class_widget_general_setting()
{
    delete ui;
}

void class_widget_general_setting::load_language_list()
{
    class_language_map languages;
    fill_list(ui->combo_box_language, languages.language_map, languages.get_selected_id());
}

void class_widget_general_setting::load_skin_list()
{
    class_skin_map skins;
    fill_list(ui->combo_box_skin, skins.skin_map, skins.get_selected_id());
}

void class_widget_general_setting::load_style_list()
{
    class_config_xml config(QStringLiteral("app_config.xml"));
    if (config.get_value(QStringLiteral("style_switch")).toInt() != 1) {
        // Leaves style_list empty, so on_combo_box_style_activated() rejects any row.
        ui->group_box_style->hide();
        return;
    }
    ui->group_box_style->show();
    style_list = QStyleFactory::keys();
    // addItems() appends, so a second call of this method would list the styles twice;
    // slot_refresh_ctrl_value() leaves it out.
    ui->combo_box_style->addItems(style_list);
    const int index = config.get_value(QStringLiteral("style")).toInt();
    // The stored number is a row of style_list. With three styles, 2 selects the last one, while
    // 3, -1 or a text that is no number ends at row 0.
    ui->combo_box_style->setCurrentIndex(index >= 0 && index < style_list.size() ? index : 0);
}

void class_widget_general_setting::load_font()
{
    class_font_qss font_qss(this);
    // Kept as the preset for the font dialog and as the font to return to when saving fails.
    current_font = font_qss.get_default_font_content();
    ui->label_font->setText(font_qss.get_current_font_description());
}

void class_widget_general_setting::set_config_value(const QString& key, const QString& value)
{
    if (value.isEmpty())
        return;
    class_config_xml config(QStringLiteral("app_config.xml"));
    config.set_value(key, value);
}

void class_widget_general_setting::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_widget_general_setting::slot_refresh_ctrl_value(int index)
{
    // This page is index 0 of the settings stack; changeEvent() passes 0 itself to force a reload.
    if (index != 0)
        return;
    load_language_list();
    load_skin_list();
    load_font();
    class_config_xml config(QStringLiteral("app_config.xml"));
    const int ask = config.get_value(QStringLiteral("close_ask_switch")).toInt();
    const int quit = config.get_value(QStringLiteral("close_switch")).toInt();
    // The ask switch outranks the other: 1 selects "ask" whatever close_switch holds. With ask at
    // 0, a close_switch of 1 selects "exit" and 0 selects "minimize".
    if (ask == 1)
        ui->radio_button_ask->setChecked(true);
    else if (quit != 0)
        ui->radio_button_exit->setChecked(true);
    else
        ui->radio_button_min->setChecked(true);
}

// activated() is sent for a user's pick and not for setCurrentIndex(), so refilling the list does
// not come back here.
void class_widget_general_setting::on_combo_box_language_activated(int row)
{
    class_language_map languages;
    if (languages.language_map.isEmpty())
        return;
    const QVariant id = ui->combo_box_language->itemData(row);
    if (!id.isValid())
        return;
    // Stored before the signal: a language change makes changeEvent() refill the list and select
    // the stored id, which must be the new one by then.
    languages.set_selected_id(id.toInt());
    emit signal_change_language(id.toInt());
}

void class_widget_general_setting::on_combo_box_skin_activated(int row)
{
    class_skin_map skins;
    if (skins.skin_map.isEmpty())
        return;
    const QVariant id = ui->combo_box_skin->itemData(row);
    if (!id.isValid())
        return;
    skins.set_selected_id(id.toInt());
    // The page restyles itself first, then the signal carries the choice to the rest of the
    // application.
    slot_change_skin(id.toInt());
    emit signal_change_skin(id.toInt());
}

void class_widget_general_setting::on_combo_box_style_activated(int row)
{
    if (row < 0 || row >= style_list.size())
        return;
    emit signal_change_style(style_list.at(row));
    // The signal carries the style's name, but the file gets its row, which load_style_list()
    // reads back.
    set_config_value(QStringLiteral("style"), QString::number(ui->combo_box_style->currentIndex()));
}

void class_widget_general_setting::on_radio_button_min_clicked()
{
    // Both switches are written for every choice, since slot_refresh_ctrl_value() derives the
    // selected button from the pair.
    set_config_value(QStringLiteral("close_ask_switch"), QStringLiteral("0"));
    set_config_value(QStringLiteral("close_switch"), QStringLiteral("0"));
}

void class_widget_general_setting::on_radio_button_exit_clicked()
{
    set_config_value(QStringLiteral("close_ask_switch"), QStringLiteral("0"));
    set_config_value(QStringLiteral("close_switch"), QStringLiteral("1"));
}

void class_widget_general_setting::on_radio_button_ask_clicked()
{
    set_config_value(QStringLiteral("close_ask_switch"), QStringLiteral("1"));
    set_config_value(QStringLiteral("close_switch"), QStringLiteral("0"));
}

namespace {

// The dialog lists a family's own style names ("Book", "Oblique"); preset with a
// font that names none, it finds no "Normal" there and selects its first style,
// which may be an oblique one. It is given the style the font in use has.
QFont dialog_preset(const QFont& font)
{
    QFont preset = font;
    if (!font.styleName().isEmpty())
        return preset;
    QFontDatabase fonts;
    const QStringList styles = fonts.styles(font.family());
    const QString in_use = QFontInfo(font).styleName();
    // QFontInfo describes the font actually matched, which may belong to another family; its style
    // name is used when the requested family has it too.
    if (styles.contains(in_use)) {
        preset.setStyleName(in_use);
        return preset;
    }
    const bool bold = font.weight() > QFont::Normal;
    const bool italic = font.style() != QFont::StyleNormal;
    int best = -1;
    for (const QString& style : styles) {
        const int weight = fonts.weight(font.family(), style);
        // Weight class and slant must both agree, so a regular upright font is never preset with a
        // bold or slanted style. If no style qualifies, the preset stays as given.
        if ((weight > QFont::Normal) != bold || fonts.italic(font.family(), style) != italic)
            continue;
        const int distance = qAbs(weight - font.weight());
        // The nearest weight wins, and the first one listed wins a tie. For a font of weight 75,
        // styles of 63 and 87 are both 12 away, so the earlier stays.
        if (best < 0 || distance < best) {
            best = distance;
            preset.setStyleName(style);
        }
    }
    return preset;
}

} // namespace

void class_widget_general_setting::on_button_font_clicked()
{
    // Qt's own dialog, so that it is translated with the program.
    QFontDialog dialog(dialog_preset(current_font), nullptr);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Font and label are remembered before they change, so that a failed save can restore both.
    const QFont shown_font = current_font;
    const QString shown_text = ui->label_font->text();
    current_font = dialog.selectedFont();
    ui->label_font->setText(class_font_qss::get_font_description(current_font));
    class_font_qss font_qss(this);
    if (!font_qss.save_font(current_font)) {
        // The program keeps the font it has: so does the page.
        current_font = shown_font;
        ui->label_font->setText(shown_text);
        return;
    }
    // The signal carries no font, so it is sent after the file holds the new rule.
    emit signal_change_font();
    // The same language once more, so that every widget is laid out anew
    // with the new font.
    class_language_map languages;
    if (!languages.language_map.isEmpty())
        emit signal_change_language(languages.get_selected_id());
}

void class_widget_general_setting::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The display names are translated when the lists are filled, so a new language needs them
        // filled again.
        slot_refresh_ctrl_value(0);
    }
}
