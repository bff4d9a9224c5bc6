#pragma once

// Whether the texts of a window fit the room their widgets have, measured with
// the fonts and style sheets in force, without a screenshot: a label's text
// against the label's contents, a button's, check box's or radio button's text
// against the contents rectangle its style draws the text in, a group box's
// title against its title area, every such widget against its parent and
// against the small icons beside it; a calendar's weekday row and day cells
// against its grid, a spin box's values and arrows and a line edit's text
// against their room; a list's entries against their rows, a table's cells
// against their columns; and a wrapped text against a break inside a word.
#include <QString>
#include <QStringList>

class QWidget;

namespace td_test {

// One line per text that needs more room than it has among the visible
// widgets under root (root included): where it is, the text, what it needs
// and what it has.
QStringList text_fit_problems(QWidget* root);

// The same for every page of every stacked widget (and so every tab widget)
// under root, each shown in turn and the stacks set back afterwards.
QStringList text_fit_problems_on_all_pages(QWidget* root);

// From now on, each page the calls below walk (root and every page of its
// stacks, when large enough to be a page) leaves a picture of its window in
// <prefix>_<page's path>.png; an empty prefix keeps none.
void keep_pictures(const QString& prefix);

// How many texts the calls above have measured in this process (a walk that
// met nothing tells nothing).
int texts_measured();

// The object names from the window down to w, joined with "/" (the class
// name where a widget has no object name).
QString widget_path(const QWidget* w);

} // namespace td_test
