#pragma once

#include <QString>

// Wrapped texts break between words, not inside one: Qt breaks Chinese and
// Japanese between any two characters and Latin text after a "-" or "/", so
// a narrow label shows "消費カロ" | "リー" or "4.56km/" | "h".
class class_text_wrap
{
public:
    // text with a word joiner (U+2060, drawn as nothing and of no width)
    // inside each word a line must not break: a katakana word, a Latin word or
    // a number with its unit joined by "-" or "/" (plain text only: rich
    // text's tags hold "/" too), and the words Chinese and Japanese sentences
    // end with (稍候, ください).
    static QString keep_words(const QString& text);
    // text without the joiners keep_words put in: what the user reads.
    static QString plain(const QString& text);
};
