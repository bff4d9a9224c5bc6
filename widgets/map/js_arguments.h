#pragma once

#include <QString>
#include <QStringList>

// Texts written into page script as literals. A JSON string with the line and
// paragraph separators escaped too (JSON lets U+2028 and U+2029 stand, older script
// engines end a line there), so no text can end the literal or the call around it.
namespace js_arguments {

QString string_literal(const QString& text);
// name(arg1,arg2,...) with every argument a string literal.
QString call(const QString& function, const QStringList& arguments);

} // namespace js_arguments
