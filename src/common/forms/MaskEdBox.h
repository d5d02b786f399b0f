#pragma once
#include <QLineEdit>

namespace talvero::common {

// The masked edit field of the master windows. The mask has one place per character: "#" or "9"
// a digit, "?" a letter, "A" or "a" a letter or digit, "&" or "C" any character; any other
// character of the mask must be typed as it stands. An empty mask takes free text up to MaxLength.
// Text gives back only what was typed: the prompt character is painted in the empty places and
// never becomes part of the text, so an untouched field reads as empty.
// Change() fires on every change of the text, typed or written by the program.
class MaskEdBox final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MaskEdBox)

public:
    explicit MaskEdBox(QWidget* parent = nullptr);

    void setMask(const QString& mask);  // also sets MaxLength to the mask's length
    QString Mask() const { return mask_; }
    void setPromptChar(QChar prompt);
    QChar PromptChar() const { return prompt_; }

    // Written through QLineEdit::setText, which fires Change() at once.
    QString Text() const { return text(); }
    // The text without the mask's literal characters.
    QString ClipText() const;
    int MaxLength() const { return maxLength(); }

    // True when every character of the text fits its place of the mask.
    static bool fitsMask(const QString& mask, const QString& text);

signals:
    void Change();
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString mask_;
    QChar prompt_ = QLatin1Char('_');
};

}  // namespace talvero::common
