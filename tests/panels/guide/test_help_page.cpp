// The help page: its sections and pictures, the manual's link, its skin and
// its texts in another language.
#include "class_led_table.h"
#include "class_widget_help_main.h"
#include "debug_capture.h"
#include "program_fixture.h"
#include "test_paths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QTranslator>
#include <QUrl>

namespace {

// Stands in for the browser. Qt delivers a handled link by calling a slot by name, so the class
// needs Q_OBJECT, and the .moc include at the end of the file supplies its meta-object.
class url_catcher : public QObject
{
    Q_OBJECT
public slots:
    // The string "open" given to setUrlHandler is looked up at run time, so renaming this slot
    // compiles but no link arrives.
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

using help_page = td_test::program_fixture;

// Searches the whole widget tree under the page by object name, so the names in the form are part
// of what these tests hold fixed.
QLabel* label(QWidget* page, const char* name)
{
    auto* l = page->findChild<QLabel*>(QLatin1String(name));
    EXPECT_NE(l, nullptr) << name;
    return l;
}

TEST_F(help_page, shows_its_three_sections_with_their_pictures)
{
    class_widget_help_main page(nullptr);
    EXPECT_EQ(label(&page, "lb_title_1")->text(), "Using the terminal");
    EXPECT_EQ(label(&page, "lb_title_2")->text(), "About LED");
    EXPECT_EQ(label(&page, "lb_title_3")->text(), "Users manual");
    EXPECT_EQ(label(&page, "label_4")->text(), "Long press the button( Over 2 seconds): ");
    EXPECT_EQ(label(&page, "lb_led_on")->text(), "led_on");

    // One size serves both checks below: the label must have it and so must the picture, so the
    // picture fills its label without scaling or cropping.
    const struct
    {
        const char* label;
        const char* picture;
        QSize size;
    } pictures[] = {
        {"image_terminal", ":/pic/image_1.png", {76, 110}},
        {"image_led", ":/pic/image_2.png", {76, 110}},
        {"label_5", ":/pic/black_point_selected.png", {16, 16}},
        {"label_6", ":/pic/black_point_unselected.png", {16, 16}},
    };
    for (const auto& p : pictures) {
        QLabel* l = label(&page, p.label);
        // These pictures come from the label's style sheet, not from a pixmap, so the sheet is
        // searched for the resource's path.
        EXPECT_TRUE(l->styleSheet().contains(QString("url(%1)").arg(p.picture))) << p.label;
        EXPECT_TRUE(l->text().isEmpty()) << p.label;
        EXPECT_EQ(l->size(), p.size) << p.label;
        const QImage image(p.picture);
        // A picture missing from the resources loads as a null image without any error, so this is
        // checked before the size.
        ASSERT_FALSE(image.isNull()) << p.picture;
        EXPECT_EQ(image.size(), p.size) << p.picture;
    }
    // The LED table is drawn by the page: not one flat colour.
    QLabel* table_label = label(&page, "label_7");
    EXPECT_EQ(table_label->size(), QSize(646, 422));
    const QImage table = table_label->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_EQ(table.size(), QSize(646, 422));
    QSet<QRgb> colours;
    // Every third pixel both ways gives 216 x 141 samples. A flat fill would yield one colour;
    // lines and smoothed text yield far more than 20.
    for (int y = 0; y < table.height(); y += 3)
        for (int x = 0; x < table.width(); x += 3)
            colours.insert(table.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    const QImage lit(":/pic/black_point_selected.png");
    const QImage ring(":/pic/black_point_unselected.png");
    // Both pictures are 16 x 16, so (8, 8) is the middle: nearly opaque in the dot, fully
    // transparent in the ring.
    EXPECT_GT(qAlpha(lit.pixel(8, 8)), 200) << "a filled dot";
    EXPECT_EQ(qAlpha(ring.pixel(8, 8)), 0) << "a ring, empty inside";
}

TEST_F(help_page, the_manual_link_opens_the_fixed_support_page_whatever_it_carries)
{
    url_catcher catcher;
    // The handler holds for the whole process, so it is taken out again after the clicks, while
    // the catcher still exists.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    class_widget_help_main page(nullptr);
    QLabel* link = label(&page, "lb_overView_3");
    EXPECT_TRUE(link->text().contains(class_widget_help_main::support_url()));
    EXPECT_EQ(link->contextMenuPolicy(), Qt::NoContextMenu);
    // Emitting the signal stands for a click. Were the carried address opened, the file link would
    // not come to the https handler and the count would be 2, and the foreign one would fail the
    // comparison.
    for (const char* carried :
         {"https://www.roamlet.example/support/manual/", "https://elsewhere.example/x", "file:///etc/passwd"})
        emit link->linkActivated(carried);
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.opened.size(), 3);
    for (const QUrl& u : catcher.opened)
        EXPECT_EQ(u, QUrl(class_widget_help_main::support_url()));
}

TEST_F(help_page, a_skin_without_the_pages_sheet_keeps_its_style)
{
    // The list names skin 1, but no folder with a sheet is made for it here, so only skin 0 has
    // something to load.
    write("config/skin.xml", "<skins selected_id=\"0\"><skin id=\"0\" name=\"default\"/>"
                             "<skin id=\"1\" name=\"bare\"/></skins>");
    class_widget_help_main page(nullptr);
    page.slot_change_skin(0);
    const QString sheet = QString::fromLatin1(read("resource/skin/default/help/class_widget_help_main.qss"));
    // With an empty sheet the comparisons below would also hold for a page that never loaded
    // anything.
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(page.styleSheet(), sheet);
    td_test::debug_capture debug;
    // Asked twice and counted twice: the first failure does not make the page skip the second
    // attempt, and neither clears the style already set.
    page.slot_change_skin(1);
    page.slot_change_skin(1);
    EXPECT_EQ(page.styleSheet(), sheet);
    EXPECT_EQ(debug.count("slot_change_skin::open qss file fail::"), 2);
}

TEST_F(help_page, another_language_changes_every_text_and_no_picture)
{
    class_widget_help_main page(nullptr);
    // Both maps are keyed by object name, so a label is compared with itself even if findChildren
    // gave another order the second time.
    QMap<QString, QString> english;
    QMap<QString, QString> sheets;
    for (QLabel* l : page.findChildren<QLabel*>()) {
        english[l->objectName()] = l->text();
        sheets[l->objectName()] = l->styleSheet();
    }
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(td_test::dist_dir() + "/resource/language/default/japanese.qm"));
    QApplication::installTranslator(&japanese);
    QCoreApplication::sendPostedEvents(); // the language change reaches each window posted
    for (QLabel* l : page.findChildren<QLabel*>()) {
        const QString name = l->objectName();
        // Picture labels have no text and must stay so. Any other label must differ from its
        // English text, so a missing translation, or one equal to the source, fails here by name.
        if (english[name].isEmpty())
            EXPECT_TRUE(l->text().isEmpty()) << name.toStdString();
        else
            EXPECT_NE(l->text(), english[name]) << name.toStdString();
        EXPECT_EQ(l->styleSheet(), sheets[name]) << name.toStdString();
    }
    EXPECT_EQ(label(&page, "lb_led_off")->text(), QString::fromUtf8("点滅"));
    EXPECT_TRUE(label(&page, "lb_overView_3")->text().contains(class_widget_help_main::support_url()));
    // Removing a translator is a language change too, and is posted like the first, so the events
    // are sent again before the source text is expected back.
    QApplication::removeTranslator(&japanese);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(label(&page, "lb_led_off")->text(), "led_flashing");
}

TEST_F(help_page, the_led_table_is_in_the_interfaces_language_and_follows_a_switch)
{
    // Returns the first text that is surely Japanese, so that a failure prints it, or an empty
    // string. Other Han characters prove nothing, as the Chinese texts use them too.
    auto japanese_in = [](const QStringList& texts) {
        for (const QString& t : texts)
            for (const QChar c : t)
                if ((c.unicode() >= 0x3040 && c.unicode() <= 0x30ff) || c.unicode() == 0x6e2c)
                    return t; // kana, or the 測 of 測位
        return QString();
    };
    EXPECT_EQ(class_led_table::texts().mid(4, 2),
              (QStringList{QString::fromUtf8("電源"), QString::fromUtf8("電源を入れた直後")}))
        << "no translation: the device's Japanese";
    class_widget_help_main page(nullptr);
    // Taken before any translator is installed. Each language is compared with this picture, and
    // so is the table after the last one is removed.
    const QImage untranslated = label(&page, "label_7")->pixmap(Qt::ReturnByValue).toImage();
    for (const char* language : {"english", "chinese_simplified", "chinese_traditional"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(td_test::dist_dir() + "/resource/language/default/" + language + ".qm"));
        QApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(japanese_in(class_led_table::texts()), QString()) << language;
        EXPECT_NE(label(&page, "label_7")->pixmap(Qt::ReturnByValue).toImage(), untranslated)
            << language << ": drawn again in the new language";
        // One language at a time: translators stack, and a text missing in the newest would be
        // taken from an older one, hiding the gap.
        QApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(label(&page, "label_7")->pixmap(Qt::ReturnByValue).toImage(), untranslated);
}

// The heading row reads as one: a heading a translation makes longer than its
// cell shrinks the whole row with it, never itself alone ("Positioning LED"
// beside "Signal LED").
TEST_F(help_page, the_led_tables_headings_are_drawn_at_one_size_in_every_language)
{
    // Japanese is included here, and no page or posted event is needed, as the sizes are asked
    // from the class directly with the translator in force.
    for (const char* language : {"japanese", "english", "chinese_simplified", "chinese_traditional"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(td_test::dist_dir() + "/resource/language/default/" + language + ".qm"));
        QApplication::installTranslator(&translator);
        const QList<int> sizes = class_led_table::heading_sizes();
        ASSERT_EQ(sizes.size(), 4) << language;
        // The row is even when the first size occurs as often as there are headings: 10, 10, 10, 9
        // would count 3 of 4 and fail.
        EXPECT_EQ(sizes.count(sizes.first()), sizes.size())
            << language << ": " << sizes.first() << ", " << sizes.at(1) << ", " << sizes.at(2) << ", "
            << sizes.at(3);
        // Shrinking has a floor: a row that is even but smaller than 9 fails as well.
        EXPECT_GE(sizes.first(), 9) << language;
        QApplication::removeTranslator(&translator);
    }
}

} // namespace

#include "test_help_page.moc"
