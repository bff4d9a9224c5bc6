#pragma once

// Walking the texts a user sees, to find those left untranslated when the
// language changes. A panel's test:
//   td_test::language_switcher languages;          // the program's languages
//   const auto english = td_test::visible_texts(&panel);
//   for (int id : {1, 2, 3}) {
//       ASSERT_TRUE(languages.to(id));
//       EXPECT_EQ(td_test::untranslated(english, td_test::visible_texts(&panel), id), QStringList());
//   }
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QWidget;

namespace td_test {

// Where a text is shown (the widget's path of object names, and which text
// of it) -> the text.
using shown_texts = QMap<QString, QString>;

// Every text of root and its children that a user can see: labels, buttons,
// group box titles, tab names, combo box entries, placeholders, spin box
// prefixes and suffixes, the headers of item views, tool tips. A widget
// counts when neither it nor a parent up to root is hidden; every page of a
// stacked widget (or tab widget) counts, shown or not. The text of line
// edits and the cells of item views are the user's data and do not count;
// nor do widgets whose object name is in data_widgets (and their children).
shown_texts visible_texts(QWidget* root, const QSet<QString>& data_widgets = {});

// The texts of now, shown in the language of that id (config/language.xml:
// 1 Japanese, 2 Simplified Chinese, 3 Traditional Chinese), that are left in
// English: a text that is the same where it was shown in english, or any
// text written in Latin letters only; and, in Chinese, a text with Japanese
// kana. Texts without Latin words (numbers, signs) and the words every
// language writes alike (is_neutral) do not count. Each entry reads
// "<where>: <text>".
QStringList untranslated(const shown_texts& english, const shown_texts& now, int language_id);

// The texts of now that differ from english: after a switch back to
// English, the texts left in another language.
QStringList changed(const shown_texts& english, const shown_texts& now);

// Texts of now that the widget's font shows with a missing glyph (a box in
// place of a character), as "<where>: <text>". Needs the texts' widgets to
// exist still: give it the root the texts came from.
QStringList missing_glyphs(QWidget* root, const shown_texts& now);

// True when every word of text in Latin letters is one letter or a word
// every language writes alike (the product's name, USB, LED, ...).
bool is_neutral(const QString& text);

// Switches the application's language the way the main window does, for a
// test without the main window: loads the translation of a language id of
// config/language.xml from the program folder and installs it in place of
// the one before, and delivers the language change to every window.
class language_switcher
{
public:
    language_switcher();
    ~language_switcher();
    bool to(int language_id);

private:
    QTranslator translator;
    bool installed = false;
};

// Delivers the language change events a translator's installation posts.
void deliver_language_change();

} // namespace td_test
