#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace talvero::common {
class ListView;
}

namespace talvero::masters {

// The pieces the table windows built by hand share (the ones that are no plain master table).

// Name, caption, dialog look and fixed size of a window measured in twips (made with
// common::NoControlBoxFlags).
void SetUpTableWindow(QDialog& window, const char* name, const QString& caption, int widthTwips, int heightTwips);
// A label placed at its twips position, as wide as its caption; bordered: the description
// label of a key, of the given size.
QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top);
QLabel* BorderedLabel(QWidget* parent, const QString& name, int left, int top, int width, int height);
// A multi-line text box whose text reads as the old box gave it (line breaks CR LF) and takes
// at most maxLength of those characters as typed (0: no limit).
QPlainTextEdit* TextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                        int maxLength = 0);
QString BoxText(const QPlainTextEdit& box);
void SetBoxText(QPlainTextEdit& box, const QString& text);
// A bottom button of 1320 x 600 twips at its place.
void PlaceButton(QPushButton& button, int left, int top);
// Replaces the columns and rows of a list, each column as wide as its header and entries.
void ShowRows(common::ListView& list, const QStringList& headers, const std::vector<QStringList>& rows);
// The code in the first column of the list's selected row; empty when none is selected.
QString SelectedCode(const common::ListView& list);
// "&Stampa": hands the report to the window's print handler, or to the report engine without one.
using PrintHandler = std::function<void(const QString& title, const QString& selection, const QString& file)>;
void PrintThrough(const PrintHandler& handler, const QString& title, const QString& selection, const QString& file);
// "&Esci" with unsaved changes: true when the user answers Yes to the save question.
bool AskToSaveOnLeave();

}  // namespace talvero::masters
