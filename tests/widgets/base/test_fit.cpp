// Windows that grow for their texts (class_window_fit), and the measure the
// shared text-fit test takes of them (tests/support/text_fit.h).
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_window_fit.h"
#include "program_fixture.h"
#include "td_modal.h"
#include "text_fit.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

const QString long_text = QStringLiteral("A text much longer than the room its widget was given");

TEST(text_fit_measure, finds_cut_texts_and_only_those)
{
    QWidget window;
    window.setObjectName("window");
    window.resize(600, 400);
    auto* narrow = new QLabel(long_text, &window);
    narrow->setObjectName("narrow");
    narrow->setGeometry(10, 10, 60, 30);
    auto* roomy = new QLabel("Fits", &window);
    roomy->setObjectName("roomy");
    roomy->setGeometry(10, 50, 200, 30);
    // A line box taller than the label, letters inside it: not cut.
    auto* flat = new QLabel("Fits", &window);
    flat->setObjectName("flat");
    flat->setGeometry(10, 90, 200, flat->sizeHint().height() - 2);
    auto* low = new QLabel("Low", &window);
    low->setObjectName("low");
    low->setGeometry(10, 130, 200, 5);
    auto* button = new QPushButton("A button with a long text", &window);
    button->setObjectName("button");
    button->setGeometry(10, 170, 60, 30);
    // Checked, a tab is drawn in bold: it must fit in bold too.
    auto* tab = new QPushButton("Connect", &window);
    tab->setObjectName("tab");
    tab->setCheckable(true);
    tab->setStyleSheet("padding: 0px; border: none;");
    tab->ensurePolished();
    tab->setGeometry(10, 210, QFontMetrics(tab->font()).size(Qt::TextShowMnemonic, "Connect").width(), 30);
    auto* check = new QCheckBox("Skipping password entry", &window);
    check->setObjectName("check");
    check->setGeometry(10, 250, check->sizeHint().width(), 25);
    // Past its parent's edge.
    auto* box = new QWidget(&window);
    box->setGeometry(300, 10, 100, 40);
    auto* outside = new QLabel("Beyond", box);
    outside->setObjectName("outside");
    outside->setGeometry(70, 5, 80, 30);
    // Inside a scroll area there is room to scroll down...
    auto* area = new QScrollArea(&window);
    area->setGeometry(300, 100, 100, 60);
    auto* contents = new QWidget;
    contents->resize(60, 200);
    auto* scrolled = new QLabel("Below", contents);
    scrolled->setObjectName("scrolled");
    scrolled->setGeometry(0, 150, scrolled->sizeHint().width(), 30);
    area->setWidget(contents);
    // ...but a page wider than the view is cut at its edge until scrolled sideways.
    auto* sideways = new QScrollArea(&window);
    sideways->setObjectName("sideways");
    sideways->setGeometry(420, 100, 100, 60);
    auto* wide = new QWidget;
    wide->resize(400, 40);
    new QLabel("Scrolled into view", wide);
    sideways->setWidget(wide);
    // Wrapped, too low for its lines.
    auto* wrapped = new QLabel(long_text, &window);
    wrapped->setObjectName("wrapped");
    wrapped->setWordWrap(true);
    wrapped->setGeometry(300, 200, 100, 20);
    window.show();

    const QStringList found = td_test::text_fit_problems(&window);
    QStringList cut;
    for (const QString& f : found)
        cut << f.section('"', 0, 0).section(':', 0, 0).trimmed().section('/', -1);
    cut.removeDuplicates();
    cut.sort();
    EXPECT_EQ(cut, (QStringList{"button", "low", "narrow", "outside", "sideways", "tab", "wrapped"}))
        << found.join("\n").toStdString();
    EXPECT_TRUE(found.join("\n").contains("window/narrow \"" + long_text + "\": needs"))
        << found.join("\n").toStdString();
}

TEST(text_fit_measure, every_page_of_a_stack_is_measured)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget;
    layout->addWidget(tabs);
    auto* first = new QLabel("Fits");
    tabs->addTab(first, "One");
    auto* page = new QWidget;
    auto* hidden = new QLabel(long_text, page);
    hidden->setObjectName("on_the_second_page");
    hidden->setGeometry(0, 0, 30, 20);
    tabs->addTab(page, "Two");
    window.show();
    EXPECT_TRUE(td_test::text_fit_problems(&window).isEmpty());
    const QStringList all = td_test::text_fit_problems_on_all_pages(&window);
    ASSERT_FALSE(all.isEmpty());
    for (const QString& p : all)
        EXPECT_TRUE(p.contains("on_the_second_page")) << p.toStdString();
    EXPECT_EQ(tabs->currentIndex(), 0) << "the stack is set back";
}

// A dialog laid out for its design's sizes: a button of at least 104 x 40,
// a wrapped text.
struct designed_dialog : QDialog
{
    designed_dialog()
    {
        setMinimumSize(300, 150);
        resize(300, 150);
        auto* layout = new QVBoxLayout(this);
        note = new QLabel("Short");
        note->setWordWrap(true);
        layout->addWidget(note);
        auto* row = new QHBoxLayout;
        ok = new QPushButton("OK");
        ok->setMinimumSize(104, 40);
        row->addStretch();
        row->addWidget(ok);
        layout->addLayout(row);
        class_window_fit::keep_fitting(this);
    }
    QLabel* note;
    QPushButton* ok;
};

TEST(window_fit, a_dialog_keeps_its_design_sizes_and_grows_for_longer_texts)
{
    {
        designed_dialog d;
        d.show();
        EXPECT_EQ(d.size(), QSize(300, 150)) << "what fits keeps the design's size";
        EXPECT_EQ(d.ok->size(), QSize(104, 40));
    }
    designed_dialog d;
    d.ok->setText("A much longer text than the button was drawn for");
    QString text;
    for (int i = 0; i < 12; ++i)
        text += long_text + " ";
    d.note->setText(text);
    d.show();
    EXPECT_GE(d.ok->width(), d.ok->sizeHint().width()) << "the design's 104 is the smallest, not a limit";
    EXPECT_GE(d.ok->height(), 40);
    EXPECT_GE(d.note->height(), d.note->heightForWidth(d.note->width()));
    EXPECT_GE(d.width(), 300);
    EXPECT_TRUE(td_test::text_fit_problems(&d).isEmpty())
        << td_test::text_fit_problems(&d).join("\n").toStdString();

    // A text changed while shown: the dialog grows again, its middle stays.
    const QPoint middle = d.geometry().center();
    const QSize size_before = d.size();
    // (Grown within the screen: a taller one is kept on it, its top at the top.)
    d.note->setText(text + text.left(text.size() / 2));
    ASSERT_TRUE(td_test::pump_until([&] { return d.height() > size_before.height() + 100; }))
        << d.height() << " high, " << size_before.height() << " before";
    ASSERT_LT(d.height(), d.screen()->availableGeometry().height());
    EXPECT_TRUE(td_test::text_fit_problems(&d).isEmpty())
        << td_test::text_fit_problems(&d).join("\n").toStdString();
    // (Within the few pixels a platform may place a window otherwise; its
    // corner staying put would move the middle by half the growth.)
    EXPECT_LE((d.geometry().center() - middle).manhattanLength(), 10);
    // Shorter texts later: the dialog never shrinks below what it was.
    const QSize grown = d.size();
    d.note->setText("Short");
    td_test::pump(50); // a shrink would come within it
    EXPECT_EQ(d.size(), grown);
}

using message_box_fit = td_test::program_fixture;

TEST_F(message_box_fit, a_long_message_gets_the_lines_it_needs)
{
    QString text;
    for (int i = 0; i < 10; ++i)
        text += long_text + " ";
    class_message_box box("Attention", text, QMessageBox::Ok | QMessageBox::Cancel);
    box.show();
    EXPECT_TRUE(td_test::text_fit_problems(&box).isEmpty())
        << td_test::text_fit_problems(&box).join("\n").toStdString();
    EXPECT_GE(box.width(), 490);
}

// The program's main window, as far as placing goes: every dialog opens over
// it, made with a parent or without one.
struct placing : td_test::program_fixture
{
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        main.resize(400, 300);
        class_window_fit::place_windows_over(&main);
        main.show();
    }
    QRect screen() const { return main.screen()->availableGeometry(); }
    QDialog main;
};

TEST_F(placing, every_dialog_opens_centred_on_the_main_window_and_on_the_screen)
{
    QString summary;
    for (int i = 0; i < 6; ++i)
        summary += long_text + "<br>";
    QString endless;
    for (int i = 0; i < 40; ++i)
        endless += long_text + "<br>";
    const QPoint off_middle = screen().center() + QPoint(30, 20);
    enum where
    {
        centred,
        on_screen,
        screen_top,
        screen_middle
    };
    struct row
    {
        const char* what;
        QPoint main_centre; // null: main window hidden
        std::function<QDialog*(QWidget* hidden_controller)> make;
        where expected;
    };
    const row rows[] = {
        {"a summary grown as it opens, no parent", off_middle,
         [&](QWidget*) { return new class_message_box("Failed", summary, QMessageBox::Ok); }, centred},
        {"a fading notice, no parent", off_middle,
         [](QWidget*) { return new class_message_box_fade("Copy successfully", false, nullptr); }, centred},
        {"a box of a hidden controller", off_middle,
         [](QWidget* hidden) { return new class_message_box("Attention", "Short", QMessageBox::Ok, hidden); },
         centred},
        {"a plain dialog of the main window", off_middle,
         [this](QWidget*) {
             auto* d = new QDialog(&main);
             d->resize(200, 100);
             return d;
         },
         centred},
        {"the main window in the screen's corner", screen().bottomRight(),
         [&](QWidget*) { return new class_message_box("Failed", summary, QMessageBox::Ok); }, on_screen},
        {"a box taller than the screen", off_middle,
         [&](QWidget*) { return new class_message_box("Failed", endless, QMessageBox::Ok); }, screen_top},
        {"the main window hidden", QPoint(),
         [&](QWidget*) { return new class_message_box("Failed", summary, QMessageBox::Ok); }, screen_middle},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        main.setVisible(!r.main_centre.isNull());
        if (!r.main_centre.isNull())
            main.move(main.pos() + r.main_centre - main.frameGeometry().center());
        QDialog controller(&main);
        std::unique_ptr<QDialog> d(r.make(&controller));
        d->show();
        const QRect placed = d->frameGeometry();
        const QString at =
            QString("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height());
        switch (r.expected) {
        case centred:
            EXPECT_LE((placed.center() - main.frameGeometry().center()).manhattanLength(), 2)
                << at.toStdString();
            EXPECT_TRUE(screen().contains(placed)) << at.toStdString();
            break;
        case on_screen:
            EXPECT_TRUE(screen().contains(placed)) << at.toStdString();
            break;
        case screen_top:
            ASSERT_GT(placed.height(), screen().height());
            EXPECT_EQ(placed.top(), screen().top()) << at.toStdString();
            break;
        case screen_middle:
            EXPECT_LE((placed.center() - screen().center()).manhattanLength(), 2) << at.toStdString();
            break;
        }
    }
}

// A question opened (window-modal) on the main window while a box runs: it
// is stacked over the box and answered first; closed, it belongs to the main
// window again.
TEST_F(placing, a_question_opened_while_a_box_runs_is_stacked_over_it_and_answered_first)
{
    QDialog controller(&main);
    class_message_box box("Attention", "Short", QMessageBox::Ok, &controller);
    QDialog question(&main);
    question.resize(300, 120);
    auto* copy = new QPushButton("Copy", &question);
    copy->setGeometry(20, 60, 100, 40);
    QObject::connect(copy, &QPushButton::clicked, &question, &QDialog::accept);
    QAbstractButton* ok = td_test::button_with_text(&box, "Ok");
    const auto click_in_window = [](QWidget* window, QWidget* button) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(window, button->rect().center()));
    };
    QTimer::singleShot(0, &box, [&] {
        question.open();
        EXPECT_EQ(question.windowHandle()->transientParent(), box.windowHandle());
        click_in_window(&box, ok);
        EXPECT_TRUE(box.isVisible()) << "the box waits for the question";
        click_in_window(&question, copy);
        EXPECT_FALSE(question.isVisible());
        EXPECT_EQ(question.windowHandle()->transientParent(), main.windowHandle());
        click_in_window(&box, ok);
    });
    EXPECT_EQ(box.exec(), int(QMessageBox::Ok));
    // Opened again with no box up, it is window-modal over the main window alone.
    question.open();
    EXPECT_EQ(question.windowHandle()->transientParent(), main.windowHandle());
    question.reject();
}

} // namespace
