/*
 * Turns a widget tree into a map from place to text, compares two such maps to find texts a
 * language switch missed, and checks that fonts can draw them. visible_texts() starts the
 * recursive walk, which builds each key from step_name(); missing_glyphs() follows a key back to
 * its widget through find_path(), so the two directions must name widgets alike. Comparison works
 * by key, so the tree must keep its shape between the two walks. language_switcher owns the
 * translator and delivers the change events itself, so texts can be read as soon as to() returns.
 */
#include "language_walk.h"

#include "class_language_map.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeView>

namespace td_test {

namespace {

// Words that stay as they are in every language of the program.
const QSet<QString>& neutral_words()
{
    // Matched whole and by case against runs of ASCII letters, so a spelling with other capitals
    // needs its own entry, and "Wi-Fi" is looked up as "Wi" and "Fi".
    static const QSet<QString> words = {
        QStringLiteral("Roamlet"),  QStringLiteral("USB"),     QStringLiteral("LED"),  QStringLiteral("GPS"),
        QStringLiteral("IMEI"),     QStringLiteral("SIM"),     QStringLiteral("USIM"), QStringLiteral("PIN"),
        QStringLiteral("OK"),       QStringLiteral("Ok"),      QStringLiteral("km"),   QStringLiteral("kcal"),
        QStringLiteral("kg"),       QStringLiteral("WAV"),     QStringLiteral("wav"),  QStringLiteral("PC"),
        QStringLiteral("ID"),       QStringLiteral("SMS"),     QStringLiteral("Wi"),   QStringLiteral("Fi"),
        QStringLiteral("Facebook"), QStringLiteral("Twitter"),
    };
    return words;
}

// A label's rich text is compared as the user reads it.
QString readable(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

bool has_latin_word(const QString& text)
{
    return !is_neutral(text);
}

// Covers kana, ideographs, compatibility ideographs and the full-width and half-width forms. It
// looks at single UTF-16 units, so ideographs stored as surrogate pairs do not count, while a
// full-width colon (U+FF1A) does.
bool has_cjk(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff) ||
            (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

bool has_kana(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x3040 && c.unicode() <= 0x30ff && c.unicode() != 0x30fb) // not the middle dot
            return true;
    return false;
}

// One step of a key: the object name, or the class name when there is none, plus a mark for its
// place. Two unnamed labels under one parent become "QLabel" and "QLabel#1"; the third page of a
// stack ends in "@2". No shown text goes into it, so the step stays the same when the language
// changes.
QString step_name(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!parent)
        return name;
    // A stack keeps its pages in its own order, whatever their stacking.
    if (auto* stack = qobject_cast<const QStackedWidget*>(parent))
        return name + QLatin1Char('@') + QString::number(stack->indexOf(const_cast<QWidget*>(w)));
    // Other siblings of the same name are told apart by their place.
    int index = 0;
    // Only earlier widgets with the same base name raise the number; layouts and other non-widget
    // children do not shift it.
    for (const QObject* o : parent->children()) {
        if (o == w)
            break;
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (sibling &&
            (sibling->objectName().isEmpty() ? QString::fromLatin1(sibling->metaObject()->className())
                                             : sibling->objectName()) == name)
            ++index;
    }
    return index ? name + QLatin1Char('#') + QString::number(index) : name;
}

// A stack hides the pages that are not current, so walk() needs this to tell them from widgets
// that are really hidden.
bool is_stack_page(const QWidget* w)
{
    return w->parentWidget() && qobject_cast<const QStackedWidget*>(w->parentWidget());
}

// Blank texts are left out, so a stored value is never empty; untranslated() relies on that for
// keys the English map lacks.
void add(shown_texts& out, const QString& where, const QString& text)
{
    const QString shown = readable(text).trimmed();
    if (!shown.isEmpty())
        out.insert(where, shown);
}

// Keys use the model's column and row numbers, which stay put when the user moves sections. Row
// headers stop after 50 (0 to 49), which bounds the work on long models. Views that are neither
// table nor tree add nothing, including a QHeaderView met as a child of its table.
void add_headers(shown_texts& out, const QString& where, QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    QHeaderView* horizontal = nullptr;
    QHeaderView* vertical = nullptr;
    if (auto* table = qobject_cast<QTableView*>(view)) {
        horizontal = table->horizontalHeader();
        vertical = table->verticalHeader();
    } else if (auto* tree = qobject_cast<QTreeView*>(view)) {
        horizontal = tree->header();
    }
    if (horizontal && !horizontal->isHidden())
        for (int c = 0; c < model->columnCount(); ++c)
            if (!horizontal->isSectionHidden(c))
                add(out, where + QStringLiteral(":column%1").arg(c),
                    model->headerData(c, Qt::Horizontal).toString());
    if (vertical && !vertical->isHidden())
        for (int r = 0; r < model->rowCount() && r < 50; ++r)
            add(out, where + QStringLiteral(":row%1").arg(r), model->headerData(r, Qt::Vertical).toString());
}

void walk(QWidget* w, const QString& path, const QSet<QString>& data_widgets, shown_texts& out)
{
    // isHidden() rather than isVisible(): the children of a page that is not current are invisible
    // but not hidden themselves, and must still be walked.
    if (w->isHidden() && !is_stack_page(w))
        return;
    if (data_widgets.contains(w->objectName()))
        return;
    // A path without a slash is the root itself, which may well be a window and must pass.
    if (w->isWindow() && path.contains(QLatin1Char('/')))
        return; // a dialog or pop-up of its own
    add(out, path + QStringLiteral(":tooltip"), w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        add(out, path, label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        add(out, path, button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        add(out, path + QStringLiteral(":title"), group->title());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (!combo->isEditable())
            for (int i = 0; i < combo->count(); ++i)
                add(out, path + QStringLiteral(":item%1").arg(i), combo->itemText(i));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        add(out, path + QStringLiteral(":placeholder"), edit->placeholderText());
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        add(out, path + QStringLiteral(":placeholder"), text->placeholderText());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        add(out, path + QStringLiteral(":placeholder"), plain->placeholderText());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(out, path + QStringLiteral(":tab%1").arg(i), tabs->tabText(i));
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        add(out, path + QStringLiteral(":prefix"), spin->prefix());
        add(out, path + QStringLiteral(":suffix"), spin->suffix());
        add(out, path + QStringLiteral(":special"), spin->specialValueText());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        add_headers(out, path, view);
    }
    for (QObject* o : w->children())
        if (auto* child = qobject_cast<QWidget*>(o))
            walk(child, path + QLatin1Char('/') + step_name(child), data_widgets, out);
}

// The reverse of walk(): cuts the part after the colon, then matches step by step, so
// "panel/QLabel#1:tooltip" leads to the second QLabel of panel. Gives null when the tree no longer
// has such a widget.
QWidget* find_path(QWidget* root, const QString& where)
{
    const QString widget_path = where.section(QLatin1Char(':'), 0, 0);
    QStringList steps = widget_path.split(QLatin1Char('/'));
    // takeFirst() also removes the root's own step, so the loop below starts with the children.
    if (steps.isEmpty() || steps.takeFirst() != step_name(root))
        return nullptr;
    QWidget* w = root;
    for (const QString& step : steps) {
        QWidget* next = nullptr;
        for (QObject* o : w->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (child && step_name(child) == step) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        w = next;
    }
    return w;
}

} // namespace

// "USB 3" and an empty text are neutral; "USB port" is not, because of "port". Letters outside A-Z
// and a-z only separate words.
bool is_neutral(const QString& text)
{
    static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
    for (auto it = words.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        if (word.size() > 1 && !neutral_words().contains(word))
            return false;
    }
    return true;
}

shown_texts visible_texts(QWidget* root, const QSet<QString>& data_widgets)
{
    shown_texts out;
    walk(root, step_name(root), data_widgets, out);
    return out;
}

// With "Device" in English, an unchanged "Device" is listed, and so is "Gerät" for its lack of CJK
// characters. A changed text that mixes an English word with CJK characters passes.
QStringList untranslated(const shown_texts& english, const shown_texts& now, int language_id)
{
    QStringList found;
    const bool chinese = language_id == 2 || language_id == 3;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const QString& text = it.value();
        // A key missing from english gives an empty string here, which equals no stored text; such
        // a text is judged by its script alone.
        const bool same = english.value(it.key()) == text;
        if ((has_latin_word(text) && (same || !has_cjk(text))) || (chinese && has_kana(text)))
            found << it.key() + QStringLiteral(": ") + text;
    }
    return found;
}

// Places found in just one of the maps are passed over, so a text that vanished has to be checked
// for separately.
QStringList changed(const shown_texts& english, const shown_texts& now)
{
    QStringList found;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (english.contains(it.key()) && english.value(it.key()) != it.value())
            found << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" (was ") +
                         english.value(it.key()) + QLatin1Char(')');
    return found;
}

QStringList missing_glyphs(QWidget* root, const shown_texts& now)
{
    QStringList found;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        QWidget* w = find_path(root, it.key());
        // When the widget cannot be found again, the application's font stands in, and the result
        // then speaks for that font.
        const QFont font = w ? w->font() : QApplication::font();
        QTextLayout layout(it.value(), font);
        layout.beginLayout();
        // glyphRuns() covers only text laid out in lines, so lines are created until none is left.
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        bool missing = false;
        // Glyph index 0 is a font's missing-glyph entry.
        for (const QGlyphRun& run : layout.glyphRuns())
            for (quint32 glyph : run.glyphIndexes())
                missing = missing || glyph == 0;
        if (missing)
            found << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" (") + font.family() +
                         QLatin1Char(')');
    }
    return found;
}

void deliver_language_change()
{
    // The application posts the change to each window; the windows pass it
    // to their children at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Handles what the windows posted in turn while they took the change.
    QCoreApplication::processEvents();
}

language_switcher::language_switcher() = default;

// Widgets that outlive the switcher get their source texts back.
language_switcher::~language_switcher()
{
    if (installed)
        QApplication::removeTranslator(&translator);
    deliver_language_change();
}

// The one translator object is reused, so it is taken out before load() replaces its contents. If
// loading fails, the former language is not restored: the application stays without this
// translation, the change is still delivered, and the result is false.
bool language_switcher::to(int language_id)
{
    if (installed)
        QApplication::removeTranslator(&translator);
    class_language_map languages;
    const bool loaded = translator.load(languages.get_qm_path(language_id), QString(), QString(), QString());
    installed = loaded && QApplication::installTranslator(&translator);
    deliver_language_change();
    return installed;
}

} // namespace td_test
