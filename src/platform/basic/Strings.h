#pragma once
#include <QString>
#include <QStringView>
#include <initializer_list>

namespace talvero::basic {

// The old language's text functions on QString, with 1-based positions. A start below 1 or a
// negative count raises error 5; a count beyond the end takes what there is.
QString Mid(const QString& text, int start);  // from start to the end
QString Mid(const QString& text, int start, int length);
QString Left(const QString& text, int length);
QString Right(const QString& text, int length);
int Len(const QString& text);

enum class Compare { Binary, Text };  // Text compares without regard to letter case

// Position (1-based) of `find` in `text` from `start`; 0 when absent, when `text` is empty or when
// start lies beyond its end; `start` itself for an empty `find`. Start below 1 raises error 5.
int InStr(const QString& text, const QString& find);
int InStr(int start, const QString& text, const QString& find, Compare compare = Compare::Binary);

// Trim functions remove blanks (U+0020) only, never tabs or line ends.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);
QString UCase(const QString& text);
QString LCase(const QString& text);

// `count` blanks / `count` times the character (the first of `character`); error 5 when count < 0
// or `character` is empty.
QString Space(int count);
QString String(int count, QChar character);
QString String(int count, const QString& character);

// The parts one after the other, put together in one string (a chain of "+" makes one per part).
QString Joined(std::initializer_list<QStringView> parts);

}  // namespace talvero::basic
